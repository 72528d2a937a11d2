// A cleared cache leaves the browsers' reach in one rename, into a folder of Norv's own in the
// user's cache, and is removed from there later: with the home owner's rights, never through a
// link, and what a stop left is removed at the next start.
#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include "linux/BrowserCacheClearing.h"
#include "linux/DnsFlushSteps.h"
#include "tests/linux/TestLog.h"
#include "tests/support/Eventually.h"
#include "tests/support/TestEnvironment.h"

using namespace norv::linux;
namespace fs = std::filesystem;
using norv::test::writeFile;

namespace {

const std::vector<std::string> kFolders{".cache/chromium/Default", ".cache/mozilla/firefox"};
constexpr uid_t kAlice = 4711;

std::size_t entriesBelow(const fs::path& folder) {
  std::error_code ec;
  std::size_t count = 0;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) ++count;
  return count;
}

// A home of alice's with a cache of `folders` folders of two files each in each browser folder.
fs::path homeWithCaches(int folders) {
  const auto home = norv::test::makeTempDir("cache-home");
  for (const auto& relative : kFolders)
    for (int i = 0; i < folders; ++i) {
      writeFile(home / relative / ("f" + std::to_string(i)) / "a", "x");
      writeFile(home / relative / ("f" + std::to_string(i)) / "b", "x");
    }
  for (auto it = fs::recursive_directory_iterator(home); it != fs::recursive_directory_iterator(); ++it)
    EXPECT_EQ(::lchown(it->path().c_str(), kAlice, kAlice), 0);
  EXPECT_EQ(::chown(home.c_str(), kAlice, kAlice), 0);
  return home;
}

}  // namespace

// The move takes each cache whole, at once; the removal after it goes a step at a time, stops
// when told, and goes on from what is left.
TEST(BrowserCacheClearing, ACacheLeavesTheBrowsersReachWholeInOneRenameAndIsRemovedStepByStepLater) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the home another owner";
  const auto home = homeWithCaches(50);
  const auto waiting = home / kClearedCachesFolder;
  norv::test::TestLog log;

  EXPECT_TRUE(moveBrowserCachesAside(home, kFolders, log.sink()).empty());
  for (const auto& relative : kFolders) EXPECT_FALSE(fs::exists(home / relative)) << relative;
  EXPECT_TRUE(fs::exists(home / ".cache/chromium")) << "only the cache folder itself goes";
  EXPECT_EQ(entriesBelow(waiting), 2u * (1 + 50 * 3)) << "both caches whole, waiting";
  struct stat st {};
  ASSERT_EQ(::lstat(waiting.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kAlice) << "made with the owner's rights";
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_TRUE(clearedCachesWait(home));

  // Told to stop after the first step: the rest waits.
  int steps = 0;
  EXPECT_FALSE(removeClearedCaches(
      home, log.sink(), [&] { return ++steps < 1; }, 20));
  const auto left = entriesBelow(waiting);
  EXPECT_GT(left, 0u);
  EXPECT_LT(left, 2u * (1 + 50 * 3));
  // Then to the end, a step at a time, and the waiting folder goes too.
  EXPECT_TRUE(removeClearedCaches(
      home, log.sink(), [&] { return ++steps > 0; }, 20));
  EXPECT_GT(steps, 10);
  EXPECT_FALSE(fs::exists(waiting));
  EXPECT_FALSE(clearedCachesWait(home));
  EXPECT_TRUE(fs::exists(home / ".cache"));
}

// A link where a cache or the waiting folder should be is never followed: what it points to stays.
TEST(BrowserCacheClearing, NeverFollowsALinkAndClearsWhereItIsWhatCannotBeMovedAside) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the home another owner";
  struct Case {
    const char* name;
    fs::path link;  // relative to the home, made to point at an outside folder
    std::vector<std::string> clearedInPlace;
  };
  const std::vector<Case> cases = {
      {"a cache is a link", ".cache/mozilla/firefox", {}},
      {"the waiting folder is a link", kClearedCachesFolder, kFolders},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto home = homeWithCaches(2);
    const auto outside = norv::test::makeTempDir("outside");
    writeFile(outside / "precious", "x");
    fs::remove_all(home / c.link);
    fs::create_directories((home / c.link).parent_path());
    fs::create_directory_symlink(outside, home / c.link);
    norv::test::TestLog log;

    EXPECT_EQ(moveBrowserCachesAside(home, kFolders, log.sink()), c.clearedInPlace);
    EXPECT_TRUE(removeClearedCaches(home, log.sink(), [] { return true; }));
    EXPECT_TRUE(fs::exists(outside / "precious"));
    EXPECT_EQ(fs::exists(home / kFolders[0]), !c.clearedInPlace.empty()) << "the other cache is moved all the same";
  }
}

// A stop leaves what waits; the next start removes it without being asked, and leaves the
// browsers' caches as they are until it is.
TEST(BrowserCacheClearing, WhatAStopLeftWaitingIsRemovedAtTheNextStart) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the home another owner";
  const auto home = homeWithCaches(30);
  norv::test::TestLog log;
  ASSERT_TRUE(moveBrowserCachesAside(home, {kFolders[0]}, log.sink()).empty());
  writeFile(home / kFolders[0] / "new", "x");  // the browser's new cache
  for (const auto& made : {home / kFolders[0], home / kFolders[0] / "new"})
    ASSERT_EQ(::chown(made.c_str(), kAlice, kAlice), 0);
  ASSERT_TRUE(clearedCachesWait(home));

  BrowserCacheClearing next(home, kFolders, log.sink(), std::chrono::milliseconds(0));
  EXPECT_TRUE(norv::test::eventually([&] { return next.roundsEnded() == 1; }));
  EXPECT_FALSE(clearedCachesWait(home));
  EXPECT_TRUE(fs::exists(home / kFolders[0] / "new"));
  EXPECT_EQ(entriesBelow(home / kFolders[1]), 30u * 3);

  // Asked: both caches go.
  next.request();
  EXPECT_TRUE(norv::test::eventually([&] { return next.roundsEnded() == 2; }));
  for (const auto& relative : kFolders) EXPECT_FALSE(fs::exists(home / relative)) << relative;
  EXPECT_FALSE(fs::exists(home / kClearedCachesFolder));
  EXPECT_EQ(::setfsuid(static_cast<uid_t>(-1)), 0) << "root's file-system id is back";
}
