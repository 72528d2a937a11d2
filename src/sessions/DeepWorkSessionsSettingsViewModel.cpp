/*
 * Keeps the sessions pane's list of stored sessions and a snapshot of the running one, and turns
 * the pane's actions into calls on the sessions use case and the sessions manager. The snapshot is
 * a shared pointer that is only ever replaced as a whole. The manager's start, stop and self-end
 * signals drive it through followManager, or set it back to a fresh placeholder.
 * refreshRunningSession and runStart look ids up in sessions_, so neither finds anything before
 * loadSessions has filled the list.
 */
#include "sessions/DeepWorkSessionsSettingsViewModel.h"

#include "breaks/IBreakManager.h"
#include "core/logging/Logging.h"
#include "core/state/AppState.h"
#include "core/usecases/UseCases.h"
#include "shell/AlertManager.h"
#include "shell/WindowManager.h"
#include "shell/Windows.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace norv::sessions {
namespace {
// Uses the class's translation context, so this free function's title is translated together with
// the class's own tr() strings.
QString errorTitle() {
  return QCoreApplication::translate("norv::sessions::DeepWorkSessionsSettingsViewModel", "An error occurred.");
}

// Linear search by id. The pointer points into the vector, so it is valid only until sessions_ is
// replaced; it is null when no session matches.
const core::DeepWorkSession* findSession(const std::vector<core::DeepWorkSession>& sessions, const core::Uuid& id) {
  const auto found = std::find_if(sessions.begin(), sessions.end(), [&](const auto& s) { return s.id() == id; });
  return found == sessions.end() ? nullptr : &*found;
}
}  // namespace

// The random id makes isRunning false for the listed rows. Each call makes a new pointer, so
// setSessionRunning with a placeholder always emits.
std::shared_ptr<const core::RunningSession> placeholderRunningSession() {
  return std::make_shared<const core::RunningSession>(core::RunningSession{core::Uuid::random(), std::nullopt, 0});
}

DeepWorkSessionsSettingsViewModel::DeepWorkSessionsSettingsViewModel(
    core::AppState& appState, core::IManageDeepWorkSessionsUseCase& sessionsUseCase,
    sessions::IDeepWorkSessionsManager& sessionsManager, breaks::IBreakManager& breakManager,
    shell::WindowManager& windowManager, shell::IAlertManager& alerts, QObject* parent)
    : QObject(parent),
      appState_(appState),
      sessionsUseCase_(sessionsUseCase),
      sessionsManager_(sessionsManager),
      breakManager_(breakManager),
      windowManager_(windowManager),
      alerts_(alerts),
      sessionRunning_(placeholderRunningSession()) {
  // A session started or ended anywhere (the status menu, the weekly schedule, a relaunch, its own end).
  connect(&sessionsManager_, &sessions::IDeepWorkSessionsManager::sessionStarted, this, [this] { followManager(); });
  // A stop is followed the same way as a start: followManager reads session() to see what runs
  // now.
  connect(&sessionsManager_, &sessions::IDeepWorkSessionsManager::sessionStopped, this, [this] { followManager(); });
  connect(&sessionsManager_, &sessions::IDeepWorkSessionsManager::sessionEndedByItself, this,
          [this] { setSessionRunning(placeholderRunningSession()); });
  // Break signals are passed on so the pane reads isBreakRunning again and enables or disables its
  // start buttons.
  connect(&breakManager_, &breaks::IBreakManager::breakDidStart, this, [this] { emit breakRunningChanged(); });
  connect(&breakManager_, &breaks::IBreakManager::breakDidEnd, this, [this] { emit breakRunningChanged(); });
}

// When idle, the snapshot is replaced only if it still describes a session (nonzero seconds or an
// expiry); otherwise every stop would emit again with a new placeholder.
void DeepWorkSessionsSettingsViewModel::followManager() {
  const auto& running = sessionsManager_.session();
  if (!running) {
    if (sessionRunning_->totalDurationInSeconds != 0 || sessionRunning_->expiresAt)
      setSessionRunning(placeholderRunningSession());
    return;
  }
  // Same id: the snapshot already set by runStart or refreshRunningSession stays, with the expiry
  // it read from the keys.
  if (sessionRunning_->id == running->id()) return;
  setSessionRunning(std::make_shared<const core::RunningSession>(
      core::RunningSession{running->id(), sessionsManager_.sessionEnd(), running->durationInSeconds}));
}

void DeepWorkSessionsSettingsViewModel::setSessions(std::vector<core::DeepWorkSession> sessions) {
  sessions_ = std::move(sessions);
  emit sessionsChanged();
}

// Compares pointers, not contents: an equal but new snapshot still emits.
void DeepWorkSessionsSettingsViewModel::setSessionRunning(std::shared_ptr<const core::RunningSession> running) {
  if (running == sessionRunning_) return;
  sessionRunning_ = std::move(running);
  emit sessionRunningChanged();
}

// On a failed load the previous list stays and the snapshot is not refreshed.
void DeepWorkSessionsSettingsViewModel::loadSessions() {
  try {
    setSessions(sessionsUseCase_.getSessions());
  } catch (const std::exception&) {
    alerts_.showAlert(errorTitle(), tr("Norv was unable to load your sessions."));
    return;
  }
  refreshRunningSession();
}

// Needs all three: an id that reads as a UUID, an expiry that reads as a date, and the session in
// the list. If any is missing, the snapshot is left as it is, not reset.
void DeepWorkSessionsSettingsViewModel::refreshRunningSession() {
  const auto id = sessionsManager_.sessionId();
  if (!id) return;
  const auto expiresAt = sessionsManager_.sessionExpiresAt();
  if (!expiresAt) return;
  const auto* session = findSession(sessions_, *id);
  if (!session) return;
  setSessionRunning(std::make_shared<const core::RunningSession>(
      core::RunningSession{session->id(), expiresAt, session->durationInSeconds}));
}

// The second test catches a session started elsewhere, or keys whose id is not a UUID or not
// listed here.
bool DeepWorkSessionsSettingsViewModel::isAnySessionRunning() const {
  return findSession(sessions_, sessionRunning_->id) != nullptr || sessionsManager_.isSessionActive();
}

bool DeepWorkSessionsSettingsViewModel::isBreakRunning() const { return breakManager_.isInBreak(); }

void DeepWorkSessionsSettingsViewModel::startSession(const core::Uuid& sessionId) {
  runStart(sessionId);  // the task runs on by itself once dropped
}

// Both early exits still emit startFinished, so a waiter always hears back once per call.
QCoro::Task<> DeepWorkSessionsSettingsViewModel::runStart(core::Uuid sessionId) {
  const auto* listed = findSession(sessions_, sessionId);
  if (!listed) {
    qCWarning(lcNorvApp) << "Not starting session" << QString::fromStdString(sessionId.toString())
                         << ": it is no longer listed";
    emit startFinished(sessionId);
    co_return;
  }
  if (isBreakRunning()) {
    // The start buttons are disabled during a break: a click already on its way starts nothing.
    qCInfo(lcNorvApp) << "No session starts while a break runs";
    emit startFinished(sessionId);
    co_return;
  }
  // Copied before the suspension: setSessions may replace sessions_ meanwhile, which would leave
  // `listed` dangling.
  const core::DeepWorkSession session = *listed;
  // The start runs to its end also once the pane is gone: the alert and the
  // app's "session active" flag outlive it; only the snapshot needs the pane.
  const QPointer<DeepWorkSessionsSettingsViewModel> self(this);
  shell::IAlertManager& alerts = alerts_;
  sessions::IDeepWorkSessionsManager& manager = sessionsManager_;
  // Keeps the manager's refusals apart from any other exception, so a refusal can be given its own
  // message.
  std::optional<core::DeepWorkSessionError::Code> refusal;
  bool failed = false;
  try {
    co_await manager.start(session);
  } catch (const core::DeepWorkSessionError& error) {
    refusal = error.code();
  } catch (const std::exception&) {
    failed = true;
  }
  // Only sessionAlreadyActive has its own message; other refusals (such as invalidDuration) and
  // other failures share the generic one.
  if (refusal == core::DeepWorkSessionError::Code::sessionAlreadyActive) {
    alerts.showAlert(tr("Unable to start this session."), tr("This session is already active."));
  } else if (refusal || failed) {
    alerts.showAlert(errorTitle(), tr("Norv is unable to start the session."));
  } else {
    // The expiry is read from the keys that start has just written.
    if (self) {
      setSessionRunning(std::make_shared<const core::RunningSession>(
          core::RunningSession{session.id(), manager.sessionExpiresAt(), session.durationInSeconds}));
    }
  }
  if (self) emit self->startFinished(sessionId);
}

// On a failed save the alert has already been shown and the form's window stays open for another
// try.
bool DeepWorkSessionsSettingsViewModel::saveSessionAndCloseWindow(const core::DeepWorkSession& session) {
  const bool saved = saveSession(session);
  if (saved) windowManager_.close(shell::Windows::deepWorkSessionForm);
  return saved;
}

bool DeepWorkSessionsSettingsViewModel::saveSession(const core::DeepWorkSession& session) {
  try {
    // Decided on the stored list, not the one shown: an edit of a session
    // deleted meanwhile (elsewhere) is added back rather than dropped.
    if (findSession(sessionsUseCase_.getSessions(), session.id()))
      sessionsUseCase_.updateSession(session);
    else
      sessionsUseCase_.addSession(session);
    // Reloaded from the store instead of patched locally, so the list shows exactly what was
    // stored.
    setSessions(sessionsUseCase_.getSessions());
    return true;
  } catch (const std::exception&) {
    alerts_.showAlert(tr("Unable to save the session."),
                      tr("Norv couldn't save your session because an error occurred."));
    return false;
  }
}

// An empty or unreadable stored id equals no session, so the delete goes ahead.
void DeepWorkSessionsSettingsViewModel::deleteSession(const core::DeepWorkSession& session) {
  if (sessionsManager_.sessionId() == session.id()) {
    alerts_.showAlert(tr("Unable to delete the session."),
                      tr("You can't delete an active session. Wait for the session to finish before "
                         "deleting it."));
    return;
  }
  try {
    sessionsUseCase_.deleteSession(session.id());
    setSessions(sessionsUseCase_.getSessions());
  } catch (const std::exception&) {
    alerts_.showAlert(tr("Unable to delete this session."),
                      tr("Norv couldn't delete this session because an error occurred."));
  }
}

}  // namespace norv::sessions
