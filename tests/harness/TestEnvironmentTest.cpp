#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/TestEnvironment.h"

namespace fs = std::filesystem;

// Every test process must run in a HOME of its own, so no test can read or
// overwrite the real user's settings.
TEST(TestEnvironment, HomeAndXdgFoldersAreTemporary) {
  const fs::path home = norv::test::homeDir();
  ASSERT_FALSE(home.empty());
  EXPECT_EQ(std::string(std::getenv("HOME")), home.string());
  EXPECT_EQ(home.parent_path(), fs::temp_directory_path());
  for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    const char* value = std::getenv(var);
    ASSERT_NE(value, nullptr) << var;
    EXPECT_EQ(std::string(value).rfind(home.string(), 0), 0u) << var << "=" << value;
  }
}

TEST(TestEnvironment, TempDirsAreFreshAndDistinct) {
  const fs::path a = norv::test::makeTempDir("x");
  const fs::path b = norv::test::makeTempDir("x");
  EXPECT_NE(a, b);
  EXPECT_TRUE(fs::is_empty(a));
  EXPECT_TRUE(fs::is_empty(b));
}
