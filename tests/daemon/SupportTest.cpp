/*
 * Exercises four daemon support pieces: SerialWorker's single-thread task queue, raising the
 * open-file limit, RootPaths mapping between paths inside a root and on the host, and
 * readSmallFile's bounded read of regular files. The SerialWorker tests share one pattern. They
 * post tasks that capture local state by reference, then call waitUntilIdle or poll with
 * eventually before reading that state, because the tasks run on the worker's own thread. Stopping
 * is checked from inside a task, around a busy task, and through the destructor of a queued task's
 * captured state. The ProcessLimits test lowers the soft limit and puts the saved limits back at
 * the end.
 */
#include "daemon/support/ProcessLimits.h"
#include "daemon/support/RootPaths.h"
#include "daemon/support/SerialWorker.h"
#include "daemon/support/SmallFile.h"

#include "tests/support/Eventually.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using norv::daemon::RootPaths;
using norv::daemon::SerialWorker;

// Each task bumps a shared counter on entry and checks it was zero, so any overlap with another
// task sets the flag. The order vector is pushed without a lock because tasks are expected never
// to run at once.
TEST(SerialWorker, RunsTasksOneAtATimeInPostedOrder) {
  norv::core::SystemClock clock;
  SerialWorker worker(clock);
  std::vector<int> order;
  std::atomic<int> running{0};
  std::atomic<bool> overlapped{false};
  for (int i = 0; i < 200; ++i) {
    worker.post([&, i] {
      if (running.fetch_add(1) != 0) overlapped = true;
      order.push_back(i);
      running.fetch_sub(1);
    });
  }
  // The reads below assume waitUntilIdle returned after all 200 queued tasks ran, so order needs
  // no lock here.
  worker.waitUntilIdle();
  EXPECT_FALSE(overlapped);
  ASSERT_EQ(order.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(order[i], i);
}

// Posting order is late (60ms), then early (20ms), then now. The expected now, early, late shows
// that immediate tasks run before delayed ones, and that delayed ones sort by deadline rather than
// by posting order.
TEST(SerialWorker, DelayedTasksRunInDeadlineOrderAfterWhatIsDue) {
  norv::core::SystemClock clock;
  SerialWorker worker(clock);
  std::mutex m;
  std::vector<std::string> order;
  // Guarded by a mutex because the worker thread writes order and the test thread reads it.
  auto note = [&](std::string s) {
    std::lock_guard lock(m);
    order.push_back(std::move(s));
  };
  std::atomic<bool> done{false};
  worker.postAfter(60ms, [&] {
    note("late");
    done = true;
  });
  worker.postAfter(20ms, [&] { note("early"); });
  worker.post([&] { note("now"); });
  // The worker's own thread runs them, on the machine's clock.
  EXPECT_TRUE(norv::test::eventually([&] { return done.load(); }));
  worker.waitUntilIdle();
  EXPECT_EQ(order, (std::vector<std::string>{"now", "early", "late"}));
}

TEST(SerialWorker, AThrowingTaskIsReportedAndTheNextOneStillRuns) {
  std::vector<std::string> failures;
  norv::core::SystemClock clock;
  // The second constructor argument receives the what() text of a task that throws. The expected
  // "boom" is the message of the runtime_error thrown below.
  SerialWorker worker(clock, [&](const std::string& what) { failures.push_back(what); });
  bool ran = false;
  worker.post([] { throw std::runtime_error("boom"); });
  worker.post([&] { ran = true; });
  worker.waitUntilIdle();
  EXPECT_TRUE(ran);
  EXPECT_EQ(failures, std::vector<std::string>{"boom"});
}

// The expected total is 1. The first task's ++ran counts. The stop drops the +10 and +100 tasks
// queued behind it. The +1000 task posted after stopping never runs before the worker is destroyed
// at the closing brace.
TEST(SerialWorker, StopLetsTheRunningTaskFinishAndDropsTheRest) {
  std::atomic<int> ran{0};
  {
    norv::core::SystemClock clock;
    SerialWorker worker(clock);
    worker.post([&] {
      worker.stop();  // from inside a task: the queue is dropped, this task completes
      ++ran;
    });
    worker.post([&] { ran += 10; });
    worker.postAfter(0ms, [&] { ran += 100; });
    // A stopped worker's waitUntilIdle has to return even though the dropped tasks never ran;
    // otherwise this test would hang.
    worker.waitUntilIdle();
    worker.post([&] { ran += 1000; });
  }
  EXPECT_EQ(ran, 1);
}

// The first task spins until release is set, so the worker is busy when stopUnlessBusy is called.
// The queued ++ran tasks show whether anything behind it still runs.
TEST(SerialWorker, StopUnlessBusyLeavesARunningTaskAloneAndSaysSo) {
  std::atomic<bool> release{false};
  std::atomic<bool> started{false};
  std::atomic<int> ran{0};
  norv::core::SystemClock clock;
  SerialWorker worker(clock);
  worker.post([&] {
    started = true;
    while (!release) std::this_thread::yield();
  });
  worker.post([&] { ++ran; });
  while (!started) std::this_thread::yield();
  EXPECT_FALSE(worker.stopUnlessBusy());  // returns at once, the task still running
  worker.post([&] { ++ran; });
  release = true;
  // Setting release first lets the spinning task end so stop can return. ran stays 0 because
  // neither increment posted around the busy task ran.
  worker.stop();
  EXPECT_EQ(ran, 0);

  // A second worker that is idle: once its only task has finished, stopUnlessBusy stops it and
  // reports true.
  SerialWorker idle(clock);
  idle.post([&] { ++ran; });
  idle.waitUntilIdle();
  EXPECT_TRUE(idle.stopUnlessBusy());
  EXPECT_EQ(ran, 1);
}

// The busy task ends only when release is set, and release is set from the destructor of a queued
// task's captured state. That destructor runs when the stop drops the queue, so the grace period
// is what lets the running task finish.
TEST(SerialWorker, StopUnlessBusyWaitsOutItsGraceForTheRunningTask) {
  std::atomic<bool> release{false};
  std::atomic<bool> started{false};
  std::atomic<int> ran{0};
  norv::core::SystemClock clock;
  SerialWorker worker(clock);
  worker.post([&] {
    started = true;
    while (!release) std::this_thread::yield();
    ++ran;
  });
  while (!started) std::this_thread::yield();
  // A queued task the stop drops: what it holds posts again (refused, and not
  // under the worker's lock) and lets the running task end within the grace.
  struct OnDrop {
    std::function<void()> run;
    ~OnDrop() { run(); }
  };
  auto onDrop = std::make_shared<OnDrop>();
  onDrop->run = [&] {
    worker.post([&] { ran += 10; });
    release = true;
  };
  // The shared_ptr is moved into the task, so the queued task is its only owner, and OnDrop's
  // destructor runs when the stop destroys that task without running it.
  worker.post([held = std::move(onDrop), &ran] { ran += 100; });
  // The expected total is 1. The released task's ++ran counts. The dropped +100 task never ran,
  // and the +10 posted from the destructor is refused. The one-minute grace covers the time the
  // released task needs to finish.
  EXPECT_TRUE(worker.stopUnlessBusy(std::chrono::minutes(1)));
  EXPECT_EQ(ran, 1);
}

// Sets the soft limit to 64, below the saved hard limit, then expects raiseOpenFileLimit to return
// the hard limit and make it the new soft limit. The test skips when the hard limit is 64 or less,
// because the soft limit could not be lowered meaningfully.
TEST(ProcessLimits, TheOpenFileLimitIsRaisedToTheHardLimit) {
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  if (saved.rlim_max <= 64) GTEST_SKIP() << "hard limit too low to lower the soft one";
  rlimit low = saved;
  low.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  EXPECT_EQ(norv::daemon::raiseOpenFileLimit(), saved.rlim_max);
  // The saved limits are restored after the check, so later tests see the original soft limit.
  rlimit now{};
  ::getrlimit(RLIMIT_NOFILE, &now);
  EXPECT_EQ(now.rlim_cur, saved.rlim_max);
  ::setrlimit(RLIMIT_NOFILE, &saved);
}

// Each case joins the root with the path after a lexical normalisation that cannot climb above the
// root. For root /tmp/r, /home/a/../../etc/shadow collapses to /etc/shadow and /../../etc/passwd
// to /etc/passwd, and both land under /tmp/r. A trailing slash on the root and a path without a
// leading slash give the same joined result.
TEST(RootPaths, ResolvesEveryAbsolutePathUnderTheRoot) {
  struct Case {
    const char* root;
    const char* path;
    const char* resolved;
  } cases[] = {
      {"/", "/etc/hosts", "/etc/hosts"},
      {"/tmp/r", "/etc/hosts", "/tmp/r/etc/hosts"},
      {"/tmp/r/", "/etc/hosts", "/tmp/r/etc/hosts"},
      {"/tmp/r", "/", "/tmp/r/"},
      {"/tmp/r", "/../../etc/passwd", "/tmp/r/etc/passwd"},
      {"/tmp/r", "/home/a/../../etc/shadow", "/tmp/r/etc/shadow"},
      {"/tmp/r", "run/x.sock", "/tmp/r/run/x.sock"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RootPaths(c.root).resolve(c.path), fs::path(c.resolved)) << c.root << " " << c.path;
  }
  // A root that is not absolute is rejected at construction with invalid_argument.
  EXPECT_THROW(RootPaths("relative"), std::invalid_argument);
}

// unresolve is the inverse. It strips the root by whole path components, so /tmp/rx/y is not
// inside /tmp/r even though the string starts with it. The root itself maps to /, and with root /
// a path comes back unchanged.
TEST(RootPaths, UnresolveGivesThePathInsideTheRootOrNothing) {
  const RootPaths root("/tmp/r");
  EXPECT_EQ(root.unresolve("/tmp/r/usr/bin/x"), fs::path("/usr/bin/x"));
  EXPECT_EQ(root.unresolve("/tmp/r"), fs::path("/"));
  EXPECT_EQ(root.unresolve("/tmp/other/x"), std::nullopt);
  EXPECT_EQ(root.unresolve("/tmp/rx/y"), std::nullopt);
  EXPECT_EQ(RootPaths("/").unresolve("/usr/bin/x"), fs::path("/usr/bin/x"));
}

// The directory holds a 10-byte regular file, a symlink to it, a FIFO and a folder. A limit of 4
// gives the first four bytes. Symlinks are followed by default and refused when the third argument
// is false. A FIFO, a directory or a missing path yields nullopt.
TEST(SmallFile, ReadsOnlyRegularFilesAndCutsAtTheLimit) {
  const fs::path dir = norv::test::makeTempDir("small");
  std::ofstream(dir / "plain") << "0123456789";
  fs::create_symlink(dir / "plain", dir / "link");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_directory(dir / "folder");

  EXPECT_EQ(norv::daemon::readSmallFile(dir / "plain", 100), "0123456789");
  EXPECT_EQ(norv::daemon::readSmallFile(dir / "plain", 4), "0123");
  EXPECT_EQ(norv::daemon::readSmallFile(dir / "link", 100), "0123456789");
  EXPECT_EQ(norv::daemon::readSmallFile(dir / "link", 100, false), std::nullopt);
  EXPECT_EQ(norv::daemon::readSmallFile(dir / "fifo", 100), std::nullopt);  // must not hang
  EXPECT_EQ(norv::daemon::readSmallFile(dir / "folder", 100), std::nullopt);
  EXPECT_EQ(norv::daemon::readSmallFile(dir / "missing", 100), std::nullopt);
}

TEST(SmallFile, NeverOpensWhatIsNotARegularFile) {
  // As root the daemon reads files a user can point anywhere (a desktop entry
  // in their home, a file inside their process's root); opening a device can
  // act on it, so only a regular file may ever be opened. A FIFO shows it:
  // inotify sees every real open of it.
  const fs::path dir = norv::test::makeTempDir("small-open");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  // The symlink gives the FIFO an ordinary-looking file name, so the check has to look at what the
  // link points to, not at its name.
  fs::create_symlink(dir / "fifo", dir / "entry.desktop");
  // Nonblocking, so the final read returns an error at once when no event is queued instead of
  // waiting.
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, (dir / "fifo").c_str(), IN_OPEN), 0);

  EXPECT_EQ(norv::daemon::readSmallFile(dir / "entry.desktop", 100), std::nullopt);
  EXPECT_EQ(norv::daemon::readSmallFile(dir / "fifo", 100), std::nullopt);
  EXPECT_EQ(norv::daemon::readSmallFile(dir / "entry.desktop", 100, false), std::nullopt);

  // A negative read result means no IN_OPEN event was queued, which shows that none of the three
  // calls opened the FIFO through either path.
  alignas(inotify_event) char events[4096];
  EXPECT_LT(::read(watch, events, sizeof events), 0) << "the FIFO was opened";
  ::close(watch);
}
