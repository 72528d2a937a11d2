/*
 * Turns the break, session and pause services into a comparable menu state and a status line, and
 * carries out the menu's commands. The constructor subscribes to every service signal that can
 * change the state. Each one runs refresh(), which recomputes the state, keeps a repeating tick
 * alive while a session or break runs, and emits menuStateChanged only on a real change. The
 * session list is tracked separately by id and name. watchStatusArea() decides when the status
 * item may be made, and arms a grace timer that tells the user once if no status area appears.
 */
#include "app/statusbar/StatusBarViewModel.h"

#include <QCoreApplication>

#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <exception>

#include "breaks/IBreakManager.h"
#include "breaks/IBreakPause.h"
#include "breaks/IBreakScheduler.h"
#include "core/state/AppState.h"
#include "core/storage/SharedDefaults.h"
#include "core/usecases/UseCases.h"
#include "sessions/IDeepWorkSessionsManager.h"
#include "shell/AlertManager.h"
#include "shell/AppLog.h"
#include "shell/ISettingsWindowPresenter.h"
#include "shell/SharedDefaultsKeys.h"
#include "shell/countdown/RemainingTimeCountdown.h"

namespace norv::app {

StatusBarViewModel::StatusBarViewModel(Services services, QObject* parent) : QObject(parent), s_(std::move(services)) {
  // Each of these restarts or stops the schedule's count: what it told before is stale.
  const auto refreshNow = [this] {
    // Clearing the last known seconds makes the schedule line fall back to a whole interval until
    // the scheduler reports again.
    breakDueIn_.reset();
    refresh();
  };
  connect(&s_.deepWorkSessionsManager, &sessions::IDeepWorkSessionsManager::sessionStarted, this, refreshNow);
  connect(&s_.deepWorkSessionsManager, &sessions::IDeepWorkSessionsManager::sessionStopped, this, refreshNow);
  connect(&s_.breakManager, &breaks::IBreakManager::breakDidStart, this, refreshNow);
  connect(&s_.breakManager, &breaks::IBreakManager::breakDidEnd, this, refreshNow);
  connect(&s_.breakScheduler, &breaks::IBreakScheduler::awayCounted, this, refreshNow);
  // The scheduler's count is the only source of breakDueIn_, which feeds the "Break in" minutes.
  connect(&s_.breakScheduler, &breaks::IBreakScheduler::secondsLeftChanged, this, [this](qint64 seconds) {
    breakDueIn_ = seconds;
    refresh();
  });
  connect(&s_.breakPause, &breaks::IBreakPause::changed, this, refreshNow);
  // Settings hold both the session list and the break settings, so both views are refreshed.
  connect(&s_.state, &core::AppState::settingsChanged, this, [this] {
    refreshSessions();
    refresh();
  });
  // Fills both views so the first menu built already has them; signals emitted here reach no
  // listener yet.
  refreshSessions();
  refresh();
}

StatusBarViewModel::MenuState StatusBarViewModel::computeMenuState() const {
  MenuState state;
  const auto& session = s_.deepWorkSessionsManager.session();
  const bool inBreak = s_.breakManager.isInBreak();
  // A running break comes first: no session starts over it.
  state.canStartSession = !session && !inBreak;
  // Both starts share one condition: neither a session nor a break runs.
  state.canStartBreak = !session && !inBreak;
  const auto pausedUntil = s_.breakPause.pausedUntil();
  state.breaksPaused = pausedUntil.has_value();
  // Pausing is offered only while no pause is set and breaks are on, while breakLengthsOffered is
  // true exactly when breaks are off.
  state.canPauseBreaks = !pausedUntil && s_.state.settings().breakSettings.isEnabled;
  state.breakLengthsOffered = !s_.state.settings().breakSettings.isEnabled;
  // The status line takes the first case that applies: a session (in a break, with an end, or
  // open-ended), then a break alone, a pause while breaks are on, and a running schedule.
  // Otherwise it reads "Breaks are off", which also shows when breaks are on but the scheduler is
  // not running.
  if (session) {
    state.runningSession = session->id();
    // An unnamed session shows as the translated "Deep work".
    const QString name = session->name.empty()
                             ? QCoreApplication::translate("norv::app::StatusBarViewModel", "Deep work")
                             : QString::fromStdString(session->name);
    if (inBreak) {
      const auto breakLeft = s_.breakManager.secondsLeft();
      //: %1 is the session's name, %2 the time left ("12 min left").
      state.statusLine =
          breakLeft ? QCoreApplication::translate("norv::app::StatusBarViewModel", "%1 · break · %2")
                          .arg(name, minutesLeft(double(*breakLeft)))
                    : QCoreApplication::translate("norv::app::StatusBarViewModel", "%1 · break running").arg(name);
    } else if (const auto end = s_.deepWorkSessionsManager.sessionEnd()) {
      // The time left is the session end minus the wall clock, in fractional seconds.
      state.statusLine =
          //: %1 is the session's name, %2 the time left ("12 min left").
          QCoreApplication::translate("norv::app::StatusBarViewModel", "%1 · %2")
              .arg(name, minutesLeft(std::chrono::duration<double>(*end - s_.clock.wallNow()).count()));
    } else {
      state.statusLine = QCoreApplication::translate("norv::app::StatusBarViewModel", "%1 · running").arg(name);
    }
  } else if (inBreak) {
    const auto breakLeft = s_.breakManager.secondsLeft();
    state.statusLine = breakLeft ? QCoreApplication::translate("norv::app::StatusBarViewModel", "Break · %1")
                                       .arg(minutesLeft(double(*breakLeft)))
                                 : QCoreApplication::translate("norv::app::StatusBarViewModel", "Break running");
  } else if (pausedUntil && s_.state.settings().breakSettings.isEnabled) {
    state.statusLine = pausedLine(*pausedUntil, s_.clock.wallNow());
  } else if (const auto& breaks = s_.state.settings().breakSettings;
             breaks.isEnabled && s_.breakScheduler.isRunning()) {
    // Until the count's first second, a whole interval.
    const qint64 seconds = breakDueIn_.value_or(breaks.intervalBetweenBreaksInSeconds);
    // Rounds up to whole minutes and clamps below at zero: 61 s gives 2, 60 s gives 1, -30 s gives
    // 29/60 = 0, and -120 s gives -1 before the clamp.
    const qint64 minutes = std::max<qint64>((seconds + 59) / 60, 0);
    // Time away from the computer counted as the last break.
    state.statusLine =
        s_.breakScheduler.countsFromReturn()
            ? QCoreApplication::translate("norv::app::StatusBarViewModel", "Break in %n min · you were away", nullptr,
                                          int(minutes))
            : QCoreApplication::translate("norv::app::StatusBarViewModel", "Break in %n min", nullptr, int(minutes));
    // Past its time, a break that waits for the user says so rather than "0 min".
    if (s_.breakScheduler.breakWaitsForUser())
      state.statusLine = QCoreApplication::translate("norv::app::StatusBarViewModel", "Break waits until you are free");
  } else {
    state.statusLine = QCoreApplication::translate("norv::app::StatusBarViewModel", "Breaks are off");
  }
  return state;
}

QString StatusBarViewModel::minutesLeft(double secondsLeft) {
  // The countdowns show whole seconds rounded up; their minutes are whole minutes of those.
  const std::int64_t minutes = shell::wholeSecondsLeft(secondsLeft) / 60;
  // Integer division drops partial minutes of the whole-second count: 59 s gives 0, hence "less
  // than 1 min left", and 119 s gives 1.
  if (minutes == 0) return QCoreApplication::translate("norv::app::StatusBarViewModel", "less than 1 min left");
  return QCoreApplication::translate("norv::app::StatusBarViewModel", "%n min left", nullptr, int(minutes));
}

QString StatusBarViewModel::pausedLine(core::WallTime until, core::WallTime now) {
  const auto local = [](core::WallTime time) {
    // fromSecsSinceEpoch yields local time, which the time-of-day test and the shown time rely on.
    return QDateTime::fromSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count());
  };
  // Whole seconds only, so an end at exactly kMorningHour:00 compares equal to the QTime below.
  const QDateTime end = local(until);
  // The next morning ("Until tomorrow") reads as a day, not as "04:00".
  if (end.time() == QTime(breaks::IBreakPause::kMorningHour, 0) && until > now && until - now <= std::chrono::hours(25))
    return QCoreApplication::translate("norv::app::StatusBarViewModel", "Breaks paused until tomorrow");
  // Any other end, or a morning end that is past or more than 25 hours away, shows as a time of
  // day in the locale's short format.
  return  //: %1 is a time of day.
      QCoreApplication::translate("norv::app::StatusBarViewModel", "Breaks paused until %1")
          .arg(QLocale().toString(end.time(), QLocale::ShortFormat));
}

// These commands only call the pause service; the state is recomputed when that service emits
// changed.
void StatusBarViewModel::pauseBreaksForAnHour() { s_.breakPause.pauseFor(std::chrono::hours(1)); }

void StatusBarViewModel::pauseBreaksUntilTomorrow() { s_.breakPause.pauseUntilTomorrow(); }

void StatusBarViewModel::resumeBreaks() { s_.breakPause.resume(); }

void StatusBarViewModel::refresh() {
  // The minutes left of a session or a break tick on by themselves; the schedule's seconds come by signal.
  if (s_.deepWorkSessionsManager.session() || s_.breakManager.isInBreak()) {
    // The timer starts only when not already active, so repeated refreshes keep a single timer,
    // and each tick runs refresh() again.
    if (!sessionLine_.isActive()) sessionLine_ = s_.timerFactory.repeating(kSessionLineRefresh, [this] { refresh(); });
  } else {
    // With neither a session nor a break running, the tick stops and the schedule's seconds arrive
    // by signal instead.
    sessionLine_.cancel();
  }
  MenuState next = computeMenuState();
  // MenuState is compared whole, so a tick that leaves every field the same emits nothing.
  if (next == menuState_) return;
  menuState_ = std::move(next);
  emit menuStateChanged();
}

void StatusBarViewModel::refreshSessions() {
  std::vector<std::pair<core::Uuid, std::string>> shown;
  // Only ids and names are compared, so changes to other session fields do not emit
  // sessionsChanged.
  for (const auto& session : s_.state.settings().deepWorkSessions) shown.emplace_back(session.id(), session.name);
  if (shown == sessionsShown_) return;
  sessionsShown_ = std::move(shown);
  emit sessionsChanged();
}

void StatusBarViewModel::showFullMenu() {
  // Deferred to the event loop with this object as context: the rebuild runs after the current
  // call returns, and it is dropped if the view model is gone.
  QTimer::singleShot(0, this, [this] { emit menuNeedsRebuild(true); });
}

// An unset callback leaves the command a no-op.
void StatusBarViewModel::quit() {
  if (s_.terminate) s_.terminate();
}

void StatusBarViewModel::checkForUpdates() {
  if (s_.checkForUpdates) s_.checkForUpdates();
}

void StatusBarViewModel::openSettings() { s_.settingsWindow.showSettingsWindow(); }

void StatusBarViewModel::openYourWeek() { s_.settingsWindow.showYourWeek(); }

// A left click on a StatusNotifier host ends here and opens the settings window.
void StatusBarViewModel::activate() {
  qCInfo(lcNorvApp) << "Status item activated: showing the settings window";
  openSettings();
}

void StatusBarViewModel::watchStatusArea() {
  // kind_ is recorded either way; tellWhereNorvLives reads it.
  kind_ = s_.statusArea.current();
  // A running area lets the item be made at once, with no watcher and no grace timer.
  if (kind_ != IStatusArea::Kind::none) {
    emit statusAreaRuns();
    return;
  }
  qCInfo(lcNorvApp) << "No status area (system tray) is running on this desktop: Norv runs without its status item";
  // SingleShotConnection disconnects after the first appeared, so a later emission cannot make a
  // second item.
  connect(
      &s_.statusArea, &IStatusArea::appeared, this,
      [this] {
        // Cancelling the grace timer keeps the missing-area notice from showing after the area has
        // appeared.
        grace_.cancel();
        kind_ = s_.statusArea.current();
        qCInfo(lcNorvApp) << "A status area now runs: Norv shows its status item";
        emit statusAreaRuns();
      },
      Qt::SingleShotConnection);
  s_.statusArea.watch();
  // If no area appears within kStatusAreaGrace the user is told, while watching continues.
  grace_ = s_.timerFactory.singleShot(kStatusAreaGrace, [this] { tellStatusAreaMissing(); });
}

void StatusBarViewModel::tellStatusAreaMissing() {
  // The stored flag limits the notice to once across runs, not just once per run.
  if (s_.sharedDefaults.boolean(StatusBarViewModel::kStatusAreaNoticeShown)) return;
  // Not over the first run's slides: told once they are done.
  if (!s_.sharedDefaults.boolean(rawValue(shell::SharedDefaultsKey::hasCompletedOnboarding))) {
    // Until onboarding is done the check is re-armed every kStatusAreaGrace, and the notice waits.
    grace_ = s_.timerFactory.singleShot(kStatusAreaGrace, [this] { tellStatusAreaMissing(); });
    return;
  }
  // The flag is written before the alert, so any later call returns at the first check.
  s_.sharedDefaults.set(StatusBarViewModel::kStatusAreaNoticeShown, core::DefaultsValue{true});
  const Notice notice = statusAreaNotice(s_.currentDesktop);
  qCInfo(lcNorvApp) << "Telling the user that this desktop shows no status item";
  s_.alertManager.showAlert(notice.title, notice.message, shell::AlertStyle::informational);
}

StatusBarViewModel::Notice StatusBarViewModel::statusAreaNotice(const QString& currentDesktop) {
  const QString title =
      QCoreApplication::translate("norv::app::StatusBarViewModel", "Norv has no icon on this desktop");
  // XDG_CURRENT_DESKTOP is a colon-separated list ("ubuntu:GNOME").
  const QStringList desktops = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  // The value is split on colons with empty parts skipped: "ubuntu:GNOME" or "gnome" gets the
  // extension advice, while "KDE" or an empty value gets the general text.
  if (desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive))
    return {title, QCoreApplication::translate(
                       "norv::app::StatusBarViewModel",
                       "GNOME shows status icons only with an extension. Install the package "
                       "gnome-shell-extension-appindicator, turn on \"AppIndicator and KStatusNotifierItem "
                       "Support\" in Extensions, then log out and back in. Until then, open Norv again "
                       "from your applications to reach its settings.")};
  return {title, QCoreApplication::translate(
                     "norv::app::StatusBarViewModel",
                     "This desktop runs no status area (system tray), where Norv shows its icon and menu. "
                     "Add a status area or system tray to your panel. Until then, open Norv again from "
                     "your applications to reach its settings.")};
}

void StatusBarViewModel::tellWhereNorvLives() {
  // Without a status area there is no icon to point to, so nothing is shown.
  if (kind_ == IStatusArea::Kind::none) return;
  qCInfo(lcNorvApp) << "Telling the user where Norv's icon is";
  const Notice notice = whereNorvLives(s_.currentDesktop);
  s_.alertManager.showAlert(notice.title, notice.message, shell::AlertStyle::informational);
}

StatusBarViewModel::Notice StatusBarViewModel::whereNorvLives(const QString& currentDesktop) {
  const QString title = QCoreApplication::translate("norv::app::StatusBarViewModel", "Norv runs in the background");
  // This is the same GNOME test as in statusAreaNotice: any colon-separated entry equal to GNOME,
  // ignoring case.
  if (currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts).contains(QStringLiteral("GNOME"), Qt::CaseInsensitive))
    return {title, QCoreApplication::translate("norv::app::StatusBarViewModel",
                                               "Its icon in the top bar opens Norv's menu: breaks, sessions and "
                                               "settings.")};
  return {title, QCoreApplication::translate("norv::app::StatusBarViewModel",
                                             "Its icon in the panel's status area opens Norv's menu: breaks, "
                                             "sessions and settings.")};
}

std::vector<core::DeepWorkSession> StatusBarViewModel::loadSessions() {
  // Exceptions from the use case pass through to the caller; the status bar catches them.
  return s_.manageDeepWorkSessionsUseCase.getSessions();
}

// A coroutine that starts the session and reports a failure in a critical alert.
QCoro::Task<> StatusBarViewModel::startSession(core::DeepWorkSession session) {
  const QString title = QCoreApplication::translate("norv::app::StatusBarViewModel", "Unable to start the session.");
  if (s_.deepWorkSessionsManager.isSessionActive() || s_.breakManager.isInBreak()) {
    // The items are disabled while a session or a break runs: a click from a menu still on screen does nothing.
    qCInfo(lcNorvApp) << "No session starts from the status menu while a session or a break runs";
    co_return;
  }
  // Guards the alert after the await, because the view model may be destroyed while the start is
  // pending.
  QPointer<StatusBarViewModel> self(this);
  QString failure;
  try {
    co_await s_.deepWorkSessionsManager.start(std::move(session));
  } catch (const std::exception& error) {
    // A std::exception's message becomes the alert text; anything else gets a generic translated
    // text.
    failure = QString::fromStdString(error.what());
  } catch (...) {
    failure = QCoreApplication::translate("norv::app::StatusBarViewModel", "Something went wrong.");
  }
  // Only a caught exception fills failure, and the alert also needs the view model to be still
  // alive.
  if (!failure.isEmpty() && self) s_.alertManager.showAlert(title, failure, shell::AlertStyle::critical);
}

}  // namespace norv::app
