/*
 * Tests daemon pieces that talk to the operating system. They cover user lookups from a
 * passwd-format file, delivery of blocked signals into the Qt event loop, locating a console
 * user's files under a root, following the active session of seat zero over a private D-Bus with a
 * fake logind, and resolving names only from a given hosts file. The logind tests share the
 * Watched helper, which records each reported user name and spins the Qt event loop until the
 * expected name is the latest report. Each test builds its own files in a temporary directory.
 */
#include "daemon/ConsoleUserFiles.h"
#include "daemon/RootHostsResolver.h"
#include "daemon/support/SignalWatcher.h"
#include "linux/LogindConsoleUserWatch.h"
#include "linux/PasswdUserAccounts.h"
#include "ports/ConsoleUser.h"

#include "tests/support/Eventually.h"
#include "tests/support/FakeLogind.h"
#include "tests/support/PrivateDBus.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <pthread.h>
#include <csignal>
#include <fstream>

namespace fs = std::filesystem;
using namespace norv::daemon;
using namespace norv::linux;
using namespace norv::ports;

// Fields are taken by position: name, uid, gid and home from the sixth field, with comma-filled
// gecos text ignored. Unknown names, the empty name and a missing file all give an empty result
// rather than an error.
TEST(ConsoleUser, UsersAreLookedUpInTheRootsPasswdFile) {
  const fs::path passwd = norv::test::makeTempDir("etc") / "passwd";
  std::ofstream(passwd) << "root:x:0:0:root:/root:/bin/bash\n"
                           "alice:x:1000:1001:Alice,,,:/home/alice:/bin/bash\n"
                           "bob:x:1002:1002::/srv/bob:/bin/sh\n";
  const PasswdUserAccounts accounts(passwd);
  const auto alice = accounts.lookUp("alice");
  ASSERT_TRUE(alice);
  EXPECT_EQ(alice->name, "alice");
  EXPECT_EQ(alice->uid, 1000u);
  EXPECT_EQ(alice->gid, 1001u);
  EXPECT_EQ(alice->home, fs::path("/home/alice"));
  EXPECT_EQ(accounts.lookUp("bob")->home, fs::path("/srv/bob"));
  EXPECT_FALSE(accounts.lookUp("carol"));
  EXPECT_FALSE(accounts.lookUp(""));
  EXPECT_FALSE(PasswdUserAccounts(passwd.parent_path() / "missing").lookUp("alice"));
  // The system's own database knows root.
  EXPECT_EQ(PasswdUserAccounts().lookUp("root")->uid, 0u);
}

// blockSignals comes before the watcher so the two signals stay pending instead of running their
// default action, which would end the test process.
TEST(SignalWatcher, BlockedSignalsReachTheEventLoop) {
  blockSignals({SIGUSR1, SIGUSR2});
  std::vector<int> received;
  SignalWatcher watcher({SIGUSR1, SIGUSR2});
  QObject::connect(&watcher, &SignalWatcher::received, &watcher, [&](int signal) {
    received.push_back(signal);
    if (received.size() == 2) QCoreApplication::quit();
  });
  ASSERT_TRUE(watcher.isValid());
  // Aimed at this thread: other threads of the test process may not block them.
  pthread_kill(pthread_self(), SIGUSR2);
  pthread_kill(pthread_self(), SIGUSR1);
  // Exits with code 1 after five seconds, so a lost signal fails the check below instead of
  // hanging.
  QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // bounded
  EXPECT_EQ(QCoreApplication::exec(), 0);
  // Sorted because the test does not rely on the order in which the two pending signals are
  // delivered; SIGUSR2 was sent first.
  std::sort(received.begin(), received.end());
  EXPECT_EQ(received, (std::vector<int>{SIGUSR1, SIGUSR2}));
}

// Home comes from the passwd entry under the root and is itself re-rooted, so /home/alice becomes
// root/home/alice. The settings and defaults files sit at fixed relative paths below it.
TEST(ConsoleUserFileLocator, FindsAConsoleUsersFilesUnderTheRoot) {
  const fs::path root = norv::test::makeTempDir("root");
  fs::create_directories(root / "etc");
  std::ofstream(root / "etc/passwd") << "alice:x:1000:1000::/home/alice:/bin/sh\n"
                                        "nohome:x:1002:1002:::/bin/sh\n";
  const PasswdUserAccounts accounts(root / "etc/passwd");
  const ConsoleUserFileLocator locator{RootPaths(root.string()), accounts};
  // The settings file need not exist yet: it is read at each notice.
  const auto files = locator.filesOf("alice");
  EXPECT_EQ(files.user.uid, 1000u);
  EXPECT_EQ(files.home, root / "home/alice");
  EXPECT_EQ(files.settingsFile, root / "home/alice/.local/share/com.brindlelabs.norv/.settings.json");
  EXPECT_EQ(files.defaultsFile, root / "home/alice/.config/group.com.brindlelabs.norv/defaults.json");
  // An unknown user, an entry with an empty home field and the empty name all throw
  // ConsoleUserFilesException carrying noConsoleUser.
  for (const char* name : {"carol", "nohome", ""}) {
    try {
      locator.filesOf(name);
      ADD_FAILURE() << name;
    } catch (const ConsoleUserFilesException& e) {
      EXPECT_EQ(e.error(), ConsoleUserFilesError::noConsoleUser) << name;
    }
  }
}

namespace {
// Keeps every report in arrival order; nullopt stands for nobody at the console.
struct Watched {
  std::vector<std::optional<std::string>> told;
  std::optional<std::string> last() const { return told.empty() ? std::nullopt : told.back(); }
  // Requires both a count and the last value, so an earlier identical report cannot satisfy a
  // later step. For example, the third step needs at least three reports with nullopt last, and
  // the first report alone does not meet that.
  bool eventuallyTold(const std::optional<std::string>& name, std::size_t atLeast) {
    return norv::test::eventuallyProcessingEvents([&] { return told.size() >= atLeast && last() == name; },
                                                  std::chrono::milliseconds(10000));
  }
};
}  // namespace

// No session reports nobody. An active user session reports its user, and a session of class
// greeter reports nobody. Activating an empty id reports nobody again.
TEST(LogindConsoleUserWatch, FollowsTheActiveUserSessionOfSeatZero) {
  norv::test::PrivateDBus bus;
  norv::test::FakeLogind logind;
  ASSERT_TRUE(logind.serveOn(bus.connect("logind")));
  LogindConsoleUserWatch watch(bus.connect("daemon"));
  Watched watched;
  ASSERT_TRUE(watch.start([&](const std::optional<std::string>& name) { watched.told.push_back(name); }));
  // The login screen: nobody.
  ASSERT_TRUE(watched.eventuallyTold(std::nullopt, 1));

  logind.addSession("1", "alice");
  logind.activate("1");
  ASSERT_TRUE(watched.eventuallyTold("alice", 2));
  // A greeter on the seat (switching users) is nobody; the next user is told.
  logind.addSession("2", "gdm", "greeter");
  logind.activate("2");
  ASSERT_TRUE(watched.eventuallyTold(std::nullopt, 3));
  logind.addSession("3", "bob");
  logind.activate("3");
  ASSERT_TRUE(watched.eventuallyTold("bob", 4));
  logind.activate("");
  ASSERT_TRUE(watched.eventuallyTold(std::nullopt, 5));
}

// The watch starts before any logind serves on the bus and reports nobody. Once the fake logind
// appears with an active session, the watch asks it and reports alice without being restarted.
TEST(LogindConsoleUserWatch, LogindComingLaterIsAskedThen) {
  norv::test::PrivateDBus bus;
  LogindConsoleUserWatch watch(bus.connect("daemon"));
  Watched watched;
  ASSERT_TRUE(watch.start([&](const std::optional<std::string>& name) { watched.told.push_back(name); }));
  ASSERT_TRUE(watched.eventuallyTold(std::nullopt, 1));

  norv::test::FakeLogind logind;
  logind.addSession("1", "alice");
  logind.activate("1");
  ASSERT_TRUE(logind.serveOn(bus.connect("logind")));
  ASSERT_TRUE(watched.eventuallyTold("alice", 2));
}

TEST(LogindConsoleUserWatch, WithoutASystemBusThereIsNothingToFollow) {
  // A connection looked up by a name that was never connected stands in for a missing system bus,
  // and start returns false.
  LogindConsoleUserWatch watch(QDBusConnection(QStringLiteral("norv-no-system-bus")));
  EXPECT_FALSE(watch.start([](const std::optional<std::string>&) {}));
}

// Only names listed on uncommented lines count, and text after # is a comment, so b.example and
// c.example stay unresolved. blocked.example maps only to the all-zero IPv4 and IPv6 addresses and
// is left out of the result. a.example collects its IPv4 and IPv6 addresses in file order, and its
// repeated line adds no duplicate.
TEST(RootHostsResolver, ResolvesFromTheRootsHostsFileOnly) {
  const fs::path hosts = norv::test::makeTempDir("etc") / "hosts";
  std::ofstream(hosts) << "127.0.0.1 localhost\n"
                          "192.0.2.7 a.example www.a.example # comment b.example\n"
                          "2001:db8::7 a.example\n"
                          "# 192.0.2.9 c.example\n"
                          "0.0.0.0\tblocked.example\n"
                          "::\tblocked.example\n"
                          "192.0.2.7 a.example\n";
  RootHostsResolver resolver(hosts);
  const auto result = resolver.resolve({"a.example", "www.a.example", "b.example", "c.example", "blocked.example"},
                                       std::chrono::milliseconds(1));
  EXPECT_EQ(result, (std::map<std::string, std::vector<std::string>>{{"a.example", {"192.0.2.7", "2001:db8::7"}},
                                                                     {"www.a.example", {"192.0.2.7"}}}));
  // A missing hosts file gives an empty map rather than an error.
  EXPECT_TRUE(RootHostsResolver(hosts.parent_path() / "missing").resolve({"a.example"}, {}).empty());
}
