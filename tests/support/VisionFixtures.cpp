#include "tests/support/VisionFixtures.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <opencv2/imgproc.hpp>

#include "tests/support/TestEnvironment.h"

namespace norv::test {

namespace {

std::filesystem::path generate(const std::string& options) {
  auto out = makeTempDir("models");
  const std::string command = std::string("/usr/bin/python3 '") + NORV_VISION_FIXTURES_DIR + "/make_models.py' '" +
                              out.string() + "' " + options + " > /dev/null";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("generating the models failed: " + command);
  return out;
}

}  // namespace

const std::filesystem::path& generatedModels() {
  static const std::filesystem::path dir = generate("");
  return dir;
}

const std::filesystem::path& generatedRealSizeModels() {
  static const std::filesystem::path dir = generate("--real-size");
  return dir;
}

cv::Mat paintKeypointFrame(const breaks::Keypoints& keypoints, int width, int height) {
  cv::Mat frame(height, width, CV_8UC3, cv::Scalar(0, 0, 0));
  const double cellWidth = width / 16.0;
  const double cellHeight = height / 16.0;
  const auto byte = [](float value) { return std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f); };
  for (int k = 0; k < breaks::kKeypointCount; ++k) {
    const int row = k < 16 ? 0 : 1;
    const int column = k < 16 ? k : 0;
    const cv::Rect cell(cv::Point(std::lround(column * cellWidth), std::lround(row * cellHeight)),
                        cv::Point(std::lround((column + 1) * cellWidth), std::lround((row + 1) * cellHeight)));
    const auto& point = keypoints[k];
    // BGR: blue = score, green = x, red = y.
    frame(cell).setTo(cv::Scalar(byte(point.score), byte(point.x), byte(point.y)));
  }
  return frame;
}

breaks::Keypoints uniformKeypoints(float x, float y, float score) {
  breaks::Keypoints keypoints;
  keypoints.fill(breaks::Keypoint{x, y, score});
  return keypoints;
}

}  // namespace norv::test
