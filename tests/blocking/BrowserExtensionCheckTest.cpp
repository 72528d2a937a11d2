// Which browsers run without Norv's extension, read from a folder laid out like /proc, and the
// banner that tells the user to restart each, once per browser process.

#include "blocking/MissingExtensionNotice.h"
#include "core/time/ManualClock.h"
#include "linux/LinuxBrowserExtensionCheck.h"
#include "shell/UserNotifications.h"
#include "tests/blocking/support/FakeProcRoot.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeBrowserControl.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeUserNotifier.h"
#include "tests/support/QtLogCapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QThreadPool>

#include <chrono>

namespace norv::blocking {
namespace {

using namespace std::chrono_literals;
using Process = test::FakeProcRoot::Process;

constexpr const char* kFirefoxEsr = "/usr/lib/firefox-esr/firefox-esr";
constexpr const char* kChromium = "/usr/lib/chromium/chromium";
// The extension's native messaging host, which the browser starts as its child.
constexpr const char* kHost = "/usr/libexec/com.brindlelabs.norv.browser";

struct Named {
  pid_t pid;
  std::string name;
  bool operator==(const Named&) const = default;
};

void PrintTo(const Named& n, std::ostream* out) { *out << n.pid << " " << n.name; }

// What a look answers, once the worker's answer came back.
std::vector<ports::BrowserWithoutExtension> lookOnce(ports::IBrowserExtensionCheck& check) {
  std::optional<std::vector<ports::BrowserWithoutExtension>> found;
  check.browsersWithoutExtension([&found](auto browsers) {
    EXPECT_FALSE(found) << "answered twice";
    found = std::move(browsers);
  });
  EXPECT_TRUE(test::eventuallyProcessingEvents([&] { return found.has_value(); }));
  return found.value_or(std::vector<ports::BrowserWithoutExtension>());
}

struct Check {
  test::FakeProcRoot proc;
  test::FakeBrowserControl browsers;
  core::ManualClock clock;
  linux::LinuxBrowserExtensionCheck check{browsers, clock, {.procRoot = proc.path(), .user = ::getuid()}};

  std::vector<Named> named() {
    std::vector<Named> out;
    for (const auto& b : lookOnce(check)) out.push_back({b.pid, b.name});
    return out;
  }
};

TEST(BrowserExtensionCheck, NamesTheUsersMainBrowserProcessesThatRanLongEnoughWithoutTheExtension) {
  const uid_t other = ::getuid() + 1;
  struct Case {
    const char* name;
    std::vector<Process> processes;
    // The connected hosts' processes.
    std::vector<pid_t> hosts;
    std::vector<Named> named;
  };
  const std::vector<Case> cases = {
      {"nothing running", {{.pid = 50, .exe = "/usr/bin/bash", .comm = "bash"}}, {}, {}},
      {"Firefox ESR without the extension",
       {{.pid = 100, .exe = kFirefoxEsr, .comm = "firefox-esr"}},
       {},
       {{100, "Firefox"}}},
      {"Firefox ESR with it",
       {{.pid = 100, .exe = kFirefoxEsr, .comm = "firefox-esr"},
        {.pid = 150, .exe = kHost, .comm = "com.brindlelabs", .parent = 100}},
       {150},
       {}},
      {"Firefox ESR just started", {{.pid = 100, .exe = kFirefoxEsr, .comm = "firefox-esr", .ageSeconds = 5}}, {}, {}},
      {"Firefox ESR of another user", {{.pid = 100, .exe = "", .comm = "firefox-esr", .uid = other}}, {}, {}},
      {"Chromium without the extension, Firefox's connected",
       {{.pid = 100, .exe = kFirefoxEsr, .comm = "firefox-esr"},
        {.pid = 150, .exe = kHost, .comm = "com.brindlelabs", .parent = 100},
        {.pid = 200, .exe = kChromium, .comm = "chromium"}},
       {150},
       {{200, "Chromium"}}},
      {"Chromium with it",
       {{.pid = 200, .exe = kChromium, .comm = "chromium"},
        {.pid = 250, .exe = kHost, .comm = "com.brindlelabs", .parent = 200}},
       {250},
       {}},
      // The kind alone would take the one for the other.
      {"two Chromiums, one of them connected",
       {{.pid = 200, .exe = kChromium, .comm = "chromium"},
        {.pid = 250, .exe = kHost, .comm = "com.brindlelabs", .parent = 200},
        {.pid = 300, .exe = kChromium, .comm = "chromium"}},
       {250},
       {{300, "Chromium"}}},
      {"a host started through a wrapper, and the profile's second instance",
       {{.pid = 100, .exe = kFirefoxEsr, .comm = "firefox-esr"},
        {.pid = 140, .exe = "/usr/bin/dash", .comm = "sh", .parent = 100},
        {.pid = 150, .exe = kHost, .comm = "com.brindlelabs", .parent = 140},
        {.pid = 200, .exe = kChromium, .comm = "chromium"},
        {.pid = 250, .exe = kHost, .comm = "com.brindlelabs", .parent = 200},
        {.pid = 251, .exe = kHost, .comm = "com.brindlelabs", .parent = 200}},
       {150, 250, 251},
       {}},
      {"a host that is gone from the process table",
       {{.pid = 100, .exe = kFirefoxEsr, .comm = "firefox-esr"}},
       {150},
       {{100, "Firefox"}}},
      {"both without, Chromium's helpers and Firefox's content processes left out",
       {{.pid = 100, .exe = kFirefoxEsr, .comm = "firefox-esr"},
        {.pid = 101, .exe = kFirefoxEsr, .comm = "Isolated Web Co", .parent = 100},
        {.pid = 102, .exe = kFirefoxEsr, .comm = "Web Content", .parent = 100},
        {.pid = 200, .exe = kChromium, .comm = "chromium", .parent = 99},
        {.pid = 201, .exe = kChromium, .comm = "chromium", .parent = 200},
        {.pid = 202, .exe = kChromium, .comm = "chromium", .parent = 201}},
       {},
       {{100, "Firefox"}, {200, "Chromium"}}},
      {"two Firefox ESR profiles",
       {{.pid = 100, .exe = kFirefoxEsr, .comm = "firefox-esr"},
        {.pid = 300, .exe = kFirefoxEsr, .comm = "firefox-esr"}},
       {},
       {{100, "Firefox"}, {300, "Firefox"}}},
      {"a process that only calls itself firefox-esr (no program to read)",
       {{.pid = 100, .exe = "", .comm = "firefox-esr"}},
       {},
       {}},
      {"any other program named chromium",
       {{.pid = 100, .exe = "/home/someone/bin/chromium", .comm = "chromium"},
        {.pid = 101, .exe = "/usr/bin/chromium", .comm = "chromium"}},
       {},
       {}},
      {"executable replaced by an upgrade",
       {{.pid = 100, .exe = std::string(kFirefoxEsr) + " (deleted)", .comm = "firefox-esr"}},
       {},
       {{100, "Firefox"}}},
      {"Mozilla's own Firefox",
       {{.pid = 100, .exe = "/opt/firefox/firefox", .comm = "firefox"}},
       {},
       {{100, "Firefox"}}},
      // Fields counted from the first ")" would read the start time of another field.
      {"a name with spaces and parentheses, just started",
       {{.pid = 100, .exe = kFirefoxEsr, .comm = "a) S 1 2 3 4 5", .ageSeconds = 5}},
       {},
       {}},
      {"a program named like a browser's folder",
       {{.pid = 100, .exe = "/usr/lib/firefox-esr/glxtest", .comm = "glxtest"}},
       {},
       {}},
  };
  for (const auto& c : cases) {
    Check check;
    for (const auto& p : c.processes) check.proc.add(p);
    check.browsers.hosts = c.hosts;
    EXPECT_EQ(check.named(), c.named) << c.name;
  }
}

TEST(BrowserExtensionCheck, KeysEachProcessByItsStartAndGivesNothingWithoutAnUptime) {
  Check check;
  const auto ticks = check.proc.add({.pid = 100, .exe = kFirefoxEsr, .comm = "firefox-esr"});
  const auto found = lookOnce(check.check);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].startTicks, ticks);

  std::filesystem::remove(check.proc.path() / "uptime");
  EXPECT_TRUE(lookOnce(check.check).empty()) << "no age to judge by";
}

// The look runs on a worker: thousands of processes never hold the caller, and a look that
// outlasts its budget names nobody (and says so) rather than keep the answer waiting.
TEST(BrowserExtensionCheck, ALookPastItsBudgetNamesNobody) {
  test::QtLogCapture log;
  Check check;
  for (pid_t pid = 1000; pid < 4000; ++pid) check.proc.add({.pid = pid, .exe = "/usr/bin/bash", .comm = "bash"});
  check.proc.add({.pid = 100, .exe = kFirefoxEsr, .comm = "firefox-esr"});
  EXPECT_EQ(check.named(), (std::vector<Named>{{100, "Firefox"}}));

  std::optional<std::vector<ports::BrowserWithoutExtension>> found;
  check.check.browsersWithoutExtension([&found](auto browsers) { found = std::move(browsers); });
  // The budget passes before the caller's thread hears anything of the worker.
  check.clock.advance(linux::LinuxBrowserExtensionCheck::kLookBudget);
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->empty());
  EXPECT_TRUE(log.contains("The look for browsers without Norv's extension did not finish in time"));
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
}

struct Notice : ::testing::Test {
  // The browsers' programs, installed in a system folder of the test's.
  std::filesystem::path root = test::makeTempDir("system");
  std::string esr = install("usr/lib/firefox-esr/firefox-esr");
  std::string chromium = install("usr/lib/chromium/chromium");
  test::FakeProcRoot proc;
  test::FakeBrowserControl browsers;
  core::ManualClock clock;
  linux::LinuxBrowserExtensionCheck check{
      browsers, clock, {.procRoot = proc.path(), .user = ::getuid(), .systemRoot = root}};
  test::FakeUserNotifier notifier;
  test::RecordingCrashReporter reports;
  shell::UserNotifications notifications{notifier, reports};
  MissingExtensionNotice notice{check, notifications, clock};
  const QString restartEsr =
      "Firefox is running without Norv's extension: quit and reopen Firefox so Norv can block websites in it.";
  const QString restartChromium =
      "Chromium is running without Norv's extension: quit and reopen Chromium so Norv can block websites in it.";

  std::string install(const char* path) {
    const auto program = root / path;
    std::filesystem::create_directories(program.parent_path());
    std::filesystem::copy_file("/bin/true", program);
    return program.string();
  }
  // The user starts a browser: its program runs, and its process is in the table from then on.
  void start(const Process& process) {
    EXPECT_EQ(QProcess::execute(QString::fromStdString(process.exe), {}), 0);
    proc.add(process);
  }
  // Time passes for the processes and the timers alike.
  void pass(std::chrono::seconds by) {
    proc.setUptime(proc.uptime() + double(by.count()));
    clock.advance(by);
    settle();
  }
  // The looks under way have answered, and what they found was told.
  static void settle() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
  }
  std::vector<QString> bodies() const {
    std::vector<QString> out;
    for (const auto& banner : notifier.banners) out.push_back(banner.body);
    return out;
  }
};

TEST_F(Notice, TellsOncePerBrowserProcessNowAndOnceMoreHalfAMinuteLater) {
  test::QtLogCapture log;
  proc.add({.pid = 100, .exe = esr, .comm = "firefox-esr"});
  proc.add({.pid = 200, .exe = chromium, .comm = "chromium", .ageSeconds = 2});

  notice.blockingStarted();
  settle();
  ASSERT_EQ(bodies(), std::vector<QString>{restartEsr}) << "Chromium has just started";
  EXPECT_EQ(notifier.banners[0].title, "Norv cannot block websites in Firefox");
  EXPECT_TRUE(log.contains("Firefox runs without Norv's extension (process 100): told the user to restart it"))
      << log.lines().join('\n').toStdString();
  notice.blockingStarted();
  settle();
  EXPECT_EQ(bodies().size(), 1u) << "the same process again";

  pass(MissingExtensionNotice::kSecondLook);
  EXPECT_EQ(bodies(), (std::vector<QString>{restartEsr, restartChromium})) << "Chromium had its time to connect";
  pass(10min);
  EXPECT_EQ(bodies().size(), 2u) << "no look of its own after the second";

  // The pid used again by a new Firefox ESR: another process.
  proc.add({.pid = 100, .exe = esr, .comm = "firefox-esr", .ageSeconds = 30});
  notice.blockingStarted();
  settle();
  EXPECT_EQ(bodies().size(), 3u);
}

// A browser opened while blocking is in force, long after it came into force: its start is the
// cue, and it is named once its extension had time to connect and did not; once per process.
// Nothing is looked at while nothing starts, nor once blocking ended.
TEST_F(Notice, ABrowserStartedWhileBlockingIsInForceIsNamedOnceItHadTimeToConnect) {
  notice.blockingStarted();
  pass(MissingExtensionNotice::kSecondLook);
  pass(10min);
  ASSERT_TRUE(bodies().empty());
  EXPECT_EQ(clock.pendingTimers(), 0u) << "no look of its own while nothing starts";

  start({.pid = 300, .exe = esr, .comm = "firefox-esr", .ageSeconds = 0});
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return clock.pendingTimers() == 1; })) << "no cue of the start";
  // Its content processes start too: the same look.
  start({.pid = 301, .exe = esr, .comm = "Web Content", .parent = 300, .ageSeconds = 0});
  pass(MissingExtensionNotice::kLookAfterStart);
  EXPECT_EQ(bodies(), std::vector<QString>{restartEsr});

  // A Chromium whose extension connects in time is not named, and the same Firefox not again.
  start({.pid = 400, .exe = chromium, .comm = "chromium", .ageSeconds = 0});
  proc.add({.pid = 450, .exe = "/usr/libexec/com.brindlelabs.norv.browser", .comm = "host", .parent = 400});
  browsers.introduce({"Chromium"}, 450);
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return clock.pendingTimers() == 1; })) << "no cue of the start";
  pass(MissingExtensionNotice::kLookAfterStart);
  EXPECT_EQ(bodies().size(), 1u);

  notice.blockingStopped();
  start({.pid = 500, .exe = chromium, .comm = "chromium", .ageSeconds = 0});
  settle();
  EXPECT_EQ(clock.pendingTimers(), 0u) << "a start after blocking ended is no cue";
  pass(10min);
  EXPECT_EQ(bodies().size(), 1u);
}

TEST_F(Notice, EndedBlockingLooksNoMoreAndAnUnshownBannerIsLogged) {
  test::QtLogCapture log;
  proc.add({.pid = 200, .exe = chromium, .comm = "chromium", .ageSeconds = 2});
  notice.blockingStarted();
  notice.blockingStopped();
  pass(MissingExtensionNotice::kSecondLook);
  EXPECT_TRUE(notifier.banners.empty());

  notifier.status = ports::NotificationAuthorizationStatus::denied;
  notice.blockingStarted();
  settle();
  EXPECT_TRUE(notifier.banners.empty());
  EXPECT_TRUE(log.contains("Chromium runs without Norv's extension; the user could not be told"));

  // Not told, so the next look tries again.
  notifier.status = ports::NotificationAuthorizationStatus::authorized;
  pass(MissingExtensionNotice::kSecondLook);
  EXPECT_EQ(notifier.banners.size(), 1u) << "told once banners can be shown";
}

}  // namespace
}  // namespace norv::blocking
