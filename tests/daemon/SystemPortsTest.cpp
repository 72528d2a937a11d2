#include "daemon/ConsoleUser.h"
#include "daemon/support/SignalWatcher.h"

#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <pthread.h>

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
