/*
 * Reads an ONNX file's declared inputs, outputs and metadata from its protobuf without running it,
 * loads the network on OpenCV's CPU back end, and checks that required input and output names
 * exist. Every failure is reported as a ModelLoadError that names the file.
 */
#include "breaks/vision/OnnxModel.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

#include <onnx/onnx_pb.h>

namespace norv::breaks {

namespace {

OnnxValueInfo valueInfo(const onnx::ValueInfoProto& proto) {
  OnnxValueInfo info;
  info.name = proto.name();
  info.isTensor = proto.type().has_tensor_type();
  if (info.isTensor && proto.type().tensor_type().has_shape()) {
    std::vector<std::int64_t> dims;
    for (const auto& dim : proto.type().tensor_type().shape().dim())
      dims.push_back(dim.has_dim_value() ? dim.dim_value() : -1);
    info.shape = std::move(dims);
  }
  return info;
}

}  // namespace

OnnxModelInfo readOnnxModelInfo(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ModelLoadError("The model file " + file.string() + " is missing or cannot be read.");
  onnx::ModelProto model;
  if (!model.ParseFromIstream(&in) || !model.has_graph())
    throw ModelLoadError("The model file " + file.string() + " is not a readable ONNX model.");
  OnnxModelInfo info;
  std::set<std::string> weights;
  // Some ONNX files also list their weight initializers as graph inputs; those names are collected
  // here so that only real inputs are kept.
  for (const auto& initializer : model.graph().initializer()) weights.insert(initializer.name());
  for (const auto& input : model.graph().input())
    if (!weights.contains(input.name())) info.inputs.push_back(valueInfo(input));
  for (const auto& output : model.graph().output()) info.outputs.push_back(valueInfo(output));
  for (const auto& entry : model.metadata_props()) info.metadata[entry.key()] = entry.value();
  return info;
}

cv::dnn::Net loadOnnxNet(const std::filesystem::path& file) {
  try {
    auto net = cv::dnn::readNetFromONNX(file.string());
    if (net.empty()) throw ModelLoadError("The model file " + file.string() + " holds no network.");
    net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
    net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
    return net;
  } catch (const cv::Exception& error) {
    throw ModelLoadError("The model file " + file.string() + " cannot be loaded: " + error.err);
  }
}

void requireInterface(const OnnxModelInfo& info, const std::filesystem::path& file, const std::string& input,
                      const std::string& output) {
  const auto has = [](const std::vector<OnnxValueInfo>& values, const std::string& name) {
    return std::any_of(values.begin(), values.end(), [&](const OnnxValueInfo& v) { return v.name == name; });
  };
  // Only the names are checked, not whether they are tensors or what shape they have.
  if (!has(info.inputs, input) || !has(info.outputs, output))
    throw ModelLoadError("The model file " + file.string() + " must have the input \"" + input +
                         "\" and the output \"" + output + "\".");
}

}  // namespace norv::breaks
