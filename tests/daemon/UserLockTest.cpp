// The daemon's main thread answers the app's pings; it must never wait on a lock
// that a process of the console user holds. (Held for ever, it once cost two
// seconds at every switch to that user.)
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <future>

#include "core/fs/FileDescriptor.h"
#include "core/time/ManualClock.h"
#include "daemon/ConsoleUserDaemon.h"
#include "daemon/support/SerialWorker.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeCommandRunner.h"
#include "tests/support/TestEnvironment.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(ConsoleUserDaemon, IsBuiltAndTakenDownWhileTheUserHoldsTheirLock) {
  const auto root = norv::test::makeTempDir("lock-root");
  norv::test::writeFile(root / "etc/hosts", "127.0.0.1\tlocalhost\n");
  const fs::path home = root / "home/alice";
  const fs::path folder = home / ".config/group.com.brindlelabs.norv";
  norv::test::writeFile(folder / ".defaults.json.lock", "");
  norv::test::writeFile(folder / ".defaults.json.tmp-abcdefgh", "partial");
  const norv::daemon::ConsoleUserFiles files{{"alice", ::geteuid(), ::getegid(), "/home/alice"},
                                             home,
                                             home / ".local/share/com.brindlelabs.norv/.settings.json",
                                             folder / "defaults.json"};
  const norv::core::FileDescriptor lock(::open((folder / ".defaults.json.lock").c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_EQ(::flock(lock.get(), LOCK_EX), 0);

  // Its time never moves on: a wait for the lock on this thread would never end.
  norv::core::ManualClock clock;
  norv::test::FakeCommandRunner commands;
  norv::daemon::SerialWorker worker(clock);
  auto building = std::async(std::launch::async, [&] {
    return std::make_unique<norv::daemon::ConsoleUserDaemon>(norv::daemon::RootPaths(root.string()), files, commands,
                                                             clock, worker);
  });
  const bool built = norv::test::eventually([&] { return building.wait_for(0s) == std::future_status::ready; }, 20s);
  if (!built) ::flock(lock.get(), LOCK_UN);  // lets the stuck thread end
  ASSERT_TRUE(built) << "the user's lock held up the main thread";
  auto daemon = building.get();

  // Taken down while its worker still waits for the lock: it gives up at once.
  auto down = std::async(std::launch::async, [&] { daemon.reset(); });
  const bool ended = norv::test::eventually([&] { return down.wait_for(0s) == std::future_status::ready; }, 20s);
  if (!ended) ::flock(lock.get(), LOCK_UN);
  EXPECT_TRUE(ended) << "taking it down waited for the user's lock";
  worker.stop();
  EXPECT_TRUE(fs::exists(folder / ".defaults.json.tmp-abcdefgh")) << "nothing was removed without the lock";
}
