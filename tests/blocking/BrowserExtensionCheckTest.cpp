// Which browsers run without Norv's extension, read from a folder laid out like /proc, and the
// banner that tells the user to restart each, once per browser process.

#include "blocking/MissingExtensionNotice.h"
#include "core/time/ManualClock.h"
#include "linux/LinuxBrowserExtensionCheck.h"
#include "linux/LinuxProcessTable.h"
#include "shell/UserNotifications.h"
#include "tests/blocking/support/FakeProcRoot.h"
#include "tests/support/FakeBrowserControl.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeUserNotifier.h"
#include "tests/support/QtLogCapture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace norv::blocking {
namespace {

using namespace std::chrono_literals;
using Process = test::FakeProcRoot::Process;

constexpr const char* kFirefoxEsr = "/usr/lib/firefox-esr/firefox-esr";
constexpr const char* kChromium = "/usr/lib/chromium/chromium";

struct Named {
  pid_t pid;
  std::string name;
  bool operator==(const Named&) const = default;
};

void PrintTo(const Named& n, std::ostream* out) { *out << n.pid << " " << n.name; }

struct Check {
  test::FakeProcRoot proc;
  linux::LinuxProcessTable processes{proc.path()};
  test::FakeBrowserControl browsers;
  linux::LinuxBrowserExtensionCheck check{processes, browsers, {proc.path(), ::getuid()}};

  std::vector<Named> named() {
    std::vector<Named> out;
    for (const auto& b : check.browsersWithoutExtension()) out.push_back({b.pid, b.name});
    return out;
  }
};

TEST(BrowserExtensionCheck, NamesTheUsersMainBrowserProcessesThatRanLongEnoughWithoutTheExtension) {
  const uid_t other = ::getuid() + 1;
  struct Case {
    const char* name;
    std::vector<Process> processes;
    std::vector<std::string> connected;
    std::vector<Named> named;
  };
  const std::vector<Case> cases = {
      {"nothing running", {{.pid = 50, .exe = "/usr/bin/bash", .comm = "bash"}}, {}, {}},
      {"Firefox ESR without the extension",
       {{.pid = 100, .exe = kFirefoxEsr, .comm = "firefox-esr"}},
       {},
       {{100, "Firefox"}}},
      {"Firefox ESR with it", {{.pid = 100, .exe = kFirefoxEsr, .comm = "firefox-esr"}}, {"Firefox"}, {}},
      {"Firefox ESR just started", {{.pid = 100, .exe = kFirefoxEsr, .comm = "firefox-esr", .ageSeconds = 5}}, {}, {}},
      {"Firefox ESR of another user", {{.pid = 100, .exe = "", .comm = "firefox-esr", .uid = other}}, {}, {}},
      {"Chromium without the extension, Firefox's connected",
       {{.pid = 200, .exe = kChromium, .comm = "chromium"}},
       {"Firefox"},
       {{200, "Chromium"}}},
      {"Chromium with it", {{.pid = 200, .exe = kChromium, .comm = "chromium"}}, {"Chromium"}, {}},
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
      {"known by its name alone (no executable link)",
       {{.pid = 100, .exe = "", .comm = "firefox-esr"}},
       {},
       {{100, "Firefox"}}},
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
    check.browsers.connected = c.connected;
    EXPECT_EQ(check.named(), c.named) << c.name;
  }
}

// The websites pane names a browser by this check's name ("... is running without Norv's extension")
// and by its extension's ("... could not be blocked in Firefox"): one browser, one name.
TEST(BrowserExtensionCheck, NamesEachBrowserAsItsExtensionDoes) {
  for (const char* executable : {"firefox-esr", "firefox", "firefox-bin", "chromium"}) {
    const auto browser = linux::supportedBrowser(executable);
    ASSERT_TRUE(browser) << executable;
    EXPECT_EQ(browser->userName, browser->extensionName) << executable;
  }
}

TEST(BrowserExtensionCheck, KeysEachProcessByItsStartAndGivesNothingWithoutAnUptime) {
  Check check;
  const auto ticks = check.proc.add({.pid = 100, .exe = kFirefoxEsr, .comm = "firefox-esr"});
  const auto found = check.check.browsersWithoutExtension();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].startTicks, ticks);

  std::filesystem::remove(check.proc.path() / "uptime");
  EXPECT_TRUE(check.check.browsersWithoutExtension().empty()) << "no age to judge by";
}

struct Notice : ::testing::Test {
  test::FakeProcRoot proc;
  linux::LinuxProcessTable processes{proc.path()};
  test::FakeBrowserControl browsers;
  linux::LinuxBrowserExtensionCheck check{processes, browsers, {proc.path(), ::getuid()}};
  test::FakeUserNotifier notifier;
  test::RecordingCrashReporter reports;
  shell::UserNotifications notifications{notifier, reports};
  core::ManualClock clock;
  MissingExtensionNotice notice{check, notifications, clock};

  // Time passes for the processes and the timers alike.
  void pass(std::chrono::seconds by) {
    proc.setUptime(proc.uptime() + double(by.count()));
    clock.advance(by);
  }
  std::vector<QString> bodies() const {
    std::vector<QString> out;
    for (const auto& banner : notifier.banners) out.push_back(banner.body);
    return out;
  }
};

TEST_F(Notice, TellsOncePerBrowserProcessNowAndOnceMoreHalfAMinuteLater) {
  test::QtLogCapture log;
  const QString restartEsr =
      "Firefox is running without Norv's extension: quit and reopen Firefox so Norv can block websites in it.";
  const QString restartChromium =
      "Chromium is running without Norv's extension: quit and reopen Chromium so Norv can block websites in it.";
  proc.add({.pid = 100, .exe = kFirefoxEsr, .comm = "firefox-esr"});
  proc.add({.pid = 200, .exe = kChromium, .comm = "chromium", .ageSeconds = 2});

  notice.blockingStarted();
  ASSERT_EQ(bodies(), std::vector<QString>{restartEsr}) << "Chromium has just started";
  EXPECT_EQ(notifier.banners[0].title, "Norv cannot block websites in Firefox");
  EXPECT_TRUE(log.contains("Firefox runs without Norv's extension (process 100): told the user to restart it"))
      << log.lines().join('\n').toStdString();
  notice.blockingStarted();
  EXPECT_EQ(bodies().size(), 1u) << "the same process again";

  pass(MissingExtensionNotice::kSecondLook);
  EXPECT_EQ(bodies(), (std::vector<QString>{restartEsr, restartChromium})) << "Chromium had its time to connect";
  pass(10min);
  EXPECT_EQ(bodies().size(), 2u) << "no look of its own after the second";

  // The pid used again by a new Firefox ESR: another process.
  proc.add({.pid = 100, .exe = kFirefoxEsr, .comm = "firefox-esr", .ageSeconds = 30});
  notice.blockingStarted();
  EXPECT_EQ(bodies().size(), 3u);
}

TEST_F(Notice, EndedBlockingLooksNoMoreAndAnUnshownBannerIsLogged) {
  test::QtLogCapture log;
  proc.add({.pid = 200, .exe = kChromium, .comm = "chromium", .ageSeconds = 2});
  notice.blockingStarted();
  notice.blockingStopped();
  pass(MissingExtensionNotice::kSecondLook);
  EXPECT_TRUE(notifier.banners.empty());

  notifier.status = ports::NotificationAuthorizationStatus::denied;
  notice.blockingStarted();
  EXPECT_TRUE(notifier.banners.empty());
  EXPECT_TRUE(log.contains("Chromium runs without Norv's extension; the user could not be told"));

  // Not told, so the next look tries again.
  notifier.status = ports::NotificationAuthorizationStatus::authorized;
  pass(MissingExtensionNotice::kSecondLook);
  EXPECT_EQ(notifier.banners.size(), 1u) << "told once banners can be shown";
}

}  // namespace
}  // namespace norv::blocking
