#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QSignalSpy>

#include <functional>
#include <vector>

#include "core/time/ManualClock.h"
#include "linux/DBusSystemEventSource.h"
#include "shell/SleepWatch.h"
#include "shell/SystemStateManager.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeSystemEventSource.h"
#include "tests/support/PrivateDBus.h"
#include "tests/support/QtLogCapture.h"

using norv::linux::DBusSystemEventSource;
using norv::ports::SystemEvent;
using norv::shell::SleepWatch;
using norv::shell::SystemStateEvent;
using norv::shell::SystemStateManager;
using namespace std::chrono_literals;

// logind as far as the app uses it: the caller's session and its signals.
class FakeLogind : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
 public:
  int getSessionCalls = 0;
 public slots:
  QDBusObjectPath GetSession(const QString& id) {
    ++getSessionCalls;
    return QDBusObjectPath(id == "auto" ? "/org/freedesktop/login1/session/_31" : "/none");
  }
};

namespace {

// Bus traffic and child processes are real I/O: wait for them, with a generous limit.
bool eventually(const std::function<bool()>& done) {
  return norv::test::eventuallyProcessingEvents(done, std::chrono::milliseconds(10000));
}

const QString kOurSession = QStringLiteral("/org/freedesktop/login1/session/_31");
const QString kOtherSession = QStringLiteral("/org/freedesktop/login1/session/c2");

class SystemStateOnPrivateBuses : public ::testing::Test {
 protected:
  SystemStateOnPrivateBuses()
      : logindConnection(systemBus.connect("logind")),
        saverConnection(sessionBus.connect("saver")),
        appSystem(systemBus.connect("app-system")),
        appSession(sessionBus.connect("app-session")),
        source(appSystem, appSession),
        manager(source) {
    logindConnection.registerObject("/org/freedesktop/login1", &logind, QDBusConnection::ExportAllSlots);
    logindConnection.registerService("org.freedesktop.login1");
    saverConnection.registerService("org.freedesktop.ScreenSaver");
    QObject::connect(&manager, &SystemStateManager::event, &manager,
                     [this](SystemStateEvent e) { events.push_back(e); });
  }

  void startAndSettle() {
    QSignalSpy watched(&source, &DBusSystemEventSource::sessionWatched);
    manager.startMonitoring();
    ASSERT_TRUE(eventually([&] { return watched.count() == 1; }));
    // A round trip on each app connection: the bus has taken our match rules.
    appSystem.interface()->isServiceRegistered("org.freedesktop.login1");
    appSession.interface()->isServiceRegistered("org.freedesktop.ScreenSaver");
  }

  void logindSignal(const QString& path, const QString& interface, const QString& name, QVariantList args = {}) {
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(args);
    logindConnection.send(signal);
  }
  void sleepSignal(bool sleeping) {
    logindSignal("/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", {sleeping});
  }
  void saverSignal(bool active) {
    QDBusMessage signal =
        QDBusMessage::createSignal("/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged");
    signal << active;
    saverConnection.send(signal);
  }
  bool waitForEvents(std::size_t count) {
    return eventually([&] { return events.size() >= count; });
  }

  norv::test::PrivateDBus systemBus;
  norv::test::PrivateDBus sessionBus;
  FakeLogind logind;
  QDBusConnection logindConnection;
  QDBusConnection saverConnection;
  QDBusConnection appSystem;
  QDBusConnection appSession;
  DBusSystemEventSource source;
  SystemStateManager manager;
  std::vector<SystemStateEvent> events;
};

TEST_F(SystemStateOnPrivateBuses, SleepWakeLockAndUnlockOfOurSessionArriveInOrder) {
  sleepSignal(true);  // before monitoring: never delivered
  startAndSettle();
  // Another session's lock is not ours; the marker after it shows it was skipped.
  logindSignal(kOtherSession, "org.freedesktop.login1.Session", "Lock");
  sleepSignal(true);
  ASSERT_TRUE(waitForEvents(1));
  EXPECT_EQ(events, std::vector<SystemStateEvent>{SystemStateEvent::systemWillSleep});

  sleepSignal(false);
  logindSignal(kOurSession, "org.freedesktop.login1.Session", "Lock");
  logindSignal(kOurSession, "org.freedesktop.login1.Session", "Unlock");
  ASSERT_TRUE(waitForEvents(4));
  EXPECT_EQ(events,
            (std::vector<SystemStateEvent>{SystemStateEvent::systemWillSleep, SystemStateEvent::systemDidWake,
                                           SystemStateEvent::systemDidLock, SystemStateEvent::systemDidUnlock}));
}

TEST_F(SystemStateOnPrivateBuses, OneLockSeenByLogindAndTheScreenSaverIsOneEvent) {
  startAndSettle();
  logindSignal(kOurSession, "org.freedesktop.login1.Session", "Lock");
  ASSERT_TRUE(waitForEvents(1));
  saverSignal(true);  // the same lock, told again
  saverSignal(false);
  ASSERT_TRUE(waitForEvents(2));
  EXPECT_EQ(events,
            (std::vector<SystemStateEvent>{SystemStateEvent::systemDidLock, SystemStateEvent::systemDidUnlock}));
}

// A real PrepareForSleep on a private system bus: the sleep is told at the wake, as long as the wall
// clock moved meanwhile (the steady clock, which the timers count, stands still while asleep).
TEST_F(SystemStateOnPrivateBuses, ASleepIsToldAtTheWakeWithItsLength) {
  norv::core::ManualClock clock;
  SleepWatch watch(manager, clock, clock);
  std::vector<std::chrono::seconds> slept;
  QObject::connect(&watch, &SleepWatch::slept, &watch, [&](std::chrono::seconds s) { slept.push_back(s); });
  watch.watch();
  startAndSettle();
  sleepSignal(true);
  ASSERT_TRUE(waitForEvents(1));
  clock.setWallTime(clock.wallNow() + 2h);
  // The timers run again before logind says the machine woke: they tell nothing of their own.
  clock.advance(SleepWatch::kCheckEvery);
  EXPECT_TRUE(slept.empty());
  sleepSignal(false);
  ASSERT_TRUE(waitForEvents(2));
  EXPECT_EQ(slept, std::vector<std::chrono::seconds>{2h + SleepWatch::kCheckEvery})
      << "from the sleep's word to the wake's";
  clock.advance(SleepWatch::kCheckEvery * 3);
  EXPECT_EQ(slept.size(), 1u) << "told once";
}

// Without a word from logind the wall clock running ahead of the steady one is a sleep, but only
// while something counts, and only by more than a clock's drift; a clock set back is none.
TEST(SleepWatch, TheWallClockRunningAheadIsASleepWhileWatching) {
  const struct {
    const char* what;
    bool watching;
    std::chrono::seconds jump;
    std::vector<std::chrono::seconds> told;
  } cases[] = {
      {"an hour ahead", true, 1h, {1h}},
      {"a few seconds' drift", true, 5s, {}},
      {"set back", true, -1h, {}},
      {"an hour ahead, nothing counting", false, 1h, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    norv::test::FakeSystemEventSource source;
    SystemStateManager manager(source);
    norv::core::ManualClock clock;
    SleepWatch watch(manager, clock, clock);
    std::vector<std::chrono::seconds> slept;
    QObject::connect(&watch, &SleepWatch::slept, &watch, [&](std::chrono::seconds s) { slept.push_back(s); });
    if (c.watching) watch.watch();
    clock.advance(3s);
    clock.setWallTime(clock.wallNow() + c.jump);
    clock.advance(SleepWatch::kCheckEvery);
    EXPECT_EQ(slept, c.told);
  }
}

// The sleep's word told twice, the second late (after the wall clock moved on): the sleep still began
// at the first.
TEST(SleepWatch, ASleepToldTwiceCountsFromItsFirstWord) {
  norv::test::FakeSystemEventSource source;
  SystemStateManager manager(source);
  norv::core::ManualClock clock;
  SleepWatch watch(manager, clock, clock);
  std::vector<std::chrono::seconds> slept;
  QObject::connect(&watch, &SleepWatch::slept, &watch, [&](std::chrono::seconds s) { slept.push_back(s); });
  manager.startMonitoring();
  watch.watch();
  source.send(SystemEvent::willSleep);
  clock.setWallTime(clock.wallNow() + 1h);
  source.send(SystemEvent::willSleep);
  source.send(SystemEvent::didWake);
  EXPECT_EQ(slept, std::vector<std::chrono::seconds>{1h});
}

TEST(SystemState, MissingBusesAreLoggedNotFatal) {
  std::vector<std::string> lines;
  DBusSystemEventSource source(QDBusConnection(QStringLiteral("no-system")),
                               QDBusConnection(QStringLiteral("no-session")),
                               [&](norv::ports::LogLevel, const std::string& line) { lines.push_back(line); });
  source.start([](SystemEvent) {});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("system bus"), std::string::npos);
  EXPECT_NE(lines[1].find("session bus"), std::string::npos);
}

TEST(SystemState, ASecondStartIsLoggedAndEachEventStillArrivesOnce) {
  norv::test::QtLogCapture log;
  norv::test::FakeSystemEventSource source;
  SystemStateManager manager(source);
  std::vector<SystemStateEvent> events;
  QObject::connect(&manager, &SystemStateManager::event, &manager, [&](SystemStateEvent e) { events.push_back(e); });
  source.send(SystemEvent::didLock);
  manager.startMonitoring();
  manager.startMonitoring();
  EXPECT_EQ(source.starts, 1);
  EXPECT_TRUE(log.contains("SystemStateManager: Already monitoring system state changes"));
  source.send(SystemEvent::didLock);
  EXPECT_EQ(events, std::vector<SystemStateEvent>{SystemStateEvent::systemDidLock});
  EXPECT_TRUE(log.contains("SystemStateManager: Screen locked - pausing all services"));
}

}  // namespace

#include "SystemStateTest.moc"
