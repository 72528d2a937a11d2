#pragma once

// What runs, as every surface shows it, through the app's real object graph: the user's
// steps and a table of scenarios made of them. After every step the same invariants hold:
// the status menu (its line, what is enabled, the sessions it lists), the sessions pane,
// the app state's flag, the break schedule and what the in-force controller applied agree
// with the sessions manager and the break manager.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <optional>

#include <algorithm>
#include <string>
#include <vector>

#include "app/coordinator/InForceController.h"
#include "app/statusbar/StatusBar.h"
#include "blocking/WebsitesBlockerSettingsViewModel.h"
#include "blocking/views/DomainListView.h"
#include "blocking/views/WebsitesBlockerSettingsView.h"
#include "breaks/IBreakManager.h"
#include "breaks/IBreakPause.h"
#include "breaks/IBreakScheduler.h"
#include "breaks/views/BreakOverlayContents.h"
#include "breaks/views/BreaksSettingsView.h"
#include "core/domain/InForce.h"
#include "core/state/AppState.h"
#include "curfew/CurfewManager.h"
#include "curfew/views/ShutdownReminderNotificationView.h"
#include "daemonlink/DaemonManager.h"
#include "panes/PaneWidgets.h"
#include "sessions/DeepWorkSessionsSettingsViewModel.h"
#include "sessions/IDeepWorkSessionsManager.h"
#include "sessions/views/SessionCard.h"
#include "settings/GeneralSettingsViewModel.h"
#include "settings/views/SettingsView.h"
#include "shell/AlertManager.h"
#include "shell/ISettingsWindowPresenter.h"
#include "shell/WindowManager.h"
#include "shell/Windows.h"
#include "tests/app/AppGraph.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/VisionFixtures.h"
#include "ui/controls/Controls.h"
#include "ui/layout/NorvWindow.h"

namespace norv::test::what_runs {

using namespace std::chrono_literals;
using norv::core::Settings;

enum class Step {
  trayStart,
  paneStart,
  changeSetting,
  reset,
  startBreak,
  endBreak,
  altF4,
  relaunch,
  letSessionEnd,
  curfewWithoutService,
  exerciseBreakWithoutCamera,
  pauseUntilTomorrow,
  callWhenBreakFallsDue,
  doNotDisturbOnThenOff,
  fullScreenPastTheLongestWait,
  sleepPastPause,
  sessionsCloseWithABreak,
  breaksOffThenOnInPane,
  websitesPaneEdit,
  websitesPaneApply,
  websitesPaneCancel,
};

inline const char* name(Step step) {
  switch (step) {
    case Step::trayStart:
      return "start from the tray";
    case Step::paneStart:
      return "start from the pane";
    case Step::changeSetting:
      return "change a setting";
    case Step::reset:
      return "Reset";
    case Step::startBreak:
      return "Start break";
    case Step::endBreak:
      return "let the break end";
    case Step::altF4:
      return "Alt+F4 on the overlay";
    case Step::relaunch:
      return "quit and relaunch";
    case Step::letSessionEnd:
      return "let the session end";
    case Step::curfewWithoutService:
      return "curfew without the service";
    case Step::exerciseBreakWithoutCamera:
      return "exercise break without a camera";
    case Step::pauseUntilTomorrow:
      return "pause breaks until tomorrow";
    case Step::callWhenBreakFallsDue:
      return "a call when a break falls due";
    case Step::doNotDisturbOnThenOff:
      return "Do Not Disturb on, then off";
    case Step::fullScreenPastTheLongestWait:
      return "a full-screen window past the longest wait";
    case Step::sleepPastPause:
      return "sleep past the pause's end";
    case Step::sessionsCloseWithABreak:
      return "give the sessions a closing break";
    case Step::breaksOffThenOnInPane:
      return "turn breaks off and on in the Breaks pane";
    case Step::websitesPaneEdit:
      return "add a site in the websites pane";
    case Step::websitesPaneApply:
      return "Apply in the websites pane";
    case Step::websitesPaneCancel:
      return "Cancel in the websites pane";
  }
  return "?";
}

constexpr std::int64_t kSessionSeconds = 1500;
constexpr std::int64_t kBreakSeconds = 60;

class WhatRuns : public norv::test::AppGraph {
 protected:
  // With `systemLevel`, every list (the global ones and the sessions') asks for the system level too.
  explicit WhatRuns(bool systemLevel = false) : systemLevel_(systemLevel) {
    // The exercise chain needs the models: a camera break then really asks the camera.
    models = norv::test::generatedModels();
    Settings settings = Settings::defaults();
    settings.breakSettings.isEnabled = true;
    settings.breakSettings.intervalBetweenBreaksInSeconds = 3600;
    settings.breakSettings.breakDurationInSeconds = kBreakSeconds;
    settings.breakSettings.mode = norv::core::BreakMode::eyeReliever;  // an overlay, no camera
    settings.websiteBlockerSettings.isEnabled = true;
    settings.websiteBlockerSettings.domainsToBlock = {{norv::core::Uuid::random(), "global.example"}};
    settings.blockedApplicationsSettings.isEnabled = true;
    settings.blockedApplicationsSettings.blockedApps = {{norv::core::Uuid::random(), "Game", "org.example.Game"}};
    settings.websiteAllowanceSettings.isEnabled = true;
    settings.websiteBlockerSettings.blockAtSystemLevel = systemLevel;
    settings.blockedApplicationsSettings.blockAtSystemLevel = systemLevel;
    settings.deepWorkSessions = sessions();
    writeSettings(settings);
    // This desktop has no status area: the user was told so on an earlier launch, not in these steps.
    norv::core::SharedDefaults defaults({.file = norv::core::Constants::sharedDefaultsFile(home)},
                                        std::string(norv::core::kAppGroupSuiteName));
    defaults.set(norv::app::StatusBarViewModel::kStatusAreaNoticeShown, true);
  }

  std::vector<norv::core::DeepWorkSession> sessions() const {
    std::vector<norv::core::DeepWorkSession> list;
    for (const char* title : {"Writing", "Reading"}) {
      auto session = norv::core::DeepWorkSession::makeDefault();
      session.name = title;
      session.durationInSeconds = kSessionSeconds;
      session.websiteBlockerSettings.isEnabled = true;
      session.websiteBlockerSettings.domainsToBlock = {{norv::core::Uuid::random(), "session.example"}};
      session.websiteBlockerSettings.blockAtSystemLevel = systemLevel_;
      // At system level a session blocks an application of its own there.
      session.blockedApplicationsSettings = {systemLevel_, systemLevel_, {}};
      if (systemLevel_)
        session.blockedApplicationsSettings.blockedApps = {{norv::core::Uuid::random(), "Chat", "org.example.Chat"}};
      session.breakSettings.isEnabled = false;
      session.postureMonitoringSettings.isEnabled = false;
      session.scheduleSettings.isEnabled = false;
      list.push_back(session);
    }
    return list;
  }

  // Launched, with the sessions pane open as a user keeps it.
  void start() {
    launch();
    settle();
    openSessionsPane();
  }
  void openSessionsPane() {
    d().settingsWindow.showSettingsWindow();
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return view() != nullptr; }));
    view()->select(norv::settings::TabType::deepWorkSessions);
    pane()->loadSessions();
  }
  norv::settings::SettingsView* view() const {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* found = top->findChild<norv::settings::SettingsView*>(); found && top->isVisible()) return found;
    return nullptr;
  }
  norv::sessions::DeepWorkSessionsSettingsViewModel* pane() const {
    return view() ? view()->findChild<norv::sessions::DeepWorkSessionsSettingsViewModel*>() : nullptr;
  }

  // Every coroutine the step began has run to its end: a start or stop the sessions manager began
  // has reached the in-force controller, and the controller has applied it.
  void settle() {
    for (int i = 0; i < 5; ++i) {
      clock.runDue();
      QCoreApplication::processEvents();
    }
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] {
      const auto& told = d().inForce.session();
      return d().inForce.isSettled() && told.has_value() == running().has_value() &&
             (!told || told->id() == running()->id());
    })) << "the sessions manager and the in-force controller disagree";
    QCoreApplication::processEvents();
  }

  const std::optional<norv::core::DeepWorkSession>& running() const { return d().deepWorkSessionsManager.session(); }
  bool inBreak() const { return d().breakManager.isInBreak(); }
  std::vector<QWidget*> overlays() const {
    std::vector<QWidget*> found;
    for (auto* window : d().windowManager.windows())
      if (window->id() == norv::shell::Windows::breakOverlay) found.push_back(window);
    return found;
  }

  void step(Step step) {
    SCOPED_TRACE(name(step));
    auto* bar = app->statusBar();
    switch (step) {
      case Step::trayStart: {
        // The user clicks what the menu offers; a disabled item cannot be clicked.
        const auto items = bar->sessionsMenu().actions();
        if (!items.isEmpty() && items.front()->isEnabled() && items.front()->data().isValid()) {
          items.front()->trigger();
          settle();
          EXPECT_TRUE(running()) << "an enabled session item starts its session";
          if (running()) {
            const auto& stored = d().appState.settings().deepWorkSessions;
            const auto record = std::find_if(stored.begin(), stored.end(),
                                             [&](const auto& session) { return session.id() == running()->id(); });
            ASSERT_NE(record, stored.end());
            EXPECT_EQ(running()->breakSettings.isEnabled, record->breakSettings.isEnabled)
                << "the session starts as stored, not as the menu was filled";
          }
        }
        break;
      }
      case Step::paneStart: {
        auto* model = pane();
        ASSERT_NE(model, nullptr);
        model->loadSessions();
        // The card's start is off while a session or a break runs.
        if (model->isAnySessionRunning() || model->isBreakRunning() || model->sessions().empty()) break;
        model->startSession(model->sessions().back().id());
        settle();
        EXPECT_TRUE(running());
        break;
      }
      case Step::changeSetting:
        // The break interval, as in the breaks pane; sessions a Reset removed come back as the user adds them.
        d().appState.editSettings([this](Settings& settings) {
          settings.breakSettings.intervalBetweenBreaksInSeconds += 60;
          if (settings.deepWorkSessions.empty()) settings.deepWorkSessions = sessions();
        });
        settle();
        break;
      case Step::reset: {
        auto* settingsView = view();
        ASSERT_NE(settingsView, nullptr);
        settingsView->select(norv::settings::TabType::generalSettings);
        auto* general = settingsView->findChild<norv::settings::GeneralSettingsViewModel*>();
        ASSERT_NE(general, nullptr);
        EXPECT_EQ(general->canReset(), !running()) << "Reset waits for the session's end";
        const auto before = d().appState.settings().deepWorkSessions.size();
        general->resetSettings();
        settle();
        if (running()) {
          EXPECT_EQ(d().appState.settings().deepWorkSessions.size(), before) << "the session's record stays";
        }
        settingsView->select(norv::settings::TabType::deepWorkSessions);
        pane()->loadSessions();
        break;
      }
      case Step::startBreak: {
        // With breaks off, the shortest of the lengths offered instead.
        QAction* item = bar->startBreakMenuItem()->isVisible() ? bar->startBreakMenuItem()
                                                               : bar->breakLengthsMenu().actions().value(0);
        ASSERT_NE(item, nullptr);
        const bool offered = item->isEnabled();
        item->trigger();
        settle();
        // "Start break" starts a break or is disabled: never a click that does nothing.
        if (offered) {
          EXPECT_TRUE(inBreak());
        }
        break;
      }
      case Step::endBreak: {
        if (!inBreak()) break;
        // As long as the settings say (after a Reset, the defaults' length), a length chosen from the menu (at
        // most 20 minutes), or a session's closing break.
        std::int64_t seconds =
            std::max<std::int64_t>(d().appState.settings().breakSettings.breakDurationInSeconds, 20 * 60);
        if (running()) seconds = std::max(seconds, running()->breakSettings.breakDurationInSeconds);
        clock.advance(std::chrono::seconds(seconds + 1));
        ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !inBreak(); }));
        settle();
        break;
      }
      case Step::altF4: {
        const auto shown = overlays();
        for (QWidget* window : shown) window->close();
        settle();
        if (!shown.empty()) {
          EXPECT_TRUE(inBreak());
          EXPECT_EQ(overlays().size(), shown.size());
          for (QWidget* window : overlays()) EXPECT_TRUE(window->isVisible());
        }
        break;
      }
      case Step::relaunch: {
        const bool wasRunning = running().has_value();
        // The status menu's Quit: the application, then every object, goes (the sessions pane still open).
        app.reset();
        QCoreApplication::processEvents();
        start();
        if (wasRunning) {
          EXPECT_TRUE(running()) << "the recorded session is taken up";
        }
        break;
      }
      case Step::letSessionEnd: {
        if (!running()) break;
        const auto end = d().deepWorkSessionsManager.sessionEnd();
        ASSERT_TRUE(end);
        const bool closingBreak = running()->breakSettings.isEnabled;
        clock.advance(std::chrono::duration_cast<std::chrono::milliseconds>(*end - clock.wallNow()) + 1s);
        // A session with a closing break runs on through it; the break's end ends it.
        ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return closingBreak ? inBreak() : !running(); }));
        settle();
        if (closingBreak) {
          EXPECT_TRUE(running()) << "the session runs through its closing break";
        }
        break;
      }
      case Step::sessionsCloseWithABreak:
        // In the sessions pane's form: each session ends with an eye-relief break.
        d().appState.editSettings([](Settings& settings) {
          for (auto& session : settings.deepWorkSessions) {
            session.breakSettings.isEnabled = true;
            session.breakSettings.mode = norv::core::BreakMode::eyeReliever;
            session.breakSettings.breakDurationInSeconds = kBreakSeconds;
          }
        });
        settle();
        break;
      case Step::curfewWithoutService:
        curfewWithoutService();
        break;
      case Step::exerciseBreakWithoutCamera:
        exerciseBreakWithoutCamera();
        break;
      case Step::pauseUntilTomorrow:
        if (bar->pauseBreaksMenuItem()->isEnabled() && bar->pauseBreaksMenuItem()->isVisible()) {
          bar->pauseUntilTomorrowItem()->trigger();
          settle();
          EXPECT_TRUE(d().breakPause.pausedUntil());
        }
        break;
      case Step::callWhenBreakFallsDue:
        busyOverDue(busy.call.on, 10min);
        break;
      case Step::doNotDisturbOnThenOff:
        busyOverDue(busy.doNotDisturb.on, 2min);
        break;
      case Step::fullScreenPastTheLongestWait:
        busyOverDue(busy.fullScreen.on, std::nullopt);
        break;
      case Step::breaksOffThenOnInPane:
        breaksOffThenOnInPane();
        break;
      case Step::websitesPaneEdit:
      case Step::websitesPaneApply:
      case Step::websitesPaneCancel:
        inWebsitesPane(step);
        break;
      case Step::sleepPastPause: {
        const auto until = d().breakPause.pausedUntil();
        if (!until) break;
        // The machine sleeps through midnight; the app reads the wall clock again after the wake.
        clock.setWallTime(*until + 1s);
        clock.advance(61s);
        settle();
        EXPECT_FALSE(d().breakPause.pausedUntil()) << "the pause ends by itself at the day's start";
        break;
      }
    }
    checkInvariants();
  }

  // The user is busy (`signal` on) from before the next break's lead until `busyAfterDue` past its due
  // time, or for good (none): no card and no break meanwhile; then the card, and the break within a
  // minute of the end, or at the longest wait.
  void busyOverDue(std::optional<bool>& signal, std::optional<std::chrono::seconds> busyAfterDue) {
    auto& schedule = d().breakScheduler;
    if (!schedule.isRunning() || running() || inBreak()) return;
    std::optional<qint64> left;
    QObject context;
    QObject::connect(&schedule, &norv::breaks::IBreakScheduler::secondsLeftChanged, &context,
                     [&left](qint64 seconds) { left = seconds; });
    signal = true;
    bool cardSeen = false;
    auto walk = [&](std::chrono::seconds span, const std::function<bool()>& until = {}) {
      for (auto walked = 0s; walked < span && !(until && until()); walked += 5s) {
        clock.advance(5s);
        QCoreApplication::processEvents();
        cardSeen = cardSeen || d().windowManager.isOpen(norv::shell::Windows::breakReminder);
      }
    };
    walk(5s);
    ASSERT_TRUE(left);
    const auto busyFor =
        std::chrono::seconds(*left) + busyAfterDue.value_or(norv::breaks::IBreakScheduler::kLongestWait);
    walk(busyFor - 10s);
    EXPECT_FALSE(inBreak()) << "the break waits";
    EXPECT_FALSE(cardSeen) << "no card while busy";
    EXPECT_EQ(app->statusBar()->statusLineItem()->text(), "Break waits until you are free");
    if (busyAfterDue) signal = false;
    walk(70s, [&] { return inBreak(); });
    EXPECT_TRUE(inBreak()) << "within a minute of the end, or at the longest wait";
    EXPECT_TRUE(cardSeen) << "announced first";
    signal = false;
    settle();
  }

  // The user clicks the Breaks pane's switch off and on again; then an interval goes by. While the
  // breaks are paused no card and no break come.
  void breaksOffThenOnInPane() {
    auto* settingsView = view();
    ASSERT_NE(settingsView, nullptr);
    settingsView->select(norv::settings::TabType::breaks);
    auto* breaksPane = settingsView->findChild<norv::breaks::BreaksSettingsView*>();
    ASSERT_NE(breaksPane, nullptr);
    for (int click = 0; click < 2; ++click) {
      QTest::mouseClick(breaksPane->enableRow()->control(), Qt::LeftButton);
      settle();
    }
    EXPECT_TRUE(d().appState.settings().breakSettings.isEnabled);
    if (const auto until = d().breakPause.pausedUntil(); until && !running() && !inBreak()) {
      // An interval and the card's lead, within the pause.
      const auto interval = std::chrono::seconds(d().appState.settings().breakSettings.intervalBetweenBreaksInSeconds);
      const auto walk = std::min<std::chrono::milliseconds>(
          interval + 3min, std::chrono::duration_cast<std::chrono::milliseconds>(*until - clock.wallNow()) - 1min);
      bool cardSeen = false;
      for (auto walked = 0ms; walked < walk; walked += 30s) {
        clock.advance(30s);
        QCoreApplication::processEvents();
        cardSeen = cardSeen || d().windowManager.isOpen(norv::shell::Windows::breakReminder);
      }
      settle();
      EXPECT_FALSE(inBreak()) << "a break came during the pause";
      EXPECT_FALSE(cardSeen) << "a break was announced during the pause";
    }
    settingsView->select(norv::settings::TabType::deepWorkSessions);
    pane()->loadSessions();
  }

  // The user adds a site to the global list (typed, then Return), or presses Apply or Cancel, as
  // the pane offers them.
  void inWebsitesPane(Step step) {
    auto* settingsView = view();
    ASSERT_NE(settingsView, nullptr);
    settingsView->select(norv::settings::TabType::trafficMonitoring);
    auto* websites = qobject_cast<norv::blocking::WebsitesBlockerSettingsView*>(settingsView->pane());
    ASSERT_NE(websites, nullptr);
    const bool offered = websites->applyStrip()->isVisibleTo(websites);
    if (step == Step::websitesPaneEdit) {
      websites->addBlockedButton()->click();
      auto* model = websites->findChild<norv::blocking::WebsitesBlockerSettingsViewModel*>();
      ASSERT_NE(model, nullptr);
      const auto rows = model->domains(norv::blocking::WebsitesBlockerSettingsViewModel::DomainList::toBlock);
      ASSERT_FALSE(rows.empty());
      QLineEdit* field = websites->blockedList()->field(rows.back().id());
      ASSERT_NE(field, nullptr);
      QTest::keyClicks(field, QStringLiteral("edited%1.example").arg(++sitesAdded_));
      QTest::keyClick(field, Qt::Key_Return);
      EXPECT_TRUE(websites->applyStrip()->isVisibleTo(websites)) << "a change offers Apply and Cancel";
    } else if (offered) {
      (step == Step::websitesPaneApply ? websites->applyButton() : websites->cancelButton())->click();
      EXPECT_FALSE(websites->applyStrip()->isVisibleTo(websites));
    }
    settle();
    settingsView->select(norv::settings::TabType::deepWorkSessions);
    pane()->loadSessions();
  }
  int sitesAdded_ = 0;

  void curfewWithoutService() {
    norv::test::QtLogCapture log;
    // The user turned the service off: systemd tells both its file state and its state, each in its time.
    systemd.setUnitFileState(QStringLiteral("disabled"));
    systemd.setActiveState(QStringLiteral("inactive"));
    auto* link = static_cast<norv::daemonlink::DaemonManager*>(&d().daemonManager);
    // Until the link itself sees it off: a message it is handed is dropped.
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] {
      const auto dropped = link->droppedMessages();
      [[maybe_unused]] auto probe =
          link->send(norv::daemonlink::DaemonLinkMessage::applicationBlockingSettingsDidUpdate());
      QCoreApplication::processEvents();
      return !link->isDaemonEnabled() && link->droppedMessages() > dropped;
    }));
    const auto now = norv::curfew::localTimeOfDay(clock.wallNow());
    d().appState.editSettings([&](Settings& settings) {
      settings.curfewSettings.isEnabled = true;
      settings.curfewSettings.showReminder = true;
      settings.curfewSettings.startTime = {now.hour, now.minute, 0};
      settings.curfewSettings.endTime = {(now.hour + 2) % 24, now.minute, 0};
    });
    settle();
    ASSERT_TRUE(d().windowManager.isOpen(norv::shell::Windows::shutdownReminder));
    clock.advance(norv::curfew::CurfewManager::kReminderLead + 1s);
    settle();
    // The card stops counting and says why; the alert names the cause and the way to turn it on.
    auto* card = d().windowManager.getWindow(norv::shell::Windows::shutdownReminder)
                     ->findChild<norv::curfew::ShutdownReminderNotificationView*>();
    ASSERT_NE(card, nullptr);
    const QString failure = norv::curfew::ShutdownReminderNotificationView::failureDescription(
        QString::fromLatin1(norv::daemonlink::DaemonManager::kServiceOff));
    QString alert;
    // The request waits for the service's state, read anew from systemd.
    EXPECT_TRUE(norv::test::eventuallyProcessingEvents([&] {
      alert.clear();
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->objectName() == QLatin1String(norv::shell::AlertManager::kObjectName))
          for (auto* label : top->findChildren<QLabel*>()) alert += label->text() + '\n';
      return card->card()->descriptionLabel()->text() == failure && !alert.isEmpty();
    })) << card->card()->descriptionLabel()->text().toStdString();
    EXPECT_TRUE(alert.contains(norv::curfew::CurfewManager::kFailureTitle)) << alert.toStdString();
    EXPECT_TRUE(alert.contains("Run in the background")) << alert.toStdString();
    EXPECT_FALSE(log.contains("Shutdown command sent")) << log.lines().join('\n').toStdString();
    EXPECT_FALSE(daemon.got(norv::daemonlink::DaemonLinkMessage::shutdownSystem()));
    // The user closes the alert and the curfew goes off; the service is turned on again.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->objectName() == QLatin1String(norv::shell::AlertManager::kObjectName)) top->close();
    d().appState.editSettings([](Settings& settings) { settings.curfewSettings.isEnabled = false; });
    systemd.setUnitFileState(QStringLiteral("enabled"));
    systemd.setActiveState(QStringLiteral("active"));
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return d().daemonManager.isDaemonEnabled(); }));
    settle();
  }

  void exerciseBreakWithoutCamera() {
    auto* item = app->statusBar()->startBreakMenuItem();
    if (!item->isEnabled()) return;
    d().appState.editSettings(
        [](Settings& settings) { settings.breakSettings.mode = norv::core::BreakMode::exercise; });
    settle();
    camera.failNextStart = [] { throw std::runtime_error("no camera"); };
    item->trigger();
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return inBreak(); }, 30s)) << "a timed break instead";
    norv::breaks::ExerciseBreakModeOverlayView* content = nullptr;
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] {
      for (QWidget* window : overlays())
        if ((content = window->findChild<norv::breaks::ExerciseBreakModeOverlayView*>())) return true;
      return false;
    }));
    EXPECT_NE(content->noCameraNotice(), nullptr);
    d().appState.editSettings(
        [](Settings& settings) { settings.breakSettings.mode = norv::core::BreakMode::eyeReliever; });
    settle();
  }

  void checkInvariants() {
    const auto& session = running();
    const bool breakRuns = inBreak();
    const bool paused = d().breakPause.pausedUntil().has_value();
    const Settings& settings = d().appState.settings();
    auto* bar = app->statusBar();
    // One source of "a session runs".
    EXPECT_EQ(d().appState.isDeepWorkSessionActive(), session.has_value()) << "the app state's flag";
    EXPECT_EQ(d().deepWorkSessionsManager.isSessionActive(), session.has_value()) << "the recorded keys";
    // The status menu: its line, what it offers.
    const QString line = bar->statusLineItem()->text();
    QString expected = QStringLiteral("Breaks are off");
    if (session)
      expected = QString::fromStdString(session->name) + " · ";
    else if (breakRuns)
      expected = QStringLiteral("Break · ");
    else if (settings.breakSettings.isEnabled && paused)
      expected = QStringLiteral("Breaks paused until ");
    else if (settings.breakSettings.isEnabled)
      expected = QStringLiteral("Break in ");
    EXPECT_TRUE(line.startsWith(expected)) << line.toStdString() << " for " << expected.toStdString();
    EXPECT_TRUE(bar->menu().actions().contains(bar->statusLineItem()));
    // With breaks off the menu offers lengths to choose from instead of the one break.
    QAction* startBreak = settings.breakSettings.isEnabled ? bar->startBreakMenuItem() : bar->breakLengthsMenuItem();
    EXPECT_TRUE(startBreak->isVisible());
    EXPECT_EQ(startBreak->isEnabled(), !session && !breakRuns);
    // The submenu is filled before anything opens it, and offers no second session.
    const auto items = bar->sessionsMenu().actions();
    EXPECT_EQ(items.size(), std::max<qsizetype>(qsizetype(settings.deepWorkSessions.size()), 1));
    for (QAction* item : items) {
      if (!item->data().isValid()) continue;
      EXPECT_EQ(item->isEnabled(), !session && !breakRuns) << item->text().toStdString();
      EXPECT_EQ(item->isChecked(),
                session && item->data().toString() == QString::fromStdString(session->id().toString()));
    }
    // The sessions pane.
    if (auto* model = pane()) {
      const bool shown = session ? model->isRunning(session->id()) : !model->isAnySessionRunning();
      EXPECT_TRUE(shown) << "the sessions pane shows what runs";
      // No card starts a second session, nor one over a break.
      for (auto* card : view()->findChildren<norv::sessions::SessionRowView*>())
        if (!card->isRunningCard()) {
          EXPECT_EQ(card->startButton()->isEnabled(), !session && !breakRuns)
              << card->nameLabel()->text().toStdString();
        }
    }
    // The break schedule counts while no session runs, the breaks on and not paused.
    EXPECT_EQ(d().breakScheduler.isRunning(), !session && settings.breakSettings.isEnabled && !paused);
    // The tray offers the pause or the resume, never both.
    EXPECT_NE(bar->pauseBreaksMenuItem()->isVisible(), bar->resumeBreaksMenuItem()->isVisible());
    EXPECT_EQ(bar->resumeBreaksMenuItem()->isVisible(), paused);
    // What is in force is what was applied: a session's blocks, else the global ones.
    const norv::core::InForce wanted = d().inForce.wanted();
    const norv::core::InForce& applied = d().inForce.applied();
    EXPECT_EQ(applied.sessionRuns, session.has_value());
    EXPECT_TRUE(norv::core::sameWebsiteBlocking(applied.websites, wanted.websites));
    EXPECT_EQ(applied.applicationIds, wanted.applicationIds);
    EXPECT_EQ(applied.allowances, !session && settings.websiteAllowanceSettings.isEnabled);
    EXPECT_EQ(applied.breakScheduleRuns, wanted.breakScheduleRuns);
    if (session) {
      ASSERT_TRUE(applied.websites);
      EXPECT_EQ(applied.websites->domainsToBlock.front().value, "session.example");
    } else {
      // The file the daemon reads holds what the app blocks, whatever the websites pane holds unapplied.
      const auto stored = norv::core::decodeSettings(norv::test::readFile(norv::core::Constants::settingsFile(home)))
                              .websiteBlockerSettings;
      EXPECT_TRUE(
          norv::core::sameWebsiteBlocking(stored.isEnabled ? std::optional(stored) : std::nullopt, applied.websites))
          << "the settings file and the app's blocking differ";
    }
    // A break never runs unseen.
    if (breakRuns && settings.breakSettings.mode != norv::core::BreakMode::normal) {
      EXPECT_FALSE(overlays().empty());
    }
    checkAlso();
  }
  // What a test adds to the invariants, after every step.
  virtual void checkAlso() {}

  const bool systemLevel_;

  void run(const std::vector<Step>& steps) {
    start();
    checkInvariants();
    for (Step s : steps) {
      step(s);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
};

struct Scenario {
  const char* fault;
  std::vector<Step> steps;
};

// Each of these once left the app's picture of what runs apart from what ran.
inline const Scenario kScenarios[] = {
    {"a resumed session's end reaches every reader",
     {Step::trayStart, Step::relaunch, Step::letSessionEnd, Step::startBreak, Step::endBreak}},
    {"a tray start holds Reset and keeps the session's record",
     {Step::trayStart, Step::reset, Step::letSessionEnd, Step::reset}},
    {"a setting changed during a session leaves its measures alone",
     {Step::trayStart, Step::changeSetting, Step::changeSetting, Step::letSessionEnd}},
    {"the pane shows a session started from the tray", {Step::trayStart, Step::letSessionEnd, Step::paneStart}},
    {"the tray offers only what can work",
     {Step::paneStart, Step::startBreak, Step::trayStart, Step::letSessionEnd, Step::startBreak, Step::startBreak,
      Step::endBreak}},
    {"the sessions submenu is filled before it opens", {Step::reset, Step::changeSetting, Step::trayStart}},
    {"Alt+F4 leaves no break running unseen", {Step::startBreak, Step::altF4, Step::altF4, Step::endBreak}},
    {"a break due during a call waits for its end and comes announced",
     {Step::callWhenBreakFallsDue, Step::endBreak, Step::trayStart, Step::letSessionEnd}},
    {"a break waits out Do Not Disturb, then the next counts from its end",
     {Step::doNotDisturbOnThenOff, Step::altF4, Step::endBreak, Step::doNotDisturbOnThenOff, Step::endBreak}},
    {"a break waits no longer than the limit", {Step::fullScreenPastTheLongestWait, Step::endBreak}},
    {"a curfew without the service says so", {Step::curfewWithoutService}},
    {"an exercise break without a camera runs timed", {Step::exerciseBreakWithoutCamera, Step::endBreak}},
    {"a pause across midnight outlives a relaunch and a session, and ends at the day's start",
     {Step::pauseUntilTomorrow, Step::relaunch, Step::trayStart, Step::letSessionEnd, Step::startBreak, Step::endBreak,
      Step::sleepPastPause, Step::startBreak, Step::endBreak}},
    {"a session's closing break keeps its measures until it ends",
     {Step::sessionsCloseWithABreak, Step::trayStart, Step::letSessionEnd, Step::altF4, Step::endBreak,
      Step::startBreak, Step::endBreak}},
    {"the websites pane's changes are blocked from its Apply on, by the app and the daemon alike",
     {Step::websitesPaneEdit, Step::trayStart, Step::letSessionEnd, Step::websitesPaneApply, Step::websitesPaneEdit,
      Step::websitesPaneCancel, Step::websitesPaneEdit, Step::relaunch, Step::trayStart, Step::websitesPaneApply,
      Step::letSessionEnd, Step::websitesPaneEdit, Step::reset, Step::websitesPaneApply}},
    {"breaks turned off and on in their pane stay paused",
     {Step::pauseUntilTomorrow, Step::breaksOffThenOnInPane, Step::trayStart, Step::letSessionEnd,
      Step::breaksOffThenOnInPane, Step::sleepPastPause, Step::breaksOffThenOnInPane}},
};

}  // namespace norv::test::what_runs
