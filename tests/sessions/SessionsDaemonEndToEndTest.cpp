// The app's sessions manager against the real daemon binary in a temporary root:
// the app reaches it through NORV_DAEMON_SOCKET and the daemon link, as it does
// at run time. The session's own timer runs on a manual clock that starts at the
// real time, so the expiry the daemon reads is a real one.
#include "tests/daemon/support/DaemonRoot.h"
#include "tests/daemon/support/ScheduledSession.h"

#include "blocking/BrowserWebsiteBlocker.h"
#include "blocking/WebsiteBlocker.h"
#include "core/domain/BlockListLimits.h"
#include "core/time/ManualClock.h"
#include "core/time/QtTimerFactory.h"
#include "daemonlink/DaemonLinkClient.h"
#include "daemonlink/DaemonManager.h"
#include "ports/DaemonServiceRegistration.h"
#include "ports/DaemonServiceStatus.h"
#include "sessions/DeepWorkSessionsManager.h"
#include "shell/WindowManager.h"
#include "tests/sessions/support/SessionFakes.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeDaemonServiceStatus.h"

using namespace norv::daemon_test;
using norv::test::runTask;

namespace {

struct NoBrowsers final : norv::blocking::IBrowserWebsiteBlocker {
  void start(const norv::core::BlockList&, bool, const std::optional<std::string>&) override {}
  void stop() override {}
};

// One run of the app: its link to the daemon and its sessions manager. Its
// clock starts at the real time, or `behind` it.
struct App {
  explicit App(DaemonRoot& root, std::chrono::seconds behind = {})
      : clock(std::chrono::system_clock::now() - behind), defaults(root.defaults()) {}

  norv::test::Journal journal;
  norv::core::ManualClock clock;
  norv::core::QtTimerFactory linkTimers;
  norv::core::SharedDefaults defaults;
  norv::daemonlink::DaemonLinkClient daemonLink{linkTimers, norv::daemonlink::DaemonManager::socketPath()};
  norv::test::FixedDaemonServiceStatus status;  // enabled and running
  norv::test::ApprovedRegistration registration;
  norv::shell::WindowManager windows;
  norv::test::FakeAlertManager alerts;
  norv::test::RecordingCrashReporter crashes;
  norv::daemonlink::DaemonManager daemon{
      norv::daemonlink::DaemonManager::Services{daemonLink, status, registration, defaults, windows, alerts, crashes}};
  NoBrowsers browsers;
  norv::blocking::WebsiteBlocker websites{daemon, browsers, alerts};
  norv::test::OneScreen screens;
  norv::ui::CountdownPanel pill{screens, {}, {}, norv::test::hiddenPanels(journal)};
  norv::test::JournalBreakManager breaks{journal};
  norv::test::FakePostureManager posture{journal};
  norv::test::FakeSystemStateManager systemState;
  norv::test::FakeApplicationBlocker apps{journal};
  norv::test::FakeBreakScheduler breakSchedule{journal};
  norv::test::InForceRig inForce{journal, breaks, posture, websites, apps, breakSchedule};
  norv::sessions::DeepWorkSessionsManager manager{norv::sessions::DeepWorkSessionsManager::Services{
      pill, breaks, inForce.controller, daemon, defaults, alerts, clock, clock}};
};

bool blocks(const DaemonRoot& root, const std::string& domain) {
  return root.hosts().find("0.0.0.0\t" + domain) != std::string::npos;
}

class SessionsAgainstTheDaemon : public ::testing::Test {
 protected:
  void SetUp() override {
    root.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
    ASSERT_TRUE(root.startAndWait()) << root.log();
    qputenv(norv::daemonlink::DaemonManager::kSocketVariable, QByteArray::fromStdString(root.socket().string()));
  }
  void TearDown() override { qunsetenv(norv::daemonlink::DaemonManager::kSocketVariable); }

  bool eventually(const std::function<bool()>& condition) {
    return norv::test::eventuallyProcessingEvents(condition, kDeadline);
  }

  DaemonRoot root;
  const norv::core::DeepWorkSession session = norv::daemon_test::session(kSessionId, 1500, {"session.example"});
};

TEST_F(SessionsAgainstTheDaemon, ASessionStartedInTheAppBlocksItsDomainsUntilItsEnd) {
  App app(root);
  runTask(app.manager.start(session));
  ASSERT_TRUE(eventually([&] { return blocks(root, "session.example"); })) << root.hosts() << root.log();
  EXPECT_FALSE(blocks(root, "standalone.example"));
  EXPECT_EQ(root.defaults().string("sessionId"), kSessionId);

  app.clock.advance(std::chrono::seconds(1500));
  ASSERT_TRUE(eventually([&] { return blocks(root, "standalone.example"); })) << root.hosts() << root.log();
  EXPECT_FALSE(blocks(root, "session.example")) << root.hosts();
  EXPECT_FALSE(root.defaults().string("sessionId"));
  EXPECT_FALSE(root.defaults().string("sessionExpiresAt"));
  EXPECT_TRUE(root.running());
}

TEST_F(SessionsAgainstTheDaemon, ASessionResumedAfterARestartOfTheAppKeepsItsStoredExpiry) {
  std::string expiryText;
  {
    App first(root);
    runTask(first.manager.start(session));
    ASSERT_TRUE(eventually([&] { return blocks(root, "session.example"); })) << root.hosts() << root.log();
    expiryText = root.defaults().string("sessionExpiresAt").value_or("");
  }  // the app quits; the daemon goes on blocking

  App second(root);
  // As the coordinator does at launch: the recorded session, its stored expiry.
  ASSERT_TRUE(second.manager.isSessionActive());
  const auto expiry = second.manager.sessionExpiresAt();
  ASSERT_TRUE(expiry);
  second.clock.advance(std::chrono::seconds(600));  // the app came back ten minutes later
  runTask(second.manager.resume(session, *expiry));
  ASSERT_TRUE(eventually([&] {
    return root.log().find("Deep work session start has been handled.") !=
           root.log().rfind("Deep work session start has been handled.");
  })) << root.log();
  EXPECT_TRUE(blocks(root, "session.example"));
  EXPECT_EQ(root.defaults().string("sessionExpiresAt"), expiryText);

  const auto left = std::chrono::duration_cast<std::chrono::seconds>(*expiry - second.clock.wallNow());
  second.clock.advance(left - std::chrono::seconds(1));
  QCoreApplication::processEvents();
  EXPECT_TRUE(second.manager.isSessionActive());
  second.clock.advance(std::chrono::seconds(1));
  ASSERT_TRUE(eventually([&] { return blocks(root, "standalone.example"); })) << root.hosts() << root.log();
  EXPECT_FALSE(blocks(root, "session.example"));
  EXPECT_FALSE(second.manager.isSessionActive());
}

TEST_F(SessionsAgainstTheDaemon, ASessionEndsAtItsFirstEndThroughADaemonRestartAndTwoRelaunches) {
  struct Case {
    const char* name;
    norv::core::DeepWorkSession session;
    std::chrono::seconds length;  // what the app gives it at the start
  } cases[] = {
      {"a 60-second session", norv::daemon_test::session(kSessionId, 60, {"session.example"}), 60s},
      {"a 6-minute window with a duration of 7,200 seconds",
       norv::test::withWindow(norv::daemon_test::session(kSessionId, 7200, {"session.example"}), 6), 360s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings = standaloneAndOneSession({"standalone.example"}, {});
    settings.deepWorkSessions = {c.session};
    root.writeSettings(settings);
    const auto handled = [&] { return countOf(root.log(), "Deep work session start has been handled."); };
    const auto storedEnd = [&] { return root.defaults().string("sessionExpiresAt").value_or(""); };

    // The session started 20 s ago by the app's clock, the daemon's is the real one:
    // a daemon that reckons the end from its own clock moves it 20 s later.
    const int before = handled();
    std::string end;
    norv::core::Date endDate;
    {
      App first(root, 20s);
      runTask(first.manager.start(c.session));
      ASSERT_TRUE(eventually([&] { return handled() > before; })) << root.log();
      end = storedEnd();
      endDate = first.clock.wallNow() + c.length;
      EXPECT_EQ(end, norv::core::iso8601String(endDate));
    }  // killed

    ASSERT_TRUE(root.restart(SIGKILL)) << root.log();
    EXPECT_EQ(storedEnd(), end);
    EXPECT_TRUE(blocks(root, "session.example")) << root.hosts();

    // Relaunched twice; each launch resumes the session from the stored keys, as the coordinator does.
    for (int launch = 1; launch <= 2; ++launch) {
      App again(root, 20s);
      ASSERT_TRUE(again.manager.isSessionActive());
      const auto stored = again.manager.sessionExpiresAt();
      ASSERT_TRUE(stored);
      const int handledBefore = handled();
      runTask(again.manager.resume(c.session, *stored));
      ASSERT_TRUE(eventually([&] { return handled() > handledBefore; })) << root.log();
      EXPECT_EQ(storedEnd(), end) << "launch " << launch;
      if (launch == 1) continue;  // killed

      // The last launch lives to the end: the block stays until the first end, then goes.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*stored - again.clock.wallNow());
      again.clock.advance(left - 1s);
      QCoreApplication::processEvents();
      EXPECT_TRUE(again.manager.isSessionActive());
      EXPECT_TRUE(blocks(root, "session.example"));
      again.clock.advance(1s);
      ASSERT_TRUE(eventually([&] { return blocks(root, "standalone.example"); })) << root.hosts() << root.log();
      EXPECT_FALSE(blocks(root, "session.example"));
      EXPECT_FALSE(again.manager.isSessionActive());
    }
  }
}

}  // namespace

// A list the daemon would have written as a hosts file it could never read back:
// the app names the limit in an alert, the daemon refuses the list whole and the
// block in force stays.
TEST_F(SessionsAgainstTheDaemon, AListOverTheLimitIsNamedInAnAlertAndRefusedWholeByTheDaemon) {
  std::vector<std::string> many;
  for (std::size_t i = 0; i <= norv::core::kMaxBlockedSites; ++i) many.push_back("s" + std::to_string(i) + ".example");
  root.writeSettings(standaloneAndOneSession({"standalone.example"}, many));
  const auto big = norv::daemon_test::session(kSessionId, 1500, many);
  App app(root);
  runTask(app.manager.start(big));
  ASSERT_TRUE(eventually([&] { return root.log().find("Refused to block websites") != std::string::npos; }))
      << root.log();
  ASSERT_FALSE(app.alerts.shown().empty());
  EXPECT_EQ(app.alerts.last().title, "Some sites cannot be blocked for the whole system.");
  EXPECT_EQ(app.alerts.last().message, "Norv blocks at most 5000 sites at once; this list holds 5001.");
  EXPECT_TRUE(blocks(root, "standalone.example"));
  EXPECT_FALSE(blocks(root, "s0.example"));
  runTask(app.manager.stop());
}

// 10^10 seconds from now lies past what the clock holds: the stored end came out
// in 1759, and the next launch dropped the running session. A length from the file
// runs for a day at most.
TEST_F(SessionsAgainstTheDaemon, AHugeLengthFromTheFileRunsForADayAtMost) {
  const std::int64_t huge = 10'000'000'000LL;
  root.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}, huge));
  App app(root);
  runTask(app.manager.start(norv::daemon_test::session(kSessionId, huge, {"session.example"})));
  ASSERT_TRUE(eventually([&] { return blocks(root, "session.example"); })) << root.hosts() << root.log();
  const auto end = norv::core::fromISO8601String(root.defaults().string("sessionExpiresAt").value_or(""));
  ASSERT_TRUE(end);
  EXPECT_LE(*end, app.clock.wallNow() + std::chrono::hours(24));
  EXPECT_GT(*end, app.clock.wallNow() + std::chrono::hours(23));
  runTask(app.manager.stop());
}
