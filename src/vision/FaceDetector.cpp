#include "vision/FaceDetector.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

#include "vision/OnnxModel.h"

namespace norv::vision {

bool isFacePresent(const std::vector<FaceObservation>& faces) {
  return !faces.empty() && faces.front().confidence > 0.5f;
}

std::filesystem::path FaceDetector::defaultCascade() {
  return "/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml";
}

FaceDetector::FaceDetector(const std::filesystem::path& cascade) {
  if (!cascade_.load(cascade.string()))
    throw ModelLoadError("The face cascade " + cascade.string() + " is missing or cannot be read.");
}

std::vector<FaceObservation> FaceDetector::detect(const cv::Mat& bgrFrame) {
  if (bgrFrame.empty()) return {};
  // Larger pictures are searched at VGA width: faces in front of a webcam stay large enough.
  const double scale = bgrFrame.cols > 640 ? 640.0 / bgrFrame.cols : 1.0;
  cv::Mat small;
  cv::resize(bgrFrame, small, cv::Size(), scale, scale, cv::INTER_AREA);
  cv::cvtColor(small, gray_, cv::COLOR_BGR2GRAY);
  cv::equalizeHist(gray_, gray_);
  std::vector<cv::Rect> boxes;
  // Coarser scale steps and no face under 32 pixels: about twice as fast, and a face
  // in front of a webcam is far larger.
  cascade_.detectMultiScale(gray_, boxes, 1.2, 5, 0, cv::Size(32, 32));
  std::sort(boxes.begin(), boxes.end(), [](const cv::Rect& a, const cv::Rect& b) { return a.area() > b.area(); });
  std::vector<FaceObservation> faces;
  for (const auto& box : boxes) {
    const cv::Rect full(cv::Point(cvRound(box.x / scale), cvRound(box.y / scale)),
                        cv::Size(cvRound(box.width / scale), cvRound(box.height / scale)));
    faces.push_back({full, 1.0f});
  }
  return faces;
}

}  // namespace norv::vision
