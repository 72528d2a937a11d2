#pragma once

// What the status menu's items do and show. Until the features start the menu is short
// ("Check for updates", "Quit"); showFullMenu(), once they have started, asks for
// the full one through onMenuNeedsRebuild(true). The full menu opens on a line that
// says what runs (menuState()), and offers only what can work now: the sessions
// manager and the break manager say what runs, nothing else. Widget-free.

#include <QCoro/QCoroTask>
#include <QObject>

#include <QString>

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

#include "app/statusbar/IStatusArea.h"
#include "core/domain/DeepWorkSession.h"
#include "core/time/Clock.h"
#include "core/utils/Uuid.h"

namespace norv::core {
class AppState;
class IManageDeepWorkSessionsUseCase;
class ISharedDefaults;
}  // namespace norv::core
namespace norv::breaks {
class IBreakManager;
class IBreakPause;
class IBreakScheduler;
}  // namespace norv::breaks
namespace norv::sessions {
class IDeepWorkSessionsManager;
}  // namespace norv::sessions
namespace norv::shell {
class IAlertManager;
class ISettingsWindowPresenter;
}  // namespace norv::shell
namespace norv::app {

class StatusBarViewModel final : public QObject {
  Q_OBJECT
 public:
  struct Services {
    shell::IAlertManager& alertManager;
    // Lists the stored sessions.
    core::IManageDeepWorkSessionsUseCase& manageDeepWorkSessionsUseCase;
    // Tells whether a session runs, and starts one.
    sessions::IDeepWorkSessionsManager& deepWorkSessionsManager;
    // Tells whether a break runs, and when the next is due.
    breaks::IBreakManager& breakManager;
    breaks::IBreakScheduler& breakScheduler;
    // The user's pause of the scheduled breaks.
    breaks::IBreakPause& breakPause;
    // The settings: the stored sessions change with them.
    core::AppState& state;
    const core::IClock& clock;
    shell::ISettingsWindowPresenter& settingsWindow;
    // Where the status item can be shown; the user is told once when nowhere.
    IStatusArea& statusArea;
    core::ISharedDefaults& sharedDefaults;
    core::ITimerFactory& timerFactory;
    // XDG_CURRENT_DESKTOP: what to tell the user is missing.
    QString currentDesktop;
    // The application's: runs the updater's check; allows termination and quits.
    std::function<void()> checkForUpdates;
    std::function<void()> terminate;
  };

  explicit StatusBarViewModel(Services services, QObject* parent = nullptr);

  // The only way the app quits on the user's request.
  void quit();
  void checkForUpdates();
  // Asks the coordinator for a break: the one the settings say, or while breaks are off a
  // countdown of the length chosen in the menu.
  void startBreak() { emit startBreakRequested(std::nullopt); }
  void startBreakFor(std::chrono::minutes length) { emit startBreakRequested(length); }
  template <int Minutes>
  void startBreakOf() {
    startBreakFor(std::chrono::minutes(Minutes));
  }
  // "Pause breaks": for an hour, or until the next day begins; "Resume breaks".
  void pauseBreaksForAnHour();
  void pauseBreaksUntilTomorrow();
  void resumeBreaks();
  // The features started: the full menu, built from the event loop, not inside the caller's call.
  void showFullMenu();
  void openSettings();
  // The settings window on its "Your week" pane.
  void openYourWeek();
  // A left click the desktop sent as Activate (it shows no menu then): the settings window.
  void activate();

  // Tells `statusAreaRuns` once a status area runs (at once when one does). While none runs the
  // user is told once, after a grace period that lets a panel started with the session come up.
  void watchStatusArea();
  static constexpr std::chrono::seconds kStatusAreaGrace{5};
  // In the shared defaults: the user was told that this desktop shows no status item (told once, ever).
  static constexpr std::string_view kStatusAreaNoticeShown = "status_area_notice_shown";
  // The status item's host sends a left click as Activate (rather than leaving it to the app).
  bool clicksComeAsActivate() const { return kind_ == IStatusArea::Kind::statusNotifier; }
  struct Notice {
    QString title;
    QString message;
  };
  // What is missing on `currentDesktop` (XDG_CURRENT_DESKTOP) and how to get it.
  static Notice statusAreaNotice(const QString& currentDesktop);
  // After the first launch's introduction and the service's prompt no window is left: the user is
  // told where Norv lives (its icon; where there is none, statusAreaNotice says to open it from the
  // applications). An alert, so it waits behind the prompt's.
  void tellWhereNorvLives();
  static Notice whereNorvLives(const QString& currentDesktop);
  // The stored sessions, read anew each time; throws when they cannot be read.
  std::vector<core::DeepWorkSession> loadSessions();
  // Nothing while a session or a break runs (the items are disabled then); a failed start shows its reason.
  QCoro::Task<> startSession(core::DeepWorkSession session);

  // What the full menu shows now.
  struct MenuState {
    // The first line: "Writing · 42 min left", "Break · 3 min left", "Break in 12 min", "Breaks are off",
    // "Breaks paused until 14:30".
    QString statusLine;
    bool canStartBreak = false;
    // With breaks off "Start break" offers lengths (5, 10, 20 minutes): no kind or length was chosen.
    bool breakLengthsOffered = false;
    // "Pause breaks" is offered while the breaks are on and not paused; "Resume breaks" while paused.
    bool canPauseBreaks = false;
    bool breaksPaused = false;
    bool canStartSession = false;
    // The session that runs, marked in the sessions submenu.
    std::optional<core::Uuid> runningSession;
    friend bool operator==(const MenuState&, const MenuState&) = default;
  };
  MenuState menuState() const { return menuState_; }
  // The line follows the countdowns of a session and a break to the second, as their cards do.
  static constexpr std::chrono::seconds kSessionLineRefresh{1};
  // "42 min left" from the seconds left, in the whole minutes the countdowns show ("42:10" reads 42).
  static QString minutesLeft(double secondsLeft);
  // The status line while breaks are paused until `until`, at `now`.
  static QString pausedLine(core::WallTime until, core::WallTime now);

 signals:
  // The status bar rebuilds its menu; true asks for the full menu.
  void menuNeedsRebuild(bool full);
  // A status area runs: the status item can be made.
  void statusAreaRuns();
  // None: the break the settings say.
  void startBreakRequested(std::optional<std::chrono::minutes> length);
  // menuState() changed.
  void menuStateChanged();
  // The stored sessions changed (names, order, additions, removals).
  void sessionsChanged();

 private:
  void tellStatusAreaMissing();
  void refresh();
  void refreshSessions();
  MenuState computeMenuState() const;

  Services s_;
  MenuState menuState_;
  // Seconds to the next scheduled break, as the schedule last told; none while it does not count.
  std::optional<qint64> breakDueIn_;
  // Each stored session's id and name, as the submenu was last told.
  std::vector<std::pair<core::Uuid, std::string>> sessionsShown_;
  core::Timer sessionLine_;
  core::Timer grace_;
  IStatusArea::Kind kind_ = IStatusArea::Kind::none;
};

}  // namespace norv::app
