/*
 * Checks where modelsDirectory takes each model file from, given a user folder, the folders under
 * XDG_DATA_DIRS, the app's package folder and a NORV_MODELS_DIR override. Each case builds a fresh
 * temporary tree, writes placeholder .onnx files into the chosen folders and sets both variables.
 * It then compares file() and has() for each expected model and, without an override, the number
 * of folders searched. XDG_DATA_DIRS is restored afterwards and NORV_MODELS_DIR is left unset.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "tests/support/TestEnvironment.h"
#include "vision/OnnxModel.h"

namespace norv::vision {
namespace {

namespace fs = std::filesystem;

// nowhere maps to the user's models folder, because a model found nowhere is expected at the
// user's path.
enum class Place { user, local, package, override, nowhere };

// Each model comes from the first folder holding it: a package's keypoint model and an
// administrator's or a user's classifier work together.
TEST(ModelsFolderTest, EachModelFromTheFirstFolderHoldingIt) {
  // One arrangement of model files and override, with where each listed model must resolve.
  struct Case {
    const char* name;
    std::map<std::string, std::vector<Place>> files;  // model -> the folders holding it
    const char* override;                             // NORV_MODELS_DIR; nullptr: unset
    std::map<std::string, Place> want;                // model -> where it is taken from (nowhere: the user's path)
  } cases[] = {
      {"nothing anywhere",
       {},
       nullptr,
       {{kKeypointModelName, Place::nowhere}, {kPostureClassifierName, Place::nowhere}}},
      {"the package's keypoint model, an administrator's classifier",
       {{kKeypointModelName, {Place::package}}, {kPostureClassifierName, {Place::local}}},
       nullptr,
       {{kKeypointModelName, Place::package}, {kPostureClassifierName, Place::local}}},
      {"the user's model comes first, then the data folders in order",
       {{kKeypointModelName, {Place::user, Place::local, Place::package}},
        {kExerciseClassifierName, {Place::local, Place::package}}},
       nullptr,
       {{kKeypointModelName, Place::user}, {kExerciseClassifierName, Place::local}}},
      {"the override alone, even when it holds nothing",
       {{kKeypointModelName, {Place::user, Place::package}}},
       "override",
       {{kKeypointModelName, Place::override}}},
      {"an empty override counts as unset",
       {{kKeypointModelName, {Place::package}}},
       "",
       {{kKeypointModelName, Place::package}}},
  };
  // Saved so the test can restore XDG_DATA_DIRS afterwards, keeping "unset" apart from "empty".
  const char* dataDirs = std::getenv("XDG_DATA_DIRS");
  const std::string savedDataDirs = dataDirs ? dataDirs : "";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path base = test::makeTempDir("models-folder");
    const fs::path userData = base / "data/com.brindlelabs.norv";
    // XDG_DATA_DIRS: the administrator's folder, then the package's; the app's own copy of
    // the package's folder is not searched twice.
    const std::map<Place, fs::path> folders{{Place::user, userData / "models"},
                                            {Place::local, base / "usr/local/share/com.brindlelabs.norv/models"},
                                            {Place::package, base / "usr/share/com.brindlelabs.norv/models"},
                                            {Place::override, base / "override"},
                                            {Place::nowhere, userData / "models"}};
    ::setenv("XDG_DATA_DIRS",
             ((base / "usr/local/share").string() + ":relative/ignored:" + (base / "usr/share").string()).c_str(), 1);
    // A placeholder file named model.onnx in every folder the case lists for that model.
    for (const auto& [model, places] : c.files)
      for (Place place : places) test::writeFile(folders.at(place) / (model + ".onnx"), "model");
    // A null override unsets the variable; an empty string sets it to "", which must act as unset;
    // any other value points it at the override folder, which holds no files.
    if (c.override)
      ::setenv("NORV_MODELS_DIR", *c.override ? folders.at(Place::override).c_str() : "", 1);
    else
      ::unsetenv("NORV_MODELS_DIR");

    // The package folder passed here is also the last entry of XDG_DATA_DIRS; the count of 3 below
    // shows it is searched only once and the relative entry not at all.
    const ModelFolders found = modelsDirectory(userData, {folders.at(Place::package)});
    for (const auto& [model, place] : c.want) {
      SCOPED_TRACE(model);
      EXPECT_EQ(found.file(model), folders.at(place) / (model + ".onnx"));
      // has() is false for the override, since that folder stays empty even though file() points
      // into it.
      EXPECT_EQ(found.has(model), place != Place::nowhere && place != Place::override);
    }
    // The folder count is checked only when no nonempty override replaces the search.
    if (!c.override || !*c.override) {
      EXPECT_EQ(found.folders().size(), 3u) << "user, administrator, package: each once";
    }
  }
  ::unsetenv("NORV_MODELS_DIR");
  // Restores the value saved before the cases ran.
  if (dataDirs)
    ::setenv("XDG_DATA_DIRS", savedDataDirs.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_DIRS");
}

}  // namespace
}  // namespace norv::vision
