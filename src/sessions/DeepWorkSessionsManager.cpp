#include "sessions/DeepWorkSessionsManager.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <stdexcept>
#include <system_error>

#include "core/logging/Logging.h"
#include "core/storage/SharedDefaults.h"
#include "core/utils/Iso8601.h"
#include "daemonlink/IDaemonManager.h"
#include "sessions/ISessionMeasures.h"
#include "shell/AlertManager.h"
#include "shell/SleepWatch.h"
#include "shell/countdown/RemainingTimeCountdownPanelView.h"
#include "ui/panel/CountdownPanel.h"

namespace norv::sessions {

namespace keys = core::defaults_keys;
using core::DeepWorkSessionError;

DeepWorkSessionsManager::DeepWorkSessionsManager(Services services, QObject* parent)
    : IDeepWorkSessionsManager(parent), services_(services) {
  connect(&services_.breakManager, &breaks::IBreakManager::breakDidEnd, this, [this] { breakDidEnd(); });
  if (services_.systemState) {
    sleepWatch_ = std::make_unique<shell::SleepWatch>(*services_.systemState, services_.clock, services_.timers);
    connect(sleepWatch_.get(), &shell::SleepWatch::slept, this, [this] { checkEnd(); });
  }
}

DeepWorkSessionsManager::~DeepWorkSessionsManager() = default;

bool DeepWorkSessionsManager::isSessionActive() const {
  return services_.sharedDefaults.string(keys::kSessionId).has_value();
}

std::optional<core::Uuid> DeepWorkSessionsManager::sessionId() const {
  const auto text = services_.sharedDefaults.string(keys::kSessionId);
  return text ? core::Uuid::fromString(*text) : std::nullopt;
}

bool DeepWorkSessionsManager::isSessionEndStored() const {
  return services_.sharedDefaults.string(keys::kSessionExpiresAt).has_value();
}

std::optional<core::Date> DeepWorkSessionsManager::sessionExpiresAt() const {
  const auto text = services_.sharedDefaults.string(keys::kSessionExpiresAt);
  return text ? core::fromISO8601String(*text) : std::nullopt;
}

QCoro::Task<> DeepWorkSessionsManager::start(core::DeepWorkSession session) {
  // Up to the keys nothing suspends: two starts never both pass the test.
  if (isSessionActive()) throw DeepWorkSessionError(DeepWorkSessionError::Code::sessionAlreadyActive);
  qCInfo(lcNorvApp) << "Starting deep work session...";
  const auto duration = session.runLengthInSeconds();
  if (!duration || *duration <= 0) {
    // A window whose end is not after its start would end before it began.
    qCCritical(lcNorvApp) << "Refusing to start a deep work session that would last" << duration.value_or(0)
                          << "seconds.";
    throw DeepWorkSessionError(DeepWorkSessionError::Code::invalidDuration);
  }
  const core::Date expiresAt = services_.clock.wallNow() + std::chrono::seconds(*duration);
  const std::string id = session.id().toString();
  // Both keys in one write: a crash leaves no session or a whole one, never an id without its end.
  try {
    services_.sharedDefaults.setAll(
        {{std::string(keys::kSessionId), id}, {std::string(keys::kSessionExpiresAt), core::iso8601String(expiresAt)}});
  } catch (const std::system_error& error) {
    // Nothing could enforce a session that is not recorded: it does not start.
    qCCritical(lcNorvApp) << "The deep work session could not be recorded:" << error.what();
    throw std::runtime_error("Norv could not record the session in its files (" + error.code().message() + ").");
  }
  const std::uint64_t run = ++run_;
  session_ = session;
  end_ = expiresAt;

  QPointer<DeepWorkSessionsManager> self(this);
  std::exception_ptr failure;
  try {
    // A daemon that is on but never got the start would enforce none of it: the start fails.
    co_await services_.daemon.deliver(daemonlink::DaemonLinkMessage::deepWorkSessionHasStarted(id));
    if (!self || run != run_) co_return;
    qCDebug(lcNorvApp) << "Session settings applied";
    co_await services_.measures.sessionChanged(session);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self || run != run_) {
    if (failure) std::rethrow_exception(failure);
    co_return;
  }
  if (failure) {
    // Leave nothing behind: no keys, blocks or stopped ticker that would refuse every later start.
    qCWarning(lcNorvApp) << "Deep work session could not start; stopping it.";
    co_await stop();
    std::rethrow_exception(failure);
  }
  scheduleSessionTimer(*duration);
  if (session.showCountdownPanel) showCountdown(*duration);
  emit sessionStarted();
  qCInfo(lcNorvApp) << "Deep work session has started.";
}

QCoro::Task<> DeepWorkSessionsManager::resume(core::DeepWorkSession session, core::Date expiresAt) {
  if (expiresAt < services_.clock.wallNow()) {
    services_.sharedDefaults.removeObject(keys::kSessionExpiresAt);
    services_.sharedDefaults.removeObject(keys::kSessionId);
    co_return;
  }
  // An end brought back (the clock went back) is stored, so the daemon and the
  // next launch take up the same one. Compared as text: an end stored in another
  // form, or with a fraction, is written again in the app's own.
  if (const std::string end = core::iso8601String(expiresAt);
      services_.sharedDefaults.string(keys::kSessionExpiresAt) != end)
    services_.sharedDefaults.set(keys::kSessionExpiresAt, end);
  const std::uint64_t run = ++run_;
  session_ = session;
  end_ = expiresAt;
  QPointer<DeepWorkSessionsManager> self(this);
  co_await services_.daemon.send(daemonlink::DaemonLinkMessage::deepWorkSessionHasStarted(session.id().toString()));
  if (!self || run != run_) co_return;
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(expiresAt - services_.clock.wallNow());
  const std::int64_t seconds = std::max<std::int64_t>(left.count(), 0);
  scheduleSessionTimer(seconds);
  if (session.showCountdownPanel) showCountdown(seconds);
  try {
    co_await services_.measures.sessionChanged(session);
  } catch (const std::exception& error) {
    // The session runs on (the daemon holds its blocks); what failed was told by its part.
    qCWarning(lcNorvApp) << "The resumed session's measures could not all be applied:" << error.what();
  }
  if (!self || run != run_) co_return;
  emit sessionTakenUp();
  emit sessionStarted();
}

void DeepWorkSessionsManager::checkEnd() {
  // Only a session still before its end: one in its closing break ends with the break.
  if (!session_ || !end_ || !sessionTimer_.isActive()) return;
  const auto past = std::chrono::duration_cast<std::chrono::seconds>(services_.clock.wallNow() - *end_);
  if (past < std::chrono::seconds(0)) return;
  qCInfo(lcNorvApp) << "The session's end passed while the machine slept," << past.count() << "s ago: it ends now";
  sessionTimer_.cancel();
  sessionDidEnd(past);
}

void DeepWorkSessionsManager::scheduleSessionTimer(std::int64_t seconds) {
  // Counted in seconds: a session longer than a timer can wait is a chain of waits.
  const std::int64_t longest = std::chrono::duration_cast<std::chrono::seconds>(kLongestTimerWait).count();
  const std::int64_t first = std::min(seconds, longest);
  chainedSeconds_ = seconds - first;
  sessionTimer_ = services_.timers.singleShot(std::chrono::seconds(first), [this] { armSessionTimer(); });
  if (sleepWatch_) sleepWatch_->watch();
}

void DeepWorkSessionsManager::armSessionTimer() {
  const std::int64_t longest = std::chrono::duration_cast<std::chrono::seconds>(kLongestTimerWait).count();
  if (chainedSeconds_ > 0) {
    const std::int64_t next = std::min(chainedSeconds_, longest);
    chainedSeconds_ -= next;
    sessionTimer_ = services_.timers.singleShot(std::chrono::seconds(next), [this] { armSessionTimer(); });
    return;
  }
  sessionDidEnd();
}

void DeepWorkSessionsManager::showCountdown(std::int64_t seconds) {
  auto& pill = services_.countdownPanel;
  core::ITimerFactory& timers = services_.timers;
  const core::IClock& clock = services_.clock;
  const int total = static_cast<int>(std::min<std::int64_t>(seconds, INT_MAX));
  // The end as stored (whole seconds), against the wall clock: the Sessions card reads the same end
  // and the same clock, so the two agree to the second. Held here since it was stored; never read back.
  const core::Date end =
      end_ ? std::chrono::floor<std::chrono::seconds>(*end_) : clock.wallNow() + std::chrono::seconds(total);
  const auto build = [&timers, &clock, end, total]() -> QWidget* {
    return new shell::RemainingTimeCountdownPanelView(
        shell::kSessionEndsIn, [&clock, end] { return std::chrono::duration<double>(end - clock.wallNow()).count(); },
        total, timers);
  };
  pill.setCompactContent(build);
  pill.setExpandedContent(build);
  // Nothing more to say on hover: the panel steps aside instead.
  pill.setCanExpand(false);
  pill.show();
}

QCoro::Task<> DeepWorkSessionsManager::sessionDidEnd(std::chrono::seconds pastEnd) {
  if (!session_) co_return;
  emit sessionTimeReached();
  if (sleepWatch_) sleepWatch_->stopWatching();
  // The time slept past the end counts as the closing break's: a sleep as long leaves none.
  const bool closingBreak = session_->breakSettings.isEnabled;
  const bool sleptThrough = pastEnd.count() >= session_->breakSettings.breakDurationInSeconds;
  if (closingBreak && sleptThrough) qCInfo(lcNorvApp) << "The machine slept through the session's closing break";
  if (closingBreak && !sleptThrough) {
    core::BreakSettings breakSettings = session_->breakSettings;
    breakSettings.breakDurationInSeconds -= pastEnd.count();
    // The daemon is not told: its block holds through the break, until the stop after it.
    qCInfo(lcNorvApp) << "Starting session break...";
    try {
      co_await services_.breakManager.startBreak(breakSettings);
    } catch (const std::exception& error) {
      qCWarning(lcNorvApp) << "The session's break could not start:" << error.what();
    }
    // The keys and the session's measures stay until the break ends.
    co_return;
  }
  co_await stopAndClose();
}

void DeepWorkSessionsManager::breakDidEnd() {
  if (!session_) return;
  stopAndClose();
}

QCoro::Task<> DeepWorkSessionsManager::stopAndClose() {
  if (!session_) co_return;
  const core::DeepWorkSession ended = *session_;
  QPointer<DeepWorkSessionsManager> self(this);
  co_await stop();
  if (!self) co_return;
  close(ended);
}

void DeepWorkSessionsManager::close(const core::DeepWorkSession& session) {
  emit sessionEndedByItself();
  if (session.shutdownComputerWhenFinished) {
    qCInfo(lcNorvApp) << "Shutting down the computer as requested by session settings...";
    QPointer<DeepWorkSessionsManager> self(this);
    [](QPointer<DeepWorkSessionsManager> manager) -> QCoro::Task<> {
      co_await manager->services_.daemon.send(daemonlink::DaemonLinkMessage::shutdownSystem());
      qCInfo(lcNorvApp) << "Shutdown message sent to daemon.";
    }(self);
    return;
  }
  if (!session.isRepeating) return;
  QPointer<DeepWorkSessionsManager> self(this);
  services_.alerts.showConfirmationAlert(
      tr("Do you want to start the next session?"), tr("The next session will start immediately."),
      shell::AlertStyle::informational, tr("Continue"),
      [self, session] {
        if (!self) return;
        [](QPointer<DeepWorkSessionsManager> manager, core::DeepWorkSession next) -> QCoro::Task<> {
          try {
            co_await manager->start(std::move(next));
          } catch (const std::exception& error) {
            qCWarning(lcNorvApp) << "The next session could not start:" << error.what();
          }
        }(self, session);
      },
      tr("Cancel"), [] {});
}

QCoro::Task<> DeepWorkSessionsManager::stop() {
  const std::uint64_t run = ++run_;
  QPointer<DeepWorkSessionsManager> self(this);
  // The keys go first: the daemon holds a session's block while they stand, whatever it is told.
  try {
    services_.sharedDefaults.setAll(
        {{std::string(keys::kSessionId), std::nullopt}, {std::string(keys::kSessionExpiresAt), std::nullopt}});
  } catch (const std::system_error& error) {
    qCCritical(lcNorvApp) << "The deep work session's keys could not be removed:" << error.what();
  }
  co_await services_.daemon.send(daemonlink::DaemonLinkMessage::deepWorkSessionHasStopped());
  if (!self) co_return;
  sessionTimer_.cancel();
  if (sleepWatch_) sleepWatch_->stopWatching();
  try {
    co_await services_.measures.sessionChanged(std::nullopt);
  } catch (const std::exception& error) {
    qCWarning(lcNorvApp) << "The session's measures could not all be lifted:" << error.what();
  }
  // A session started while the blocks came down is left alone.
  if (!self || run != run_) co_return;
  session_.reset();
  end_.reset();
  qCDebug(lcNorvApp) << "Global features restored";
  services_.countdownPanel.hide();
  emit sessionStopped();
  qCInfo(lcNorvApp) << "Deep work session has stopped.";
}

}  // namespace norv::sessions
