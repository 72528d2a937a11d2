// Clearing browser caches in a user's home, as the root daemon does at every
// block start: any depth without recursion, a bounded amount of work, and only
// what the home's owner could remove themselves.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

#include "core/fs/FileDescriptor.h"
#include "linux/DnsFlushSteps.h"
#include "tests/linux/TestLog.h"
#include "tests/support/TestEnvironment.h"

using namespace norv::linux;
namespace fs = std::filesystem;
using norv::test::writeFile;

namespace {

const fs::path kCache = ".cache/chromium/Default";

// A chain of `depth` folders named "d" below `top`, with a file at the bottom;
// built by descriptor, as no path could name the bottom.
void nest(const fs::path& top, int depth, uid_t owner = ::geteuid(), gid_t group = ::getegid()) {
  norv::core::FileDescriptor dir(::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(dir);
  for (int i = 0; i < depth; ++i) {
    ASSERT_EQ(::mkdirat(dir.get(), "d", 0700), 0) << i;
    norv::core::FileDescriptor next(::openat(dir.get(), "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(next);
    if (owner != ::geteuid()) {
      ASSERT_EQ(::fchown(next.get(), owner, group), 0);
    }
    dir = std::move(next);
  }
  norv::core::FileDescriptor file(::openat(dir.get(), "entry", O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
  ASSERT_TRUE(file);
  if (owner != ::geteuid()) {
    ASSERT_EQ(::fchown(file.get(), owner, group), 0);
  }
}

// Runs `work` on a thread with a small stack: a removal that recursed once per
// level would overflow it within a few thousand levels.
void onSmallStack(const std::function<void()>& work) {
  pthread_attr_t attributes;
  ::pthread_attr_init(&attributes);
  ::pthread_attr_setstacksize(&attributes, 128 * 1024);
  pthread_t thread;
  auto run = [](void* argument) -> void* {
    (*static_cast<const std::function<void()>*>(argument))();
    return nullptr;
  };
  ASSERT_EQ(::pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
  ::pthread_join(thread, nullptr);
  ::pthread_attr_destroy(&attributes);
}

}  // namespace

// Sixty thousand nested folders under a cache overflowed the daemon's stack once;
// four thousand do it on this small stack.
TEST(CacheRemoval, RemovesAnyDepthOnASmallStackWithoutRecursion) {
  const auto home = norv::test::makeTempDir("deep-cache");
  fs::create_directories(home / kCache);
  nest(home / kCache, 4000);
  TreeRemoval result;
  onSmallStack([&] { result = removeTreeNoFollow(home, kCache); });
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(result.failed, 0u);
  EXPECT_EQ(result.removed, 4002u);  // the folders, the file and the cache folder itself
  EXPECT_FALSE(fs::exists(home / kCache));
  EXPECT_TRUE(fs::exists(home / ".cache/chromium"));
}

TEST(CacheRemoval, StopsAtItsLimitAndLeavesTheRest) {
  const auto home = norv::test::makeTempDir("wide-cache");
  for (int i = 0; i < 50; ++i) writeFile(home / kCache / ("f" + std::to_string(i)), "x");
  nest(home / kCache, 30);
  const auto result = removeTreeNoFollow(home, kCache, 20);
  EXPECT_FALSE(result.finished);
  EXPECT_LE(result.removed, 20u);
  EXPECT_TRUE(fs::exists(home / kCache));
  // Another flush goes on where this one stopped.
  EXPECT_TRUE(removeTreeNoFollow(home, kCache).finished);
  EXPECT_FALSE(fs::exists(home / kCache));
}

// A cancel (a newer block change, the console user leaving) stops the removal
// at its next entry: what is left stays for the next one.
TEST(CacheRemoval, ACancelStopsAtTheNextEntryAndLeavesTheRest) {
  const auto home = norv::test::makeTempDir("cancelled-cache");
  for (int i = 0; i < 20; ++i) writeFile(home / kCache / ("d" + std::to_string(i)) / "data_0", "x");
  std::atomic<bool> cancel{true};
  auto result = removeTreeNoFollow(home, kCache, 200000, &cancel);
  EXPECT_TRUE(result.cancelled);
  EXPECT_FALSE(result.finished);
  EXPECT_EQ(result.removed, 0u);
  EXPECT_TRUE(fs::exists(home / kCache / "d7/data_0"));
  cancel = false;
  result = removeTreeNoFollow(home, kCache, 200000, &cancel);
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(result.removed, 41u);
  EXPECT_FALSE(fs::exists(home / kCache));
}

// Root deleting in a user's home would remove what the user could not; the
// clearing runs with the home owner's file-system ids, and gives root's back.
TEST(CacheRemoval, ClearsWithTheRightsOfTheHomesOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the home another owner";
  const uid_t alice = 4711;
  const auto home = norv::test::makeTempDir("owned-home");
  fs::create_directories(home / kCache / "root-only");
  writeFile(home / kCache / "root-only/secret", "x");
  ::chmod((home / kCache / "root-only").c_str(), 0700);
  writeFile(home / kCache / "cached", "x");
  for (const fs::path& path :
       {home, home / ".cache", home / ".cache/chromium", home / kCache, home / kCache / "cached"})
    ASSERT_EQ(::chown(path.c_str(), alice, alice), 0);
  nest(home / kCache, 3, alice, alice);

  norv::test::TestLog log;
  clearBrowserCaches(home, {kCache.string()}, log.sink());
  EXPECT_FALSE(fs::exists(home / kCache / "cached"));
  EXPECT_FALSE(fs::exists(home / kCache / "d"));
  EXPECT_TRUE(fs::exists(home / kCache / "root-only/secret"));
  EXPECT_TRUE(
      log.contains("Cleared 5 entries of the cache at .cache/chromium/Default; left 2 that could not be "
                   "removed."));
  EXPECT_EQ(::setfsuid(static_cast<uid_t>(-1)), 0) << "root's file-system id is back";
  EXPECT_EQ(::setfsgid(static_cast<gid_t>(-1)), 0);
}
