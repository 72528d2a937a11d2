// A scheduled normal break through the real break manager, the real break schedule on
// the manual clock and the real D-Bus notifier talking to a notification server on
// a private bus: the reminder card two minutes ahead, its countdown, the break's
// banner and countdown in the countdown panel, and the end.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QLabel>

#include "breaks/BreakManager.h"
#include "breaks/BreakReminderPresenter.h"
#include "breaks/BreakScheduler.h"
#include "breaks/views/BreakReminderView.h"
#include "core/state/AppState.h"
#include "core/time/ManualClock.h"
#include "linux/DBusUserNotifier.h"
#include "shell/SystemStateManager.h"
#include "shell/UserNotifications.h"
#include "shell/WindowManager.h"
#include "shell/Windows.h"
#include "shell/countdown/RemainingTimeCountdownPanelView.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/EnglishPlurals.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeCameraRig.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeKeyboardGrab.h"
#include "tests/support/FakeNotificationServer.h"
#include "tests/support/PrivateDBus.h"
#include "tests/support/QtLogCapture.h"
#include "ui/layout/ScreenGeometry.h"
#include "ui/panel/CountdownPanel.h"
#include "vision/camera/CameraClient.h"

namespace norv::breaks {
namespace {

using namespace std::chrono_literals;

// The break manager over the real D-Bus notifier on a private bus; a test puts a
// notification server on the bus, or leaves it without one.
struct BreakWorld {
  // The bus comes before the notifier that connects to it, and the manager comes last because it
  // takes references to every member above it.
  test::EnglishPlurals english;
  test::PrivateDBus bus;
  core::ManualClock clock;
  linux::DBusUserNotifier notifier{bus.connect(QStringLiteral("app"))};
  test::RecordingCrashReporter crashes;
  shell::UserNotifications notifications{notifier, crashes};
  test::FakeCameraRig rig;
  shell::WindowManager windows;
  ui::QtScreenGeometryProvider screens;
  ui::CountdownPanel pill{screens};
  test::FakeKeyboardGrab keyboard;
  BreakManager manager{{windows, pill, rig.client, rig.systemState, notifications, keyboard, clock, clock, nullptr}};
};

TEST(BreakEndToEnd, AScheduledNormalBreakFromTheReminderToItsEnd) {
  test::EnglishPlurals english;
  test::PrivateDBus bus;
  // The server exports its slots at the notifier's object path and takes the service name on its
  // own connection to the private bus; without either, the app's notifier reaches nothing and no
  // banner is shown.
  test::FakeNotificationServer server;
  QDBusConnection serverConnection = bus.connect(QStringLiteral("server"));
  ASSERT_TRUE(serverConnection.registerObject(QString::fromLatin1(linux::DBusUserNotifier::kPath), &server,
                                              QDBusConnection::ExportAllSlots));
  ASSERT_TRUE(serverConnection.registerService(QString::fromLatin1(linux::DBusUserNotifier::kService)));

  core::ManualClock clock;
  linux::DBusUserNotifier notifier(bus.connect(QStringLiteral("app")));
  test::RecordingCrashReporter crashes;
  shell::UserNotifications notifications(notifier, crashes);
  test::FakeCameraRig rig;
  shell::WindowManager windows;
  ui::QtScreenGeometryProvider screens;
  ui::CountdownPanel pill(screens);
  test::FakeKeyboardGrab keyboard;
  BreakManager manager({windows, pill, rig.client, rig.systemState, notifications, keyboard, clock, clock, nullptr});

  // Breaks every 10 minutes, of 5, on the schedule and its card as the composition root wires them.
  core::SettingsStore store{nullptr};
  core::AppState state{store};
  state.editSettings([](core::Settings& s) {
    s.breakSettings.isEnabled = true;
    s.breakSettings.mode = core::BreakMode::normal;
    s.breakSettings.intervalBetweenBreaksInSeconds = 600;
    s.breakSettings.breakDurationInSeconds = 300;
  });
  BreakScheduler schedule({state, manager, windows, clock, clock});
  BreakReminderPresenter presenter({windows, schedule, clock});
  QObject::connect(&schedule, &IBreakScheduler::reminderDue, &presenter, &IBreakReminderPresenter::showBreakReminder);
  // Derived from the seconds left: 120 left gives 480 elapsed. It stays -1 until the first signal.
  qint64 elapsed = -1;
  QObject::connect(&schedule, &IBreakScheduler::secondsLeftChanged, &presenter,
                   [&](qint64 left) { elapsed = 600 - left; });

  // Moves the manual clock one second, then processes events so that the timers now due run.
  const auto second = [&] {
    clock.advance(1s);
    QCoreApplication::processEvents();
  };
  const auto card = [&]() -> BreakReminderView* {
    auto* w = windows.getWindow(shell::Windows::breakReminder);
    return w ? w->findChild<BreakReminderView*>() : nullptr;
  };

  schedule.start();
  // Runs the timers already due at start, so the schedule begins counting.
  clock.runDue();
  while (elapsed < 479) second();
  EXPECT_EQ(card(), nullptr);
  second();
  ASSERT_NE(card(), nullptr) << "the card comes two minutes before the break";
  EXPECT_EQ(card()->sentence(), "The break will start in 2 minutes.");
  while (elapsed < 545) second();
  EXPECT_EQ(card()->sentence(), "The break will start in 55 seconds.");
  EXPECT_FALSE(manager.isInBreak());

  while (elapsed < 600) second();
  EXPECT_TRUE(manager.isInBreak());
  ASSERT_NE(pill.panel(), nullptr);
  auto* countdown = pill.panel()->findChild<shell::RemainingTimeCountdownPanelView*>();
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->countdownText(), "05:00");
  // The banner travels over D-Bus asynchronously, so this polls and processes events until it
  // arrives and the reminder card has closed.
  ASSERT_TRUE(test::eventually([&] {
    QCoreApplication::processEvents();
    return !server.shown.empty() && !windows.isOpen(shell::Windows::breakReminder);
  }));
  EXPECT_EQ(server.shown[0].summary, "It's time to take a break");
  EXPECT_EQ(server.shown[0].body, "Take the opportunity to go for a walk or get a bit of fresh air");

  // Sixty seconds move the 300-second countdown from 05:00 to 04:00.
  for (int i = 0; i < 60; ++i) second();
  countdown = pill.panel()->findChild<shell::RemainingTimeCountdownPanelView*>();
  EXPECT_EQ(countdown->countdownText(), "04:00");
  // 240 more seconds make 300 in all, so the break ends and its panel goes away.
  for (int i = 0; i < 240; ++i) second();
  QCoreApplication::processEvents();
  EXPECT_FALSE(manager.isInBreak());
  EXPECT_EQ(pill.panel(), nullptr);
  EXPECT_EQ(server.shown.size(), 1u) << "one banner per break";
  second();
  // One second after the end, the schedule is counting a fresh interval again.
  EXPECT_LE(elapsed, 1) << "the reminders start over";
  windows.closeAll();
}

TEST(BreakEndToEnd, WithoutANotificationServiceANormalBreakStartsAndEnds) {
  BreakWorld w;  // nobody owns org.freedesktop.Notifications on its bus
  std::vector<std::string> heard;
  QObject::connect(&w.manager, &IBreakManager::breakDidStart, &w.manager, [&] { heard.push_back("start"); });
  QObject::connect(&w.manager, &IBreakManager::breakDidEnd, &w.manager, [&] { heard.push_back("end"); });
  test::QtLogCapture log("com.brindlelabs.norv.app");

  core::BreakSettings settings;
  settings.mode = core::BreakMode::normal;
  settings.breakDurationInSeconds = 60;
  // runTask drives the start coroutine to its end; a failed notification must not stop the break.
  EXPECT_NO_THROW(test::runTask(w.manager.startBreak(settings)));
  EXPECT_EQ(heard, std::vector<std::string>{"start"});
  EXPECT_TRUE(log.contains(QStringLiteral("The break's notification could not be shown")));
  EXPECT_NE(w.pill.panel(), nullptr);
  // Sixty one-second steps match the 60-second duration, so the break ends.
  for (int i = 0; i < 60; ++i) {
    w.clock.advance(1s);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"start", "end"}));
  EXPECT_FALSE(w.manager.isInBreak());
}

}  // namespace
}  // namespace norv::breaks
