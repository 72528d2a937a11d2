/*
 * Tests the macOS DNS cache flusher with a fake command runner and a temporary home. The flusher
 * runs three commands in a fixed order, then deletes browser cache folders under the home, logging
 * each step. A failing helper kill is only logged, while a failing responder restart throws
 * DNSCacheFlushError and leaves the cache folders untouched.
 */
#include <gtest/gtest.h>

#include "platform/macos/DNSCacheFlusher.h"
#include "tests/platform/TestLog.h"
#include "tests/support/FakeCommandRunner.h"
#include "tests/support/TestEnvironment.h"

using namespace norv::platform;
namespace fs = std::filesystem;

using norv::test::writeFile;

TEST(MacDNSCacheFlusher, RunsTheThreeCommandsThenClearsTheBrowserFolders) {
  auto home = norv::test::makeTempDir("home");
  writeFile(home / "Library/Caches/Google/Chrome/Default/Cache/data_0", "x");
  writeFile(home / "Library/Caches/com.apple.Safari/Cache.db", "x");
  norv::test::FakeCommandRunner runner;
  // Exit code 1 with that error output; the flush still goes on and logs it as expected.
  runner.on("/usr/bin/killall mDNSResponderHelper", CommandResult{1, "", "No matching processes", false});
  norv::test::TestLog log;
  macos::DNSCacheFlusher flusher(runner, log.sink(), home);
  flusher.flush();
  EXPECT_EQ(runner.lines(),
            (std::vector<std::string>{"/usr/bin/dscacheutil -flushcache", "/usr/bin/killall -HUP mDNSResponder",
                                      "/usr/bin/killall mDNSResponderHelper"}));
  // The profile folder itself is removed while its parent stays.
  EXPECT_FALSE(fs::exists(home / "Library/Caches/Google/Chrome/Default"));
  EXPECT_FALSE(fs::exists(home / "Library/Caches/com.apple.Safari"));
  EXPECT_TRUE(fs::exists(home / "Library/Caches/Google/Chrome"));
  EXPECT_TRUE(log.contains("mDNSResponderHelper not found (this is expected if not running)"));
  EXPECT_TRUE(log.contains("Cleared cache at: Library/Caches/Google/Chrome/Default"));
  // A cache folder that was never created is reported as not cleared, without ending the flush.
  EXPECT_TRUE(log.contains("Could not clear cache at Library/Caches/Firefox/Profiles: "));
  EXPECT_TRUE(log.contains("DNS cache flush completed successfully"));
}

TEST(MacDNSCacheFlusher, AFailingResponderRestartEndsTheFlush) {
  auto home = norv::test::makeTempDir("home");
  writeFile(home / "Library/Caches/com.apple.Safari/Cache.db", "x");
  norv::test::FakeCommandRunner runner;
  // Matches the restart command by this prefix; with code 1 the message reads "failed (1)", then
  // the full command and the error output.
  runner.on("/usr/bin/killall -HUP", CommandResult{1, "", "No matching processes", false});
  macos::DNSCacheFlusher flusher(runner, {}, home);
  try {
    flusher.flush();
    ADD_FAILURE() << "no failure";
  } catch (const DNSCacheFlushError& e) {
    EXPECT_STREQ(e.what(), "DNS flush command failed (1): /usr/bin/killall -HUP mDNSResponder\nNo matching processes");
  }
  // Only the first two commands ran, and the cache file still exists, so folder clearing comes
  // after the commands.
  EXPECT_EQ(runner.lines().size(), 2u);
  EXPECT_TRUE(fs::exists(home / "Library/Caches/com.apple.Safari/Cache.db"));
}
