// A laptop's sleep through the app's real object graph, with logind's real PrepareForSleep on a
// private system bus and the wall clock moved on meanwhile (the timers count steady time, which
// stands still in a sleep): a session whose end passed ends at the wake with its blocks lifted,
// its closing break shortened by the time slept past the end, or taken by the sleep.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/coordinator/InForceController.h"
#include "app/statusbar/StatusBar.h"
#include "breaks/IBreakManager.h"
#include "daemonlink/DaemonLinkMessage.h"
#include "sessions/IDeepWorkSessionsManager.h"
#include "shell/SystemStateManager.h"
#include "tests/app/AppGraph.h"
#include "tests/support/FakeLogind.h"

namespace {

using namespace std::chrono_literals;
using norv::core::Settings;
using norv::daemonlink::DaemonLinkMessage;

class SleepAndWake : public norv::test::AppGraph {
 protected:
  SleepAndWake() { EXPECT_TRUE(logind.serveOn(systemBus.connect("logind"))); }

  // A 60-minute session with a 5-minute closing break, started from the menu.
  void startSession() {
    Settings settings = Settings::defaults();
    auto session = norv::core::DeepWorkSession::makeDefault();
    session.name = "Writing";
    session.durationInSeconds = 3600;
    session.websiteBlockerSettings.isEnabled = true;
    session.websiteBlockerSettings.domainsToBlock = {{norv::core::Uuid::random(), "session.example"}};
    session.breakSettings.isEnabled = true;
    session.breakSettings.mode = norv::core::BreakMode::normal;
    session.breakSettings.breakDurationInSeconds = 300;
    session.postureMonitoringSettings.isEnabled = false;
    session.scheduleSettings.isEnabled = false;
    settings.deepWorkSessions = {session};
    writeSettings(settings);
    launch();
    QObject::connect(&d().systemStateManager, &norv::shell::ISystemStateManager::event, app.get(),
                     [this](norv::shell::SystemStateEvent event) { events.push_back(event); });
    QObject::connect(&d().breakManager, &norv::breaks::IBreakManager::breakDidStart, app.get(), [this] { ++breaks; });
    QObject::connect(&d().deepWorkSessionsManager, &norv::sessions::IDeepWorkSessionsManager::sessionStarted, app.get(),
                     [this] { started = true; });
    const auto items = app->statusBar()->sessionsMenu().actions();
    ASSERT_FALSE(items.isEmpty());
    items.front()->trigger();
    // Started: the daemon was told and the end is awaited.
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return started; }));
  }
  // logind's word, sent again until the app's match rule on the bus has taken it.
  void tell(bool sleeping) {
    const auto wanted =
        sleeping ? norv::shell::SystemStateEvent::systemWillSleep : norv::shell::SystemStateEvent::systemDidWake;
    events.clear();
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] {
      if (events.empty()) logind.prepareForSleep(sleeping);
      return !events.empty() && events.back() == wanted;
    }));
  }
  void sleepFor(std::chrono::seconds asleep) {
    tell(true);
    clock.setWallTime(clock.wallNow() + asleep);
    tell(false);
    QCoreApplication::processEvents();
  }

  norv::test::FakeLogind logind;
  std::vector<norv::shell::SystemStateEvent> events;
  int breaks = 0;
  bool started = false;
};

TEST_F(SleepAndWake, ASessionWhoseEndAndClosingBreakPassedWhileAsleepEndsAtTheWake) {
  startSession();
  clock.advance(10min);
  sleepFor(2h);
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !d().deepWorkSessionsManager.session(); }))
      << "ended at the wake, with no timer due";
  EXPECT_EQ(breaks, 0) << "a sleep longer than the closing break was that break";
  EXPECT_TRUE(norv::test::eventuallyProcessingEvents(
      [&] { return daemon.got(DaemonLinkMessage::deepWorkSessionHasStopped()); }));
  EXPECT_FALSE(d().deepWorkSessionsManager.isSessionActive()) << "the session's keys are gone";
  EXPECT_FALSE(d().inForce.applied().sessionRuns);
  EXPECT_FALSE(d().inForce.applied().websites) << "the session's block is lifted";
}

TEST_F(SleepAndWake, ASleepThatEndsInTheClosingBreakLeavesWhatIsLeftOfIt) {
  startSession();
  clock.advance(10min);
  // The end is 50 minutes on: woken two minutes past it, three of the break's five are left.
  sleepFor(52min);
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return breaks == 1; }));
  // The daemon holds the session's block through its closing break: it is not told of the break.
  EXPECT_FALSE(daemon.got(DaemonLinkMessage::deepWorkSessionBreakHasStarted()));
  const auto left = d().breakManager.secondsLeft();
  ASSERT_TRUE(left);
  EXPECT_LE(*left, 180);
  EXPECT_GE(*left, 170);
  clock.advance(std::chrono::seconds(*left) + 1s);
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !d().deepWorkSessionsManager.session(); }));
  EXPECT_TRUE(norv::test::eventuallyProcessingEvents(
      [&] { return daemon.got(DaemonLinkMessage::deepWorkSessionHasStopped()); }));
}

}  // namespace
