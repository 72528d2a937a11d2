/*
 * Checks how modelsDirectory chooses between a NORV_MODELS_DIR override, the user's models folder
 * and the package folder. Each case builds its own layout under a fresh temporary directory and
 * writes placeholder model files where the layout lists them. It then sets, empties or unsets the
 * variable before comparing the result. A non-empty case string only switches the override on; the
 * path passed is always the base's "override" folder, which no case creates.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "breaks/vision/OnnxModel.h"
#include "tests/support/TestEnvironment.h"

namespace norv::breaks {
namespace {

namespace fs = std::filesystem;

// The user's folder and the package's, each holding the named model files (none: the folder is absent).
struct Layout {
  std::vector<std::string> inUser;
  std::vector<std::string> inPackage;
};

TEST(ModelsFolderTest, TheOverrideThenTheFirstFolderHoldingAModelElseTheUsersFolder) {
  enum class Want { override, user, package };
  struct Case {
    const char* name;
    Layout layout;
    const char* environment;  // NORV_MODELS_DIR; nullptr: unset
    Want want;
  } cases[] = {
      {"nothing anywhere", {}, nullptr, Want::user},
      {"the package's models", {{}, {kKeypointModelName, kPostureClassifierName}}, nullptr, Want::package},
      {"the user's one model comes first", {{kExerciseClassifierName}, {kKeypointModelName}}, nullptr, Want::user},
      {"a user folder with other files", {{"notes"}, {kPostureClassifierName}}, nullptr, Want::package},
      {"the override wins even when empty", {{kKeypointModelName}, {kKeypointModelName}}, "override", Want::override},
      {"an empty override counts as unset", {{}, {kKeypointModelName}}, "", Want::package},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path base = test::makeTempDir("models-folder");
    const fs::path userData = base / "data/com.brindlelabs.norv";
    const fs::path package = base / "usr/share/com.brindlelabs.norv/models";
    fs::create_directories(package);
    // Only the listed names are written, so a user folder holding just "notes" has no model and
    // the package folder wins.
    for (const auto& name : c.layout.inUser) test::writeFile(modelFile(userData / "models", name), "model");
    for (const auto& name : c.layout.inPackage) test::writeFile(modelFile(package, name), "model");
    const fs::path override = base / "override";
    if (c.environment)
      ::setenv("NORV_MODELS_DIR", *c.environment ? override.c_str() : "", 1);
    else
      ::unsetenv("NORV_MODELS_DIR");

    // The user choice means the data folder's "models" subfolder, which is also the answer when no
    // folder holds anything.
    const fs::path want = c.want == Want::override ? override : c.want == Want::user ? userData / "models" : package;
    EXPECT_EQ(modelsDirectory(userData, package), want);
  }
  ::unsetenv("NORV_MODELS_DIR");
}

}  // namespace
}  // namespace norv::breaks
