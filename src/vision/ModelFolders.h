#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace norv::vision {

// The file names of the three models in the models folder.
inline constexpr char kKeypointModelName[] = "MoveNetSinglePoseThunder";
inline constexpr char kPostureClassifierName[] = "PostureClassifier";
inline constexpr char kExerciseClassifierName[] = "ExerciseClassifier";

// The folders models are looked up in, in order: each model comes from the first folder that
// holds its file, so a package's keypoint model and a user's classifier work together.
class ModelFolders {
 public:
  // One folder: a list of one.
  ModelFolders(std::filesystem::path folder) : folders_{std::move(folder)} {}  // NOLINT(google-explicit-constructor)
  explicit ModelFolders(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

  // The model's file in the first folder that holds it; else its place in the first folder
  // (which a message about the missing model then names).
  std::filesystem::path file(const std::string& name) const;
  bool has(const std::string& name) const;
  const std::vector<std::filesystem::path>& folders() const { return folders_; }
  friend bool operator==(const ModelFolders&, const ModelFolders&) = default;

 private:
  std::vector<std::filesystem::path> folders_;
};

// Where the models are read from: $NORV_MODELS_DIR alone when set; else "models" in the user's
// data folder, then com.brindlelabs.norv/models in each folder of $XDG_DATA_DIRS (by default
// /usr/local/share, then /usr/share), then the package's folders not listed yet.
ModelFolders modelsDirectory(const std::filesystem::path& userDataFolder,
                             const std::vector<std::filesystem::path>& packageFolders);
std::filesystem::path modelFile(const ModelFolders& folders, const std::string& name);

// A model that cannot be used: missing, unreadable, or not of the expected form.
class ModelLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace norv::vision
