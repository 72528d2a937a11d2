/*
 * Tests where the single-instance lock file lives and what it holds. appLockFilePath picks the
 * first absolute folder among the runtime folder, the state home and home/.local/state. The file
 * holds a decimal pid and one newline, which parseAppLockFile reads back strictly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/instance/AppInstanceLock.h"

namespace norv::core {
namespace {

TEST(AppInstanceLock, LivesInTheFirstUsableUserFolder) {
  struct Case {
    const char* runtimeDir;
    const char* stateHome;
    const char* home;
    const char* expected;
  };
  // A relative folder is skipped just like an empty one; with no absolute candidate the result is
  // an empty path.
  const Case cases[] = {
      {"/run/user/1000", "/home/ann/.local/state", "/home/ann", "/run/user/1000/com.brindlelabs.norv.lock"},
      {"", "/home/ann/state", "/home/ann", "/home/ann/state/com.brindlelabs.norv.lock"},
      {"run/user/1000", "", "/home/ann", "/home/ann/.local/state/com.brindlelabs.norv.lock"},  // relative: ignored
      {"", "relative/state", "/home/ann", "/home/ann/.local/state/com.brindlelabs.norv.lock"},
      {"", "", "", ""},
      {"", "", "relative-home", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(appLockFilePath(c.runtimeDir, c.stateHome, c.home), std::filesystem::path(c.expected))
        << "runtime '" << c.runtimeDir << "' state '" << c.stateHome << "' home '" << c.home << "'";
  }
}

TEST(AppInstanceLock, EnvironmentFormFollowsTheRuntimeFolder) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  ASSERT_NE(runtime, nullptr);  // set by the test harness
  EXPECT_EQ(appLockFilePathFromEnvironment(), std::filesystem::path(runtime) / "com.brindlelabs.norv.lock");
}

TEST(AppInstanceLock, ContentIsThePidAndANewline) {
  EXPECT_EQ(formatAppLockFile(4321), "4321\n");
  EXPECT_EQ(parseAppLockFile(formatAppLockFile(4321)), 4321);
  EXPECT_EQ(parseAppLockFile("2147483647"), 2147483647);

  // Rejected: empty or newline-only text, zero, signs, padding, two newlines, non-digits, hex, and
  // anything above 2147483647. The newline is optional, as "2147483647" parses.
  for (const char* bad : {"", "\n", "0\n", "-12\n", "+12\n", " 12\n", "12 \n", "12\n\n", "1x\n", "0x10", "2147483648\n",
                          "99999999999\n"}) {
    EXPECT_EQ(parseAppLockFile(bad), std::nullopt) << "'" << bad << "'";
  }
}

}  // namespace
}  // namespace norv::core
