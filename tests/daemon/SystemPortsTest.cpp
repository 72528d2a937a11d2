#include "daemon/ConsoleUser.h"
#include "daemon/Finder.h"
#include "daemon/RootHostsResolver.h"
#include "daemon/support/SignalWatcher.h"

#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <pthread.h>
#include <csignal>
#include <fstream>

namespace fs = std::filesystem;
using namespace norv::daemon;

TEST(ConsoleUser, UsersAreLookedUpInTheRootsPasswdFile) {
  const fs::path passwd = norv::test::makeTempDir("etc") / "passwd";
  std::ofstream(passwd) << "root:x:0:0:root:/root:/bin/bash\n"
                           "alice:x:1000:1001:Alice,,,:/home/alice:/bin/bash\n"
                           "bob:x:1002:1002::/srv/bob:/bin/sh\n";
  const auto alice = lookUpUser("alice", passwd);
  ASSERT_TRUE(alice);
  EXPECT_EQ(alice->name, "alice");
  EXPECT_EQ(alice->uid, 1000u);
  EXPECT_EQ(alice->gid, 1001u);
  EXPECT_EQ(alice->home, fs::path("/home/alice"));
  EXPECT_EQ(lookUpUser("bob", passwd)->home, fs::path("/srv/bob"));
  EXPECT_FALSE(lookUpUser("carol", passwd));
  EXPECT_FALSE(lookUpUser("", passwd));
  EXPECT_FALSE(lookUpUser("alice", passwd.parent_path() / "missing"));
  // The system's own database knows root.
  EXPECT_EQ(lookUpUser("root", std::nullopt)->uid, 0u);
}

TEST(SignalWatcher, BlockedSignalsReachTheEventLoop) {
  blockSignals({SIGUSR1, SIGUSR2});
  std::vector<int> received;
  SignalWatcher watcher({SIGUSR1, SIGUSR2}, [&](int signal) {
    received.push_back(signal);
    if (received.size() == 2) QCoreApplication::quit();
  });
  ASSERT_TRUE(watcher.isValid());
  // Aimed at this thread: other threads of the test process may not block them.
  pthread_kill(pthread_self(), SIGUSR2);
  pthread_kill(pthread_self(), SIGUSR1);
  QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // bounded
  EXPECT_EQ(QCoreApplication::exec(), 0);
  std::sort(received.begin(), received.end());
  EXPECT_EQ(received, (std::vector<int>{SIGUSR1, SIGUSR2}));
}

namespace {
struct FixedLookup final : IConsoleUserLookup {
  std::optional<std::string> name;
  int asked = 0;
  std::optional<std::string> consoleUserName() override {
    ++asked;
    return name;
  }
};
}  // namespace

TEST(Finder, FindsTheConsoleUsersSettingsUnderTheRoot) {
  const fs::path root = norv::test::makeTempDir("root");
  fs::create_directories(root / "etc");
  std::ofstream(root / "etc/passwd") << "alice:x:1000:1000::/home/alice:/bin/sh\n"
                                        "bob:x:1001:1001::/home/bob:/bin/sh\n"
                                        "nohome:x:1002:1002:::/bin/sh\n";
  const fs::path settings = root / "home/alice/.local/share/com.brindlelabs.norv/.settings.json";
  fs::create_directories(settings.parent_path());
  std::ofstream(settings) << "{}";

  FixedLookup lookup;
  lookup.name = "alice";
  const auto files = Finder(RootPaths(root.string()), lookup, std::nullopt).settingsFileURL();
  EXPECT_EQ(files.user.uid, 1000u);
  EXPECT_EQ(files.home, root / "home/alice");
  EXPECT_EQ(files.settingsFile, settings);
  EXPECT_EQ(files.defaultsFile, root / "home/alice/.config/group.com.brindlelabs.norv/defaults.json");

  struct Case {
    const char* name;
    std::optional<std::string> lookedUp;
    std::optional<std::string> given;
    FinderError error;
  } cases[] = {
      {"nobody at the console", std::nullopt, std::nullopt, FinderError::noConsoleUser},
      {"unknown user", "carol", std::nullopt, FinderError::noConsoleUser},
      {"user without a home", "nohome", std::nullopt, FinderError::noConsoleUser},
      {"no settings file", "bob", std::nullopt, FinderError::notFound},
      {"given user wins over the lookup", "alice", "bob", FinderError::notFound},
  };
  for (const auto& c : cases) {
    lookup.name = c.lookedUp;
    try {
      Finder(RootPaths(root.string()), lookup, c.given).settingsFileURL();
      ADD_FAILURE() << c.name;
    } catch (const FinderException& e) {
      EXPECT_EQ(e.error(), c.error) << c.name;
    }
  }
  lookup.asked = 0;
  EXPECT_THROW(Finder(RootPaths(root.string()), lookup, "bob").settingsFileURL(), FinderException);
  EXPECT_EQ(lookup.asked, 0);  // --console-user skips the lookup
}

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
  EXPECT_TRUE(RootHostsResolver(hosts.parent_path() / "missing").resolve({"a.example"}, {}).empty());
}
