/*
 * Builds the history store in the application support folder and turns each fault it signals into
 * one alert. It then makes the recorders that write into it what the features report. Each feature
 * signal is connected to a recorder slot, or to a lambda with a recorder as its Qt context object.
 * A connection therefore ends when that recorder is destroyed. The system's sleep, wake, lock and
 * unlock events fan out to the session, in-use and activity recorders. Only the store is returned;
 * the recorders stay in the object store.
 */
#include <QCoreApplication>

#include "allowances/WebsiteAllowanceManager.h"
#include "app/root/Compositions.h"
#include "blocking/BrowserWebsiteBlocker.h"
#include "blocking/ProcessApplicationBlocker.h"
#include "breaks/IBreakManager.h"
#include "breaks/IBreakReminderPresenter.h"
#include "breaks/IBreakScheduler.h"
#include "core/state/AppState.h"
#include "core/storage/Constants.h"
#include "curfew/CurfewManager.h"
#include "history/HistoryStore.h"
#include "history/Recorders.h"
#include "posture/IPostureManager.h"
#include "sessions/IDeepWorkSessionsManager.h"
#include "shell/AlertManager.h"
#include "shell/SystemStateManager.h"

namespace norv::app {
namespace {

// Looks strings up under the same context that QT_TRANSLATE_NOOP marks them with below, so the
// lookup finds the marked entries.
QString text(const char* source) { return QCoreApplication::translate("norv::app::ComposeHistory", source); }

// What the user is told of a fault of the history: once, and never more than a line of what to do.
void tell(shell::IAlertManager& alerts, history::Fault fault, const QString& keptAside, const QString& folder) {
  switch (fault) {
    // Only this case uses keptAside, the path the store's signal names for the damaged file.
    case history::Fault::damaged:
      alerts.showAlert(text(QT_TRANSLATE_NOOP("norv::app::ComposeHistory", "Your history could not be read")),
                       text(QT_TRANSLATE_NOOP("norv::app::ComposeHistory",
                                              "Norv kept the damaged file aside as %1 and started a new history. "
                                              "Sessions and breaks go on as before."))
                           .arg(keptAside));
      return;
    case history::Fault::full:
      alerts.showAlert(text(QT_TRANSLATE_NOOP("norv::app::ComposeHistory", "Your history cannot be saved")),
                       text(QT_TRANSLATE_NOOP("norv::app::ComposeHistory",
                                              "The disk is full. Norv keeps what happens until there is room again; "
                                              "sessions and breaks go on as before.")));
      return;
    case history::Fault::unwritable:
      alerts.showAlert(text(QT_TRANSLATE_NOOP("norv::app::ComposeHistory", "Your history cannot be saved")),
                       text(QT_TRANSLATE_NOOP("norv::app::ComposeHistory",
                                              "Norv cannot write to %1. Sessions and breaks go on as before; what "
                                              "happens is kept until the folder can be written."))
                           .arg(folder));
      return;
    case history::Fault::other:
    // A signal carrying none falls in with other and gets the generic could-not-open message.
    case history::Fault::none:
      alerts.showAlert(
          text(QT_TRANSLATE_NOOP("norv::app::ComposeHistory", "Your history cannot be saved")),
          text(QT_TRANSLATE_NOOP("norv::app::ComposeHistory",
                                 "Norv could not open its history. Sessions and breaks go on as before.")));
      return;
  }
}

}  // namespace

history::HistoryStore& composeHistory(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f,
                                      const HistoryParts& parts) {
  const auto folder = core::Constants::applicationSupportDirectory(environment.home);
  // The file name comes from HistoryStore itself, joined to the support folder; the clock and
  // timers are the foundation's shared ones.
  auto& history = store.make<history::HistoryStore>(history::HistoryStore::Options{
      .file = folder / history::HistoryStore::kFileName, .clock = f.clock, .timers = f.timers});
  // The folder is turned into a QString once, here, and captured by value. The alert manager is
  // captured by reference, so it must outlive the history store, which is this connection's
  // context.
  QObject::connect(&history, &history::HistoryStore::problem, &history,
                   [&alerts = f.alerts, folder = QString::fromStdString(folder.string())](
                       history::Fault fault, const QString& keptAside) { tell(alerts, fault, keptAside, folder); });

  // Made after the store, so gone before it: what they still hold is written as the app quits.
  auto& sessions = store.make<history::SessionRecorder>(history, parts.sessions.manager, f.clock);
  auto& breaks = store.make<history::BreakRecorder>(history, f.appState, f.clock);
  auto& posture = store.make<history::PostureRecorder>(history, f.clock);
  auto& activity = store.make<history::ActivityRecorder>(history, f.appState, f.clock);
  auto& inUse = store.make<history::InUseRecorder>(history, f.clock);

  using history::SessionRecorder;
  // These four session signals map one to one onto SessionRecorder slots. Sleep and wake reach the
  // session recorder from the system state handler further down.
  const auto& manager = parts.sessions.manager;
  QObject::connect(&manager, &sessions::IDeepWorkSessionsManager::sessionTakenUp, &sessions, &SessionRecorder::takenUp);
  QObject::connect(&manager, &sessions::IDeepWorkSessionsManager::sessionStarted, &sessions, &SessionRecorder::started);
  QObject::connect(&manager, &sessions::IDeepWorkSessionsManager::sessionTimeReached, &sessions,
                   &SessionRecorder::timeReached);
  QObject::connect(&manager, &sessions::IDeepWorkSessionsManager::sessionStopped, &sessions, &SessionRecorder::stopped);

  using history::BreakRecorder;
  // Break events come from three sources: the manager (began, ended), the reminder card (delayed,
  // skipped) and the scheduler (away time, waits).
  QObject::connect(&parts.breaks.manager, &breaks::IBreakManager::breakBegan, &breaks, &BreakRecorder::began);
  QObject::connect(&parts.breaks.manager, &breaks::IBreakManager::breakDidEnd, &breaks, &BreakRecorder::ended);
  QObject::connect(&parts.breaks.reminder, &breaks::IBreakReminderPresenter::breakDelayed, &breaks,
                   &BreakRecorder::delayed);
  QObject::connect(&parts.breaks.reminder, &breaks::IBreakReminderPresenter::breakSkipped, &breaks,
                   &BreakRecorder::skipped);
  // The scheduler's awayCounted is recorded by the slot named natural.
  QObject::connect(&parts.breaks.scheduler, &breaks::IBreakScheduler::awayCounted, &breaks, &BreakRecorder::natural);
  QObject::connect(&parts.breaks.scheduler, &breaks::IBreakScheduler::breakWaits, &breaks, &BreakRecorder::waits);

  using history::PostureRecorder;
  QObject::connect(&parts.posture.manager, &posture::IPostureManager::postureScored, &posture,
                   &PostureRecorder::scored);
  QObject::connect(&parts.posture.manager, &posture::IPostureManager::postureAlerted, &posture,
                   &PostureRecorder::alerted);
  QObject::connect(&parts.posture.manager, &posture::IPostureManager::strictWindowShown, &posture,
                   &PostureRecorder::strictWindowShown);

  using history::ActivityRecorder;
  // The activity recorder gathers the blockers' actions, the allowances' saved usage and the
  // curfew's outcomes.
  QObject::connect(&parts.blocking.browserBlocker, &blocking::BrowserWebsiteBlocker::tabSentAway, &activity,
                   &ActivityRecorder::tabSentAway);
  QObject::connect(&parts.blocking.applicationBlocker, &blocking::ProcessApplicationBlocker::applicationEnded,
                   &activity, &ActivityRecorder::applicationEnded);
  QObject::connect(&parts.allowances, &allowances::WebsiteAllowanceManager::usageSaved, &activity,
                   &ActivityRecorder::allowancesUsed);
  // All three curfew signals feed one recorder method; each lambda supplies the CurfewOutcome for
  // its signal.
  QObject::connect(&parts.curfew, &curfew::CurfewManager::shutdownRequested, &activity,
                   [&activity] { activity.curfew(history::CurfewOutcome::shutDown); });
  QObject::connect(&parts.curfew, &curfew::CurfewManager::shutdownFailed, &activity,
                   [&activity] { activity.curfew(history::CurfewOutcome::failed); });
  QObject::connect(&parts.curfew, &curfew::CurfewManager::shutdownCancelled, &activity,
                   [&activity] { activity.curfew(history::CurfewOutcome::cancelled); });
  // The evening before, once the settings say whether the curfew is on.
  QObject::connect(&f.appState, &core::AppState::isReadingSettingsChanged, &activity, [&activity](bool reading) {
    // Only the change to not reading, the end of a settings read, calls it; a change to reading is
    // ignored.
    if (!reading) activity.lastEveningKept();
  });

  // The context is inUse, but the lambda also uses sessions and activity by reference; all three
  // are recorders made above.
  QObject::connect(&f.systemState, &shell::ISystemStateManager::event, &inUse,
                   [&inUse, &sessions, &activity](shell::SystemStateEvent event) {
                     switch (event) {
                       // Sleep warns the session recorder and pauses in-use time; a lock only
                       // pauses it.
                       case shell::SystemStateEvent::systemWillSleep:
                         sessions.willSleep();
                         inUse.paused();
                         return;
                       case shell::SystemStateEvent::systemDidLock:
                         inUse.paused();
                         return;
                       // Wake tells the session recorder, resumes in-use time and makes the same
                       // lastEveningKept call as the end of a settings read. An unlock only
                       // resumes.
                       case shell::SystemStateEvent::systemDidWake:
                         sessions.didWake();
                         inUse.resumed();
                         activity.lastEveningKept();
                         return;
                       case shell::SystemStateEvent::systemDidUnlock:
                         inUse.resumed();
                         return;
                     }
                   });
  return history;
}

}  // namespace norv::app
