/*
 * Carries out the app's use cases: curfew enforcement through the daemon client, edits of the deep
 * work sessions kept in the settings store, sign-in with a password or a stored token, and the
 * launch-at-login switch. Each class keeps references to the ports and stores it was built with
 * and forwards work to them. The coroutines wait on the repository or the daemon and turn their
 * failures into the errors callers expect. Session edits pass through validate before any store
 * update, so a rejected session leaves the store as it was.
 */
#include "core/usecases/UseCases.h"

#include "core/account/AccountErrors.h"
#include "core/logging/Logging.h"
#include "core/state/SettingsStore.h"
#include "ports/AutostartEntry.h"

#include <QString>

#include <algorithm>
#include <exception>

namespace norv::core {

namespace {

// Folds a time into minutes since midnight; for example, 21:30 gives 1290.
std::int64_t minutesOfDay(TimeOfDay time) { return time.hour * 60 + time.minute; }

bool isBlankOrEmpty(const std::string& text) {
  // Any Unicode white space or line break counts, not only ASCII blanks.
  return QString::fromStdString(text).trimmed().isEmpty();
}

void validate(const DeepWorkSession& session) {
  if (isBlankOrEmpty(session.name)) throw DeepWorkSessionError(DeepWorkSessionError::Code::invalidName);
  if (session.durationInSeconds <= 0) throw DeepWorkSessionError(DeepWorkSessionError::Code::invalidDuration);
}

}  // namespace

EnforceCurfewUseCase::EnforceCurfewUseCase(ports::IDaemonClient& daemonClient, LogCategory log)
    : m_daemonClient(daemonClient), m_log(log) {}

bool EnforceCurfewUseCase::isWithinCurfew(TimeOfDay now, TimeOfDay start, TimeOfDay end) {
  const auto n = minutesOfDay(now);
  const auto s = minutesOfDay(start);
  const auto e = minutesOfDay(end);
  // For example, take start 22:00 (1320) and end 06:00 (360). Since e < s the window wraps: 23:15
  // (1395 >= 1320) and 05:59 (359 <= 360) are inside, while 12:00 (720) is not. With e == s, only
  // that one minute matches.
  if (e >= s) return s <= n && n <= e;
  return n >= s || n <= e;
}

QCoro::Task<> EnforceCurfewUseCase::execute(TimeOfDay now, TimeOfDay start, TimeOfDay end) {
  // Outside the window the task ends without contacting the daemon or writing a log line.
  if (!isWithinCurfew(now, start, end)) co_return;
  const QLoggingCategory& log = m_log();
  qCInfo(log, "Attempting to shutdown via daemon...");
  try {
    co_await m_daemonClient.shutdownSystem();
  } catch (const std::exception& error) {
    qCCritical(log, "Failed to shutdown via daemon: %s.", error.what());
    // The exception is rethrown unchanged, so the caller can still tell the daemon client's error
    // types apart.
    throw;
  }
  qCInfo(log, "Shutdown command sent to daemon successfully.");
}

std::vector<DeepWorkSession> ManageDeepWorkSessionsUseCase::getSessions() {
  return m_settingsStore.settings().deepWorkSessions;
}

void ManageDeepWorkSessionsUseCase::addSession(const DeepWorkSession& session) {
  validate(session);
  m_settingsStore.update([&](Settings& settings) { settings.deepWorkSessions.push_back(session); });
}

void ManageDeepWorkSessionsUseCase::updateSession(const DeepWorkSession& session) {
  validate(session);
  const auto sameId = [&](const DeepWorkSession& stored) { return stored.id() == session.id(); };
  const auto& stored = m_settingsStore.settings().deepWorkSessions;
  // An unknown id returns here without any store update. The find_if inside the update below
  // dereferences its result unchecked and relies on this lookup having found the id.
  if (std::none_of(stored.begin(), stored.end(), sameId)) return;
  m_settingsStore.update([&](Settings& settings) {
    *std::find_if(settings.deepWorkSessions.begin(), settings.deepWorkSessions.end(), sameId) = session;
  });
}

void ManageDeepWorkSessionsUseCase::deleteSession(const Uuid& sessionId) {
  m_settingsStore.update([&](Settings& settings) {
    std::erase_if(settings.deepWorkSessions, [&](const DeepWorkSession& stored) { return stored.id() == sessionId; });
  });
}

QCoro::Task<> SignInUseCase::execute(std::string email, std::string password) {
  // If signIn throws, saveToken is skipped and the exception reaches the caller.
  const std::string token = co_await m_authRepository.signIn(std::move(email), std::move(password));
  m_tokensRepository.saveToken(token);
}

QCoro::Task<> SignInWithAccessTokenUseCase::execute(std::string token, std::string hardwareUUID) {
  // refused marks a token the server rejected. A non-empty unchecked holds the reason the check
  // itself could not be done.
  bool refused = false;
  std::string unchecked;
  try {
    co_await m_authRepository.signInWithToken(std::move(token), std::move(hardwareUUID));
  } catch (const AuthenticationError&) {
    refused = true;
  } catch (const std::exception& error) {
    unchecked = error.what();
    // An exception with an empty message still needs a non-empty reason, because an empty string
    // is what marks no failure.
    if (unchecked.empty()) unchecked = "unknown failure";
  } catch (...) {
    unchecked = "unknown failure";
  }
  if (!unchecked.empty()) {
    qCWarning(m_log(), "The account token could not be checked, it is kept: %s", unchecked.c_str());
    throw ApiError(ApiError::Case::serverUnreachable);
  }
  // Neither a refusal nor a failed check means the token was accepted.
  if (!refused) co_return;
  try {
    // A failed sign-out is only logged, so the caller still receives tokenValidationFailed rather
    // than the sign-out error.
    m_authRepository.signOut();
  } catch (const std::exception& error) {
    qCWarning(m_log(), "Could not remove the account token: %s", error.what());
  }
  throw AuthenticationError(AuthenticationError::Case::tokenValidationFailed);
}

ToggleLaunchAtLoginUseCase::ToggleLaunchAtLoginUseCase(ISettingsStore& settingsStore,
                                                       ports::IAutostartEntry& autostartEntry, LogCategory log)
    : m_settingsStore(settingsStore), m_autostartEntry(autostartEntry), m_log(log) {}

void ToggleLaunchAtLoginUseCase::execute(bool enabled) {
  try {
    if (enabled)
      m_autostartEntry.registerItem();
    else
      m_autostartEntry.unregisterItem();
    m_settingsStore.update([&](Settings& settings) { settings.launchAtLogin = enabled; });
  } catch (const std::exception& error) {
    // Besides the error text, the log line carries a fixed location tag and this source line
    // through __LINE__.
    qCCritical(m_log(), "Error: %s at %s %ld.", error.what(), "Domain/ToggleLaunchAtLoginUseCase",
               static_cast<long>(__LINE__));
    throw;
  }
}

}  // namespace norv::core
