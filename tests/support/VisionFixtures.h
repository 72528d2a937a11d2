#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <opencv2/core/mat.hpp>

#include "vision/KeypointModel.h"
#include "vision/MatFrames.h"
#include "vision/PostureChain.h"

namespace norv::test {

// The posture pipelines made here (the app gets them from the vision module).
inline std::function<std::unique_ptr<vision::IPostureChain>(const vision::ModelFolders&)> postureChains() {
  return [](const vision::ModelFolders& folders) -> std::unique_ptr<vision::IPostureChain> {
    return std::make_unique<vision::PostureMonitoringVideoProcessingChain>(folders);
  };
}

// The generated models of this test process (written once, on first use, by
// tests/fixtures/vision/make_models.py run with Debian's Python): the working models
// at the top, broken variants in sub-folders ("corrupt", "window30", ...).
const std::filesystem::path& generatedModels();
// Models with the real input size and about the real amount of work (no broken variants).
const std::filesystem::path& generatedRealSizeModels();

// The keypoint model the build made from the published graph; none when it was not made (the
// registry could not be reached at build time): tests that need it then skip.
std::optional<std::filesystem::path> builtKeypointModel();

// Debian's opencv-doc sample data: messi5.jpg, basketball1.png, vtest.avi.
std::filesystem::path opencvSample(const std::string& name);

// One person followed through vtest.avi: from `firstFrame`, a square crop around the person
// starting at (x, y) in pixels, moved each frame to the middle of the shoulders and hips found.
// Each frame's keypoints are fractions of the whole frame.
std::vector<vision::Keypoints> trackPerson(vision::KeypointModel& model, cv::Point2f start, int firstFrame, int frames);

// A frame the generated keypoint model reads as `keypoints`: the frame is a 16 x 16
// grid of cells; keypoint k's cell holds its y, x and score as red, green and blue, the
// others are grey.
cv::Mat paintKeypointFrame(const vision::Keypoints& keypoints, int width = 640, int height = 480);

// Keypoints all at one place with one score, then individual ones changed.
vision::Keypoints uniformKeypoints(float x, float y, float score);

}  // namespace norv::test
