#pragma once

#include <filesystem>
#include <vector>

#include <opencv2/core/mat.hpp>
#include <opencv2/objdetect.hpp>

namespace norv::vision {

struct FaceObservation {
  cv::Rect box;
  float confidence = 0;
};

// A face is present when the first result is more than half sure.
bool isFacePresent(const std::vector<FaceObservation>& faces);

// Frontal faces with the Haar cascade that ships with OpenCV's data. The cascade gives
// no score: a face it reports (five agreeing neighbours) counts as sure (1.0).
class FaceDetector {
 public:
  static std::filesystem::path defaultCascade();
  // Throws ModelLoadError when the cascade cannot be loaded.
  explicit FaceDetector(const std::filesystem::path& cascade = defaultCascade());
  // Largest face first. Not thread-safe.
  std::vector<FaceObservation> detect(const cv::Mat& bgrFrame);

 private:
  cv::CascadeClassifier cascade_;
  cv::Mat gray_;
};

}  // namespace norv::vision
