/*
 * Supplies the vision tests with models, sample data and frames: model folders are written once by
 * a Python script below the temporary HOME, trackPerson runs a keypoint model over the opencv-doc
 * video while following one person, and paintKeypointFrame encodes keypoints as coloured cells.
 */
#include "tests/support/VisionFixtures.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "tests/support/TestEnvironment.h"

namespace norv::test {

namespace {

std::filesystem::path generate(const std::string& options) {
  auto out = makeTempDir("models");
  // The script's standard output is dropped; any non-zero status from the shell, a missing
  // interpreter included, becomes an exception.
  const std::string command = std::string("/usr/bin/python3 '") + NORV_VISION_FIXTURES_DIR + "/make_models.py' '" +
                              out.string() + "' " + options + " > /dev/null";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("generating the models failed: " + command);
  return out;
}

}  // namespace

const std::filesystem::path& generatedModels() {
  // Generated on the first call only; if generation throws, the static stays uninitialised and the
  // next call runs the script again.
  static const std::filesystem::path dir = generate("");
  return dir;
}

const std::filesystem::path& generatedRealSizeModels() {
  static const std::filesystem::path dir = generate("--real-size");
  return dir;
}

std::optional<std::filesystem::path> builtKeypointModel() {
  const std::filesystem::path model = std::filesystem::path(NORV_BUILD_MODELS_DIR) / "MoveNetSinglePoseThunder.onnx";
  std::error_code ec;
  // Any error while checking counts as not built, just as a missing file does.
  if (!std::filesystem::is_regular_file(model, ec)) return std::nullopt;
  return model;
}

std::filesystem::path opencvSample(const std::string& name) {
  return std::filesystem::path("/usr/share/doc/opencv-doc/examples/data") / name;
}

std::vector<vision::Keypoints> trackPerson(vision::KeypointModel& model, cv::Point2f start, int firstFrame,
                                           int frames) {
  cv::VideoCapture video(opencvSample("vtest.avi").string());
  if (!video.isOpened()) throw std::runtime_error("vtest.avi cannot be read");
  cv::Mat frame;
  for (int i = 0; i < firstFrame; ++i) video.read(frame);
  constexpr int kCrop = 180;  // about twice the people's height in this video
  cv::Point2f centre = start;
  std::vector<vision::Keypoints> track;
  while (static_cast<int>(track.size()) < frames && video.read(frame)) {
    const cv::Rect box =
        cv::Rect(static_cast<int>(centre.x) - kCrop / 2, static_cast<int>(centre.y) - kCrop / 2, kCrop, kCrop) &
        cv::Rect(0, 0, frame.cols, frame.rows);
    auto keypoints = model.predict(frame(box));
    cv::Point2f sum(0, 0);
    int found = 0;
    for (auto& k : keypoints) {
      // The model answers in fractions of the crop: box.x 100, box.width 180 and k.x 0.5 give
      // pixel 190, which is then divided by the frame's width.
      k.x = (box.x + k.x * box.width) / frame.cols;
      k.y = (box.y + k.y * box.height) / frame.rows;
    }
    for (int k = vision::kLeftShoulder; k <= vision::kRightHip; ++k) {
      // Only the shoulders and hips move the crop: indices between the right shoulder and the left
      // hip are skipped, as are points scoring 0.3 or less.
      if (k > vision::kRightShoulder && k < vision::kLeftHip) continue;
      if (keypoints[k].score <= 0.3f) continue;
      sum += cv::Point2f(keypoints[k].x * frame.cols, keypoints[k].y * frame.rows);
      ++found;
    }
    // With no such point found, the crop stays where it was.
    if (found) centre = sum / found;
    track.push_back(keypoints);
  }
  return track;
}

cv::Mat paintKeypointFrame(const vision::Keypoints& keypoints, int width, int height) {
  // Grey where no keypoint is read: a lit room, as the chain tells a dark picture by its mean.
  cv::Mat frame(height, width, CV_8UC3, cv::Scalar(128, 128, 128));
  const double cellWidth = width / 16.0;
  const double cellHeight = height / 16.0;
  // Clamped to 0..1 and then rounded, so 0.5 gives 128.
  const auto byte = [](float value) { return std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f); };
  for (int k = 0; k < vision::kKeypointCount; ++k) {
    const int row = k < 16 ? 0 : 1;
    // Keypoints 0 to 15 fill the first row; any from 16 on share the first cell of the second row.
    // At 640 by 480 a cell is 40 by 30, so keypoint 3 covers x 120 to 160.
    const int column = k < 16 ? k : 0;
    const cv::Rect cell(cv::Point(std::lround(column * cellWidth), std::lround(row * cellHeight)),
                        cv::Point(std::lround((column + 1) * cellWidth), std::lround((row + 1) * cellHeight)));
    const auto& point = keypoints[k];
    // BGR: blue = score, green = x, red = y.
    frame(cell).setTo(cv::Scalar(byte(point.score), byte(point.x), byte(point.y)));
  }
  return frame;
}

vision::Keypoints uniformKeypoints(float x, float y, float score) {
  vision::Keypoints keypoints;
  keypoints.fill(vision::Keypoint{x, y, score});
  return keypoints;
}

}  // namespace norv::test
