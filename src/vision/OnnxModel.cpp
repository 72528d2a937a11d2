#include "vision/OnnxModel.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include <onnx/onnx_pb.h>

#include "core/fs/FileDescriptor.h"

namespace norv::vision {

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

// Opened only as a regular file: the open never waits (a FIFO named like the
// model would block it, and every read after it, for good), and what is not a
// regular file is refused before anything is read.
core::FileDescriptor openModel(const std::filesystem::path& file) {
  core::FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd) throw ModelLoadError("The model file " + file.string() + " is missing or cannot be read.");
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
    throw ModelLoadError("The model file " + file.string() + " is not a regular file.");
  return fd;
}

onnx::ModelProto parseModel(const std::filesystem::path& file, int fd) {
  onnx::ModelProto model;
  if (!model.ParseFromFileDescriptor(fd) || !model.has_graph())
    throw ModelLoadError("The model file " + file.string() + " is not a readable ONNX model.");
  return model;
}

onnx::ModelProto parseModel(const std::filesystem::path& file) { return parseModel(file, openModel(file).get()); }

std::optional<float> scalarValue(const onnx::TensorProto& tensor) {
  if (tensor.data_type() != onnx::TensorProto::FLOAT || tensor.dims_size() > 1 ||
      (tensor.dims_size() == 1 && tensor.dims(0) != 1))
    return std::nullopt;
  if (tensor.float_data_size() == 1) return tensor.float_data(0);
  if (tensor.raw_data().size() != sizeof(float)) return std::nullopt;
  float value = 0;  // raw data is little-endian, as this machine
  std::memcpy(&value, tensor.raw_data().data(), sizeof value);
  return value;
}

// OpenCV 4.6 reads a Clip's bounds only as the attributes opset 11 replaced by inputs. Bounds
// that are constants move back to attributes, so that OpenCV runs the clip as its ReLU6, folded
// into the convolution before it. Returns whether a node changed.
bool clipBoundsAsAttributes(onnx::GraphProto& graph) {
  std::map<std::string, float> scalars;
  for (const auto& initializer : graph.initializer())
    if (const auto value = scalarValue(initializer)) scalars[initializer.name()] = *value;
  bool changed = false;
  for (auto& node : *graph.mutable_node()) {
    if (node.op_type() != "Clip" || (!node.domain().empty() && node.domain() != "ai.onnx") || node.input_size() < 2)
      continue;
    const char* names[] = {"min", "max"};
    std::vector<std::pair<const char*, float>> bounds;
    bool constant = true;
    for (int i = 1; i < node.input_size() && constant; ++i) {
      if (node.input(i).empty()) continue;  // no bound on that side
      const auto found = scalars.find(node.input(i));
      constant = found != scalars.end();
      if (constant) bounds.emplace_back(names[i - 1], found->second);
    }
    if (!constant) continue;  // OpenCV says what it cannot read
    node.mutable_input()->DeleteSubrange(1, node.input_size() - 1);
    for (const auto& [name, value] : bounds) {
      auto* attribute = node.add_attribute();
      attribute->set_name(name);
      attribute->set_type(onnx::AttributeProto::FLOAT);
      attribute->set_f(value);
    }
    changed = true;
  }
  return changed;
}

}  // namespace

OnnxModelInfo readOnnxModelInfo(const std::filesystem::path& file) {
  const auto model = parseModel(file);
  OnnxModelInfo info;
  std::set<std::string> weights;
  for (const auto& initializer : model.graph().initializer()) weights.insert(initializer.name());
  for (const auto& input : model.graph().input())
    if (!weights.contains(input.name())) info.inputs.push_back(valueInfo(input));
  for (const auto& output : model.graph().output()) info.outputs.push_back(valueInfo(output));
  for (const auto& entry : model.metadata_props()) info.metadata[entry.key()] = entry.value();
  return info;
}

cv::dnn::Net loadOnnxNet(const std::filesystem::path& file) {
  const auto fd = openModel(file);
  std::string adapted;
  {
    auto model = parseModel(file, fd.get());
    if (clipBoundsAsAttributes(*model.mutable_graph())) model.SerializeToString(&adapted);
  }  // the parsed copy goes before OpenCV makes its own
  try {
    // OpenCV opens the file checked above, never whatever its name may lead to by now.
    auto net = adapted.empty() ? cv::dnn::readNetFromONNX("/proc/self/fd/" + std::to_string(fd.get()))
                               : cv::dnn::readNetFromONNX(adapted.data(), adapted.size());
    adapted = std::string();
    // The file was parsed twice on the way (here and by OpenCV): give those copies back.
    malloc_trim(0);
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
  if (!has(info.inputs, input) || !has(info.outputs, output))
    throw ModelLoadError("The model file " + file.string() + " must have the input \"" + input +
                         "\" and the output \"" + output + "\".");
}

}  // namespace norv::vision
