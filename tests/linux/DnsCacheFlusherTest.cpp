/*
 * Tests the Linux DNS cache flusher, with its tool and socket paths pointed into a temporary
 * folder and its commands going to the fake runner. It chooses a resolver by which tool is
 * executable and which socket exists. When resolvectl fails, it throws. When a home folder is
 * given, it also clears browser caches there without passing through symbolic links. Each case
 * checks the exact commands the fake recorded, and the log lines that were written.
 */
#include <gtest/gtest.h>

#include "linux/LinuxDnsCacheFlusher.h"
#include "tests/linux/TestLog.h"
#include "tests/support/FakeCommandRunner.h"
#include "tests/support/TestEnvironment.h"

using namespace norv::linux;
using namespace norv::ports;
namespace fs = std::filesystem;

using norv::test::writeFile;

TEST(LinuxDnsCacheFlusher, PicksTheCachingResolverThatRuns) {
  auto root = norv::test::makeTempDir("root");
  LinuxDnsCachePaths paths{root / "resolvectl", root / "resolve.sock", root / "nscd", root / "nscd.sock"};
  // Writes an executable file to stand for an installed tool; only its presence and mode matter,
  // because the fake never runs it.
  auto tool = [](const fs::path& p) {
    writeFile(p, "x");
    fs::permissions(p, fs::perms::owner_all);
  };
  struct Case {
    const char* name;
    bool resolvectl, resolved, nscd, nscdRunning;
    std::vector<std::string> expected;
  } cases[] = {
      {"resolved runs", true, true, true, true, {paths.resolvectl.string() + " flush-caches"}},
      {"resolvectl without resolved, nscd runs", true, false, true, true, {paths.nscd.string() + " -i hosts"}},
      {"nscd installed but not running", false, false, true, false, {}},
      {"nothing", false, false, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All four files are removed on each pass, so no case sees files left over from the one
    // before.
    for (const auto& p : {paths.resolvectl, paths.resolvedSocket, paths.nscd, paths.nscdSocket}) fs::remove(p);
    if (c.resolvectl) tool(paths.resolvectl);
    if (c.resolved) writeFile(paths.resolvedSocket, "x");
    if (c.nscd) tool(paths.nscd);
    if (c.nscdRunning) writeFile(paths.nscdSocket, "x");
    norv::test::FakeCommandRunner runner;
    norv::test::TestLog log;
    LinuxDnsCacheFlusher flusher(runner, log.sink(), std::nullopt, paths);
    EXPECT_NO_THROW(flusher.flush());
    EXPECT_EQ(runner.lines(), c.expected);
    EXPECT_TRUE(log.contains("DNS cache flush completed successfully"));
  }

  tool(paths.resolvectl);
  writeFile(paths.resolvedSocket, "x");
  norv::test::FakeCommandRunner failing;
  // A non-zero exit from resolvectl must turn into DNSCacheFlushError and not be logged and passed
  // over.
  failing.on(paths.resolvectl.string(), CommandResult{1, "", "Failed to flush caches", false});
  LinuxDnsCacheFlusher flusher(failing, {}, std::nullopt, paths);
  EXPECT_THROW(flusher.flush(), DNSCacheFlushError);
}

TEST(LinuxDnsCacheFlusher, ClearsTheConsoleUsersBrowserCachesWithoutFollowingSymlinks) {
  auto home = norv::test::makeTempDir("home");
  auto outside = norv::test::makeTempDir("outside");
  writeFile(outside / "chromium/Default/keep", "x");
  writeFile(outside / "precious", "x");
  writeFile(home / ".cache/google-chrome/Default/Cache/data_1", "x");
  // A link inside a cache folder: deleting the cache must remove the link and not the folder it
  // points to, so "precious" survives.
  fs::create_directory_symlink(outside, home / ".cache/google-chrome/Default/linked");  // link inside a cache
  fs::create_directories(home / ".cache");
  // Here .cache/chromium itself is a link; the flusher must not descend through it, so "keep"
  // survives and the failure is logged.
  fs::create_directory_symlink(outside / "chromium", home / ".cache/chromium");  // link on the way
  writeFile(home / ".cache/mozilla/firefox/abc.default/cache2/entries/1", "x");
  norv::test::FakeCommandRunner runner;
  norv::test::TestLog log;
  LinuxDnsCacheFlusher flusher(
      runner, log.sink(), home,
      LinuxDnsCachePaths{"/nonexistent/resolvectl", "/nonexistent/s", "/nonexistent/nscd", "/nonexistent/s"});
  flusher.flush();
  EXPECT_FALSE(fs::exists(home / ".cache/google-chrome/Default"));
  EXPECT_FALSE(fs::exists(home / ".cache/mozilla/firefox"));
  // Only the firefox folder goes, and the mozilla folder that holds it stays.
  EXPECT_TRUE(fs::exists(home / ".cache/mozilla"));
  EXPECT_TRUE(fs::exists(outside / "precious"));
  EXPECT_TRUE(fs::exists(outside / "chromium/Default/keep"));
  EXPECT_TRUE(log.contains("Could not clear cache at .cache/chromium/Default: "));
}
