#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <opencv2/dnn/dnn.hpp>

namespace norv::breaks {

// The file names of the three models in the models folder.
inline constexpr char kKeypointModelName[] = "MoveNetSinglePoseThunder";
inline constexpr char kPostureClassifierName[] = "PostureClassifier";
inline constexpr char kExerciseClassifierName[] = "ExerciseClassifier";

// Where the models are read from: $NORV_MODELS_DIR when set; else the first of
// "models" in the user's data folder and the package's models folder that holds
// one of the three models; else the user's folder (the one a user can fill).
std::filesystem::path modelsDirectory(const std::filesystem::path& userDataFolder,
                                      const std::filesystem::path& packageFolder);
std::filesystem::path modelFile(const std::filesystem::path& directory, const std::string& name);

// A model that cannot be used: missing, unreadable, or not of the expected form.
class ModelLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A model input or output as the file declares it.
struct OnnxValueInfo {
  std::string name;
  bool isTensor = false;
  // None when the file declares no shape; a dimension without a fixed size is -1.
  std::optional<std::vector<std::int64_t>> shape;
};

struct OnnxModelInfo {
  std::vector<OnnxValueInfo> inputs;  // graph inputs that are not weights, in file order
  std::vector<OnnxValueInfo> outputs;
  std::map<std::string, std::string> metadata;
};

// Reads the declared interface and metadata of an ONNX file; throws ModelLoadError.
OnnxModelInfo readOnnxModelInfo(const std::filesystem::path& file);

// Loads the network for OpenCV's own CPU back end; throws ModelLoadError.
cv::dnn::Net loadOnnxNet(const std::filesystem::path& file);

// Throws ModelLoadError unless the model has an input and an output of these names.
void requireInterface(const OnnxModelInfo& info, const std::filesystem::path& file, const std::string& input,
                      const std::string& output);

}  // namespace norv::breaks
