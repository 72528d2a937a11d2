// The app's real object graph, built by its own composition root (the
// Application and Assembly), offscreen. Fakes stand only where the app meets the
// system: the camera's frames, the browsers, the daemon's socket (a link server
// that records), the clock and its timers, and buses that reach nobody.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <set>

#include "allowances/WebsiteAllowanceManager.h"
#include "app/coordinator/AppCoordinator.h"
#include "app/coordinator/InForceController.h"
#include "app/root/Application.h"
#include "app/statusbar/StatusBar.h"
#include "blocking/BlockedSites.h"
#include "blocking/BrowserWebsiteBlocker.h"
#include "blocking/PrivateWindowNotice.h"
#include "blocking/ProcessApplicationBlocker.h"
#include "blocking/WebsiteBlocker.h"
#include "blocking/WebsitesDraft.h"
#include "breaks/BreakManager.h"
#include "breaks/BreakPause.h"
#include "breaks/BreakScheduler.h"
#include "breaks/views/BreakOverlayContents.h"
#include "breaks/views/BreakReminderView.h"
#include "core/domain/SettingsCodec.h"
#include "core/state/AppState.h"
#include "core/state/SettingsStore.h"
#include "core/storage/Constants.h"
#include "core/storage/SharedDefaults.h"
#include "core/time/ManualClock.h"
#include "curfew/CurfewManager.h"
#include "daemonlink/DaemonLinkClient.h"
#include "daemonlink/DaemonLinkServer.h"
#include "daemonlink/DaemonManager.h"
#include "history/HistoryStore.h"
#include "linux/DBusUserNotifier.h"
#include "linux/ExtensionBrowserControl.h"
#include "ports/BrowserExtensionCheck.h"
#include "posture/PostureAlertManager.h"
#include "posture/PostureManager.h"
#include "posture/PostureMonitoringVideoProcessing.h"
#include "posture/PostureReminderManager.h"
#include "sessions/DeepWorkSessionScheduler.h"
#include "sessions/DeepWorkSessionsManager.h"
#include "settings/views/SettingsView.h"
#include "shell/AlertManager.h"
#include "shell/UserNotifications.h"
#include "shell/WindowManager.h"
#include "shell/Windows.h"
#include "shell/countdown/CountdownMakesWay.h"
#include "tests/app/AppGraph.h"
#include "tests/blocking/support/FakeProcRoot.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeBrowserControl.h"
#include "tests/support/FakeDoNotDisturbServices.h"
#include "tests/support/FakeIdleServices.h"
#include "tests/support/FakeIdleTime.h"
#include "tests/support/FakeNotificationServer.h"
#include "tests/support/FakeSystemd.h"
#include "tests/support/FakeVideoFrameSource.h"
#include "tests/support/InProcessApp.h"
#include "tests/support/PrivateDBus.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/VisionFixtures.h"
#include "ui/controls/AlertDialog.h"
#include "ui/panel/CountdownPanelView.h"
#include "vision/MatFrames.h"
#include "vision/PostureChain.h"
#include "vision/camera/CameraClient.h"
#include "vision/camera/CameraErrors.h"
#include "vision/camera/ModuleCameraSource.h"

namespace {

using namespace std::chrono_literals;
using norv::core::Settings;

class Composition : public norv::test::AppGraph {
 protected:
  Composition() { models = norv::test::generatedModels(); }

  // The app's session bus is `desktopBus`, where `server` shows the desktop's banners.
  bool serveNotifications(norv::test::PrivateDBus& desktopBus, norv::test::FakeNotificationServer& server) {
    sessionBus = desktopBus.connect("app");
    QDBusConnection desktop = desktopBus.connect("notifications");
    return desktop.registerObject(norv::linux::DBusUserNotifier::kPath, &server, QDBusConnection::ExportAllSlots) &&
           desktop.registerService(norv::linux::DBusUserNotifier::kService);
  }

  // Frames from the camera until one is scored: the pipeline takes the newest frame every five seconds.
  bool scoresAFrame(QSignalSpy& scored) {
    const auto before = scored.size();
    const auto frame = norv::test::paintKeypointFrame(norv::test::uniformKeypoints(0.5f, 0.4f, 0.9f));
    return norv::test::eventuallyProcessingEvents(
        [&] {
          camera.capture(norv::vision::frameOf(frame));
          clock.advance(norv::vision::PostureMonitoringVideoProcessingChain::kFrameInterval);
          return scored.size() > before;
        },
        10s);
  }
};

TEST_F(Composition, WhatMustBeOneIsOneAndTheEdgeIsTheTests) {
  build();
  // Building touches no file: the first launch's settings are the coordinator's to write.
  EXPECT_FALSE(std::filesystem::exists(norv::core::Constants::settingsFile(home)));
  const auto& deps = d();

  // The edge is the test's: the app built no clock, camera or browser control of its own.
  EXPECT_EQ(&deps.clock, &clock);
  EXPECT_EQ(&deps.browserControl, &browsers);
  const auto& objects = app->objects();
  EXPECT_EQ(objects.count<norv::linux::ExtensionBrowserControl>(), 0u);
  EXPECT_EQ(objects.count<norv::vision::ModuleCameraSource>(), 0u);
  EXPECT_EQ(objects.count<norv::core::SystemClock>(), 0u);

  // One of each: the settings document's owner, the camera, the managers every feature shares.
  EXPECT_EQ(&deps.appState.store(), &deps.settingsStore);
  const std::pair<const char*, std::size_t> ones[] = {
      {"settings store", objects.count<norv::core::SettingsStore>()},
      {"app state", objects.count<norv::core::AppState>()},
      {"shared defaults", objects.count<norv::core::SharedDefaults>()},
      {"window registry", objects.count<norv::shell::WindowManager>()},
      {"break schedule", objects.count<norv::breaks::BreakScheduler>()},
      // What is in force and the status menu read one pause of the breaks.
      {"pause of the breaks", objects.count<norv::breaks::BreakPause>()},
      {"camera", objects.count<norv::vision::SharedCamera>()},
      {"break manager", objects.count<norv::breaks::BreakManager>()},
      // Every recorder writes to one history, on one thread.
      {"history", objects.count<norv::history::HistoryStore>()},
      {"posture alerts", objects.count<norv::posture::PostureAlertManager>()},
      {"sessions manager", objects.count<norv::sessions::DeepWorkSessionsManager>()},
      {"scheduler", objects.count<norv::sessions::DeepWorkSessionScheduler>()},
      {"curfew", objects.count<norv::curfew::CurfewManager>()},
      {"allowances", objects.count<norv::allowances::WebsiteAllowanceManager>()},
      {"private window notice", objects.count<norv::blocking::PrivateWindowNotice>()},
      {"blocked sites the browsers are handed", objects.count<norv::blocking::BlockedSites>()},
      // The websites pane's unapplied changes outlive each pane and stay out of the settings.
      {"websites pane's draft", objects.count<norv::blocking::WebsitesDraft>()},
      {"daemon link", objects.count<norv::daemonlink::DaemonManager>()},
      {"daemon connection", objects.count<norv::daemonlink::DaemonLinkClient>()},
      // One place decides what is in force, for the global measures and a session's alike.
      {"in-force controller", objects.count<norv::app::InForceController>()},
      {"website blocker", objects.count<norv::blocking::WebsiteBlocker>()},
      {"application blocker", objects.count<norv::blocking::ProcessApplicationBlocker>()},
      {"posture monitoring", objects.count<norv::posture::PostureMonitoringVideoProcessing>()},
      {"posture reminders", objects.count<norv::posture::PostureReminderManager>()},
      {"posture manager", objects.count<norv::posture::PostureManager>()},
  };
  // One daemon link over one connection: the curfew's shutdowns go over it too.
  for (const auto& [name, count] : ones) EXPECT_EQ(count, 1u) << name;

  // Two of these: the allowances block their spent sites beside whatever else is in force (a browser
  // blocker holds one list), and the breaks' claim on the camera ends with a break, never posture's.
  EXPECT_EQ(objects.count<norv::blocking::BrowserWebsiteBlocker>(), 2u) << "the blocking's, the allowances'";
  EXPECT_EQ(objects.count<norv::vision::CameraClient>(), 2u);
  EXPECT_NE(static_cast<const void*>(&deps.cameraClient), static_cast<const void*>(&deps.postureCameraClient));
}

// A user of the camera, as the real graph holds it.
struct CameraUser {
  const char* name;
  std::function<void()> start;
  std::function<void()> stop;
  // Whether its frames still come.
  std::function<bool()> receivesFrames;
};

TEST_F(Composition, EachUserOfTheCameraHoldsItsOwnClaim) {
  build();
  const auto& deps = d();
  QSignalSpy scores(&deps.posture, &norv::posture::IPostureManager::postureScored);
  auto cameraBreak = norv::core::BreakSettings::defaults();
  cameraBreak.mode = norv::core::BreakMode::afk;
  cameraBreak.breakDurationInSeconds = 60;
  const CameraUser users[] = {
      {"a camera break", [&] { norv::test::runTask(deps.breakManager.startBreak(cameraBreak)); },
       [&] {
         // The break ends by itself once its time has passed.
         clock.advance(std::chrono::seconds(cameraBreak.breakDurationInSeconds + 1));
         ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !deps.breakManager.isInBreak(); }));
       },
       [&] { return deps.breakManager.isInBreak() && deps.cameraClient.isRunning() && camera.isRunning(); }},
      {"the posture monitoring", [&] { deps.posture.startMonitoring(); }, [&] { deps.posture.stopMonitoring(); },
       [&] { return scoresAFrame(scores); }},
  };
  for (const auto& stays : users) {
    for (const auto& passes : users) {
      if (&stays == &passes) continue;
      SCOPED_TRACE(std::string(stays.name) + " goes on while " + passes.name + " comes and goes");
      stays.start();
      ASSERT_TRUE(stays.receivesFrames());
      passes.start();
      passes.stop();
      EXPECT_TRUE(stays.receivesFrames());
      stays.stop();
      // No claim is left behind: the camera is off once its last user stopped.
      EXPECT_FALSE(camera.isRunning());
    }
  }
}

// The one top-level widget of a kind on screen, or null.
template <typename Widget>
Widget* shown() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    if (auto* widget = qobject_cast<Widget*>(top)) return widget;
    if (auto* widget = top->findChild<Widget*>()) return widget;
  }
  return nullptr;
}

// An exercise break through the real graph: its chain and its demonstration clip come from the
// vision module, beside the camera's picture.
TEST_F(Composition, AnExerciseBreakShowsTheModulesDemonstrationBesideTheCamera) {
  build();
  auto exercise = norv::core::BreakSettings::defaults();
  exercise.mode = norv::core::BreakMode::exercise;
  exercise.breakDurationInSeconds = 60;
  norv::test::runTask(d().breakManager.startBreak(exercise));
  ASSERT_TRUE(d().breakManager.isInBreak());
  norv::breaks::ExerciseBreakModeOverlayView* content = nullptr;
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] {
    content = shown<norv::breaks::ExerciseBreakModeOverlayView>();
    return content && content->demonstration();
  }));
  EXPECT_STREQ(content->demonstration()->metaObject()->className(), "norv::vision::WorkoutDemoView");
  EXPECT_NE(content->cameraBox(), nullptr);
  clock.advance(std::chrono::seconds(exercise.breakDurationInSeconds + 1));
  EXPECT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !d().breakManager.isInBreak(); }));
}

TEST_F(Composition, TheCameraAlertOfPostureOpensTheOneSettingsWindowOnItsPosturePane) {
  build();
  const auto& deps = d();
  // Twice: the second alert opens the window the first one made.
  const std::pair<const char*, norv::posture::IPostureManager*> postures[] = {{"first", &deps.posture},
                                                                              {"second", &deps.posture}};
  norv::settings::SettingsView* window = nullptr;
  for (const auto& [name, posture] : postures) {
    SCOPED_TRACE(name);
    camera.failNextStart = [] {
      throw norv::vision::CameraClientError(norv::vision::CameraClientError::Code::cameraNotAuthorized);
    };
    posture->startMonitoring();
    norv::ui::AlertDialog* alert = nullptr;
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return (alert = shown<norv::ui::AlertDialog>()); }));
    ASSERT_NE(alert->button(QStringLiteral("Go to Settings")), nullptr);
    QTest::mouseClick(alert->button(QStringLiteral("Go to Settings")), Qt::LeftButton);
    norv::settings::SettingsView* view = nullptr;
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return (view = shown<norv::settings::SettingsView>()); }));
    EXPECT_EQ(view->selectedTab(), norv::settings::TabType::postureMonitoring);
    // One window for both: the second alert shows the view the first one did.
    if (window) {
      EXPECT_EQ(view, window);
    }
    window = view;
    view->select(norv::settings::TabType::generalSettings);
    view->window()->close();
    posture->stopMonitoring();
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents(
        [&] { return !shown<norv::settings::SettingsView>() && !shown<norv::ui::AlertDialog>(); }));
  }
}

TEST_F(Composition, StartSessionInTheMenuReachesTheDaemonAndTheBrowsersThroughTheAppsOneControl) {
  Settings settings = Settings::defaults();
  settings.websiteBlockerSettings.isEnabled = true;
  settings.websiteBlockerSettings.domainsToBlock = {{norv::core::Uuid::random(), "global.example"}};
  auto session = norv::core::DeepWorkSession::makeDefault();
  session.name = "Writing";
  session.websiteBlockerSettings.isEnabled = true;
  session.websiteBlockerSettings.domainsToBlock = {{norv::core::Uuid::random(), "session.example"}};
  settings.deepWorkSessions = {session};
  writeSettings(settings);
  browsers.tabs = {{"Chromium", "https://global.example/", "tab-1"}, {"Chromium", "https://session.example/", "tab-2"}};
  const auto navigated = [&](const std::string& tab) {
    return std::any_of(browsers.navigations.begin(), browsers.navigations.end(),
                       [&](const auto& navigation) { return navigation.first == tab; });
  };

  auto& application = launch();
  // The coordinator's global blocking goes through the browsers the app was given.
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return navigated("tab-1"); }));
  EXPECT_FALSE(navigated("tab-2"));
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents(
      [&] { return daemon.got(norv::daemonlink::DaemonLinkMessage::applicationBlockingSettingsDidUpdate()); }));

  // The menu's "Start session": status menu, sessions manager, daemon link, daemon.
  QMenu& sessions = application.statusBar()->sessionsMenu();
  ASSERT_EQ(sessions.actions().size(), 1);
  ASSERT_EQ(sessions.actions().at(0)->text(), "Writing");
  sessions.actions().at(0)->trigger();
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] {
    return daemon.got(norv::daemonlink::DaemonLinkMessage::deepWorkSessionHasStarted(session.id().toString()));
  })) << ::testing::PrintToString(daemon.received);
  EXPECT_TRUE(d().deepWorkSessionsManager.isSessionActive());
  // The session's own blocking reads and redirects through the same browsers, at once, and
  // each tab a browser reports later as it arrives.
  EXPECT_TRUE(navigated("tab-2"));
  browsers.report({"Firefox", "https://www.session.example/later", "tab-3"});
  EXPECT_TRUE(navigated("tab-3"));
  // Nothing on the way went wrong in the user's eyes.
  for (const QWidget* top : QApplication::topLevelWidgets())
    EXPECT_FALSE(top->isVisible() && top->objectName() == QLatin1String(norv::shell::AlertManager::kObjectName))
        << top->findChild<QLabel*>()->text().toStdString();
}

// Website blocking in force names each browser of the user's that runs without the extension in a
// banner, at once and, for one that had only just started, half a minute later on the app's timers.
TEST_F(Composition, BlockingInForceTellsWhichBrowsersRunWithoutTheExtension) {
  norv::test::PrivateDBus desktopBus;
  norv::test::FakeNotificationServer server;
  ASSERT_TRUE(serveNotifications(desktopBus, server));
  Settings settings = Settings::defaults();
  settings.websiteBlockerSettings.isEnabled = true;
  settings.websiteBlockerSettings.domainsToBlock = {{norv::core::Uuid::random(), "global.example"}};
  writeSettings(settings);
  norv::test::FakeProcRoot proc(home / "proc");
  proc.add({.pid = 100, .exe = "/usr/lib/firefox-esr/firefox-esr", .comm = "firefox-esr"});
  proc.add({.pid = 200, .exe = "/usr/lib/chromium/chromium", .comm = "chromium", .ageSeconds = 1});
  const auto summaries = [&] {
    QStringList out;
    for (const auto& shown : server.shown) out << shown.summary;
    return out;
  };

  launch();
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !server.shown.empty(); }));
  EXPECT_EQ(summaries(), QStringList{"Norv cannot block websites in Firefox"});
  std::optional<std::size_t> named;
  d().browserExtensionCheck.browsersWithoutExtension([&named](auto found) { named = found.size(); });
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return named.has_value(); }));
  EXPECT_EQ(named, 1u) << "the websites pane's check";

  proc.setUptime(proc.uptime() + 30);
  clock.advance(30s);
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return server.shown.size() == 2; }));
  EXPECT_EQ(summaries().last(), "Norv cannot block websites in Chromium");
}

// A break falls due through the one schedule: its card comes from the presenter the root
// wired to it, the card's "Start now" reaches the coordinator, which starts the break;
// a session stops the same schedule and starts it again after its end.
TEST_F(Composition, ABreakFallsDueThroughTheOneScheduleTheSessionsShare) {
  Settings settings = Settings::defaults();
  settings.breakSettings.isEnabled = true;
  settings.breakSettings.intervalBetweenBreaksInSeconds = 3600;
  settings.breakSettings.mode = norv::core::BreakMode::eyeReliever;  // no banner, no camera
  writeSettings(settings);
  launch();
  auto& schedule = d().breakScheduler;
  ASSERT_TRUE(schedule.isRunning());
  QSignalSpy started(&d().breakManager, &norv::breaks::IBreakManager::breakDidStart);

  clock.advance(3480s);
  QWidget* window = d().windowManager.getWindow(norv::shell::Windows::breakReminder);
  ASSERT_NE(window, nullptr) << "the card two minutes ahead";
  auto* card = window->findChild<norv::breaks::BreakReminderView*>();
  ASSERT_NE(card, nullptr);
  for (auto* button : card->actionButtons())
    if (button->text() == "Start now") button->click();
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return started.size() == 1; }));

  // The sessions manager asks the same schedule.
  auto session = norv::core::DeepWorkSession::makeDefault();
  norv::test::runTask(d().deepWorkSessionsManager.start(session));
  EXPECT_FALSE(schedule.isRunning());
  norv::test::runTask(d().deepWorkSessionsManager.stop());
  EXPECT_TRUE(schedule.isRunning());
}

// Time away reaches the one schedule the root wires to the idle time, and the status line says so.
TEST_F(Composition, AnAbsenceAsLongAsABreakRestartsTheOneScheduleAndTheLineSaysSo) {
  Settings settings = Settings::defaults();
  settings.breakSettings.isEnabled = true;
  settings.breakSettings.intervalBetweenBreaksInSeconds = 3600;
  settings.breakSettings.breakDurationInSeconds = 600;
  writeSettings(settings);
  norv::test::FakeIdleTime idle(clock);
  idleTime = &idle;
  launch();
  const QAction* line = app->statusBar()->statusLineItem();
  clock.advance(1000s);
  EXPECT_FALSE(line->text().contains("away")) << "away, but not back yet";
  idle.input();
  clock.advance(norv::breaks::BreakScheduler::kIdlePoll);
  EXPECT_TRUE(d().breakScheduler.countsFromReturn());
  EXPECT_TRUE(line->text().startsWith("Break in ")) << line->text().toStdString();
  EXPECT_TRUE(line->text().endsWith(" · you were away")) << line->text().toStdString();
}

// Given no idle time, the app asks the desktop's: here Mutter's idle monitor on the session bus.
TEST_F(Composition, WithoutAGivenIdleTimeTheDesktopsServiceIsAsked) {
  norv::test::PrivateDBus desktopBus;
  sessionBus = desktopBus.connect("app");
  norv::test::FakeIdleService mutter(norv::test::FakeIdleService::mutter());
  ASSERT_TRUE(mutter.serveOn(desktopBus.connect("mutter")));
  Settings settings = Settings::defaults();
  settings.breakSettings.isEnabled = true;
  writeSettings(settings);
  norv::test::QtLogCapture log("com.brindlelabs.norv.app");
  launch();
  clock.advance(norv::breaks::BreakScheduler::kIdlePoll);
  EXPECT_TRUE(
      norv::test::eventuallyProcessingEvents([&] { return log.contains("Idle time from Mutter's idle monitor"); }));
  EXPECT_EQ(mutter.questions, 1);
}

// Once its features run and it has been quiet a moment, the app lets go of what start-up alone
// mapped, once.
TEST_F(Composition, TheAppLetsGoOfWhatStartUpAloneNeededOnceItsFeaturesRun) {
  norv::test::QtLogCapture log("com.brindlelabs.norv.app");
  launch();
  clock.advance(norv::app::Application::kStartupPagesDelay - 1s);
  EXPECT_FALSE(log.contains("that start-up alone needed"));
  clock.advance(1s);
  EXPECT_TRUE(norv::test::eventuallyProcessingEvents([&] { return log.contains("that start-up alone needed"); }));
  clock.advance(norv::app::Application::kStartupPagesDelay * 10);
  EXPECT_EQ(log.lines().filter("that start-up alone needed").size(), 1);
}

// Given no busy signals, the app asks the desktop's: here GNOME's banners through the settings portal.
TEST_F(Composition, ABreakDueDuringTheDesktopsDoNotDisturbWaitsForItsEnd) {
  norv::test::PrivateDBus desktopBus;
  sessionBus = desktopBus.connect("app");
  desktopBusySignals = true;
  // GNOME's switch, which GNOME alone follows.
  currentDesktop = QStringLiteral("GNOME");
  norv::test::FakePortalSettings portal;
  portal.showBanners = QVariant(false);
  ASSERT_TRUE(portal.serveOn(desktopBus.connect("portal")));
  Settings settings = Settings::defaults();
  settings.breakSettings.isEnabled = true;
  settings.breakSettings.intervalBetweenBreaksInSeconds = 3600;
  settings.breakSettings.mode = norv::core::BreakMode::normal;
  writeSettings(settings);
  norv::test::QtLogCapture log("com.brindlelabs.norv.app");
  launch();
  for (int second = 0; second < 3600; ++second) {
    clock.advance(1s);
    QCoreApplication::processEvents();
  }
  // The portal's answer comes over the bus in its own time.
  ASSERT_TRUE(
      norv::test::eventuallyProcessingEvents([&] { return log.contains("A break waits: Do Not Disturb is on"); }));
  EXPECT_FALSE(d().breakManager.isInBreak());
  portal.showBanners = QVariant(true);
  // Each look moves the clock a second on: the schedule asks again, then announces and starts the break.
  auto waited = 0s;
  EXPECT_TRUE(norv::test::eventuallyProcessingEvents([&] {
    clock.advance(1s);
    waited += 1s;
    return d().breakManager.isInBreak();
  }));
  EXPECT_LT(waited, norv::breaks::IBreakScheduler::kLongestWait / 2) << "it came for the banners, not the limit";
}

// The app's banners all go through its one notification service, which the countdown panel
// follows: a session's panel stands aside for a banner's time.
TEST_F(Composition, TheSessionsCountdownPanelStandsAsideForTheAppsOwnBanner) {
  norv::test::PrivateDBus desktopBus;
  norv::test::FakeNotificationServer server;
  ASSERT_TRUE(serveNotifications(desktopBus, server));
  launch();
  auto session = norv::core::DeepWorkSession::makeDefault();
  session.showCountdownPanel = true;
  norv::test::runTask(d().deepWorkSessionsManager.start(session));
  norv::ui::CountdownPanelWindow* panel = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* found = dynamic_cast<norv::ui::CountdownPanelWindow*>(window)) panel = found;
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isVisible());

  norv::test::runTask(d().userNotifications.sendUserNotification(QStringLiteral("Posture"), QStringLiteral("Sit up")));
  EXPECT_FALSE(panel->isVisible());
  clock.advance(norv::shell::CountdownMakesWay::kBannerTime);
  EXPECT_TRUE(panel->isVisible());
  norv::test::runTask(d().deepWorkSessionsManager.stop());
}

// The settings document is read off the interface thread: until it is there the menu is
// short, and a settings window asked for waits for it rather than show the defaults and save them.
TEST_F(Composition, UntilTheDocumentIsReadTheMenuIsShortAndTheSettingsWindowWaits) {
  Settings settings = Settings::defaults();
  settings.breakSettings.isEnabled = true;
  for (int i = 0; i < 2000; ++i)
    settings.websiteBlockerSettings.domainsToBlock.push_back(
        {norv::core::Uuid::random(), "site" + std::to_string(i) + ".example"});
  writeSettings(settings);
  const std::string onDisk = norv::test::readFile(norv::core::Constants::settingsFile(home));
  build().start();
  // Back from the launch: the document arrives through the event loop, not before.
  auto* bar = app->statusBar();
  EXPECT_FALSE(bar->menu().actions().contains(bar->startSessionMenuItem()));
  EXPECT_TRUE(d().appState.isReadingSettings());
  d().settingsWindow.showSettingsWindow();
  d().settingsWindow.showPostureMonitoringSettings();
  EXPECT_EQ(shown<norv::settings::SettingsView>(), nullptr);

  ASSERT_TRUE(norv::test::eventuallyProcessingEvents(
      [&] { return bar->menu().actions().contains(bar->startSessionMenuItem()); }));
  EXPECT_EQ(d().appState.settings().websiteBlockerSettings.domainsToBlock.size(), 2000u);
  norv::settings::SettingsView* view = nullptr;
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return (view = shown<norv::settings::SettingsView>()); }));
  EXPECT_EQ(view->selectedTab(), norv::settings::TabType::postureMonitoring) << "the last pane asked for";
  EXPECT_EQ(norv::test::readFile(norv::core::Constants::settingsFile(home)), onDisk) << "nothing was written back";
  view->window()->close();
}

}  // namespace
