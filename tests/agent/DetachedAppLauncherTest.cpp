/*
 * Checks that launching fails with a non-empty reason, not an empty result, for three inputs: an
 * app file that cannot be executed, a path under a folder that does not exist, and a relative
 * path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "agent/DetachedAppLauncher.h"
#include "tests/support/TestEnvironment.h"

namespace norv::agent {
namespace {

namespace fs = std::filesystem;

// Runs without a QCoreApplication, as the agent does.
TEST(DetachedAppLauncher, ReportsWhyAnAppCouldNotBeStarted) {
  fs::path dir = test::makeTempDir("launch");
  fs::path notExecutable = dir / "Norv";
  std::ofstream(notExecutable) << "#!/bin/sh\n";
  // Owner read and write only, so the file exists and has a shebang but lacks execute permission.
  fs::permissions(notExecutable, fs::perms::owner_read | fs::perms::owner_write);

  DetachedAppLauncher launcher;
  for (const fs::path& app : {notExecutable, dir / "missing" / "Norv", fs::path("relative/Norv")}) {
    auto failure = launcher.launch(app);
    ASSERT_TRUE(failure.has_value()) << app;
    EXPECT_FALSE(failure->empty()) << app;
  }
}

}  // namespace
}  // namespace norv::agent
