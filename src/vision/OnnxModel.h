#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <opencv2/dnn/dnn.hpp>

#include "vision/ModelFolders.h"

namespace norv::vision {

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

}  // namespace norv::vision
