/*
 * Wraps one ONNX keypoint network. The constructor checks the input and output names and sets up a
 * float input tensor that is reused for every frame. prepareInput fills that tensor from a BGR
 * frame, and predict runs the net and reorders its output into x, y, score keypoints.
 */
#include "vision/KeypointModel.h"

#include <opencv2/imgproc.hpp>

#include "vision/OnnxModel.h"

namespace norv::vision {

KeypointModel::KeypointModel(const std::filesystem::path& file) {
  requireInterface(readOnnxModelInfo(file), file, "input", "Identity");
  net_ = loadOnnxNet(file);
  const int shape[] = {1, kMoveNetImageHeight, kMoveNetImageWidth, 3};
  tensor_.create(4, shape, CV_32F);
}

const cv::Mat& KeypointModel::prepareInput(const cv::Mat& bgrFrame) {
  // Area averaging: a cell of uniform colour stays exactly that colour when shrunk.
  cv::resize(bgrFrame, resized_, cv::Size(kMoveNetImageWidth, kMoveNetImageHeight), 0, 0, cv::INTER_AREA);
  cv::cvtColor(resized_, rgb_, cv::COLOR_BGR2RGB);
  // The tensor's memory is one 256 x 256 x 3 plane: write the pixels straight into it.
  cv::Mat plane(kMoveNetImageHeight, kMoveNetImageWidth, CV_32FC3, tensor_.ptr<float>());
  // The plane has the same size and type as the converted pixels, so convertTo writes straight
  // into the tensor's memory rather than allocating.
  rgb_.convertTo(plane, CV_32F);
  return tensor_;
}

double KeypointModel::inputBrightness() const {
  if (resized_.empty()) return 0;
  const cv::Scalar mean = cv::mean(resized_);
  return (mean[0] + mean[1] + mean[2]) / 3;
}

Keypoints KeypointModel::predict(const cv::Mat& bgrFrame) {
  cv::Mat output;
  try {
    net_.setInput(prepareInput(bgrFrame), "input");
    output = net_.forward("Identity");
  } catch (const cv::Exception& error) {
    throw PredictionError("The keypoint model failed: " + error.err);
  }
  if (output.type() != CV_32F || output.total() != kKeypointCount * 3 || !output.isContinuous())
    throw PredictionError("Could not get output keypoints");
  const float* values = output.ptr<float>();
  Keypoints keypoints;
  for (int k = 0; k < kKeypointCount; ++k)
    keypoints[k] = Keypoint{values[k * 3 + 1], values[k * 3 + 0], values[k * 3 + 2]};
  return keypoints;
}

}  // namespace norv::vision
