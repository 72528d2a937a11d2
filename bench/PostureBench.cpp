// CPU time per frame of the posture pipeline (keypoint model, then the nose rule or
// the classifier) and the share of one core it takes at one frame every 5 seconds.
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "bench/BenchSupport.h"
#include "breaks/vision/KeypointModel.h"
#include "breaks/vision/OnnxModel.h"
#include "breaks/vision/PostureChain.h"
#include "breaks/vision/PostureScoring.h"

using namespace norv;

namespace {

void measure(const char* name, const breaks::ModelFolders& models, int frames, const cv::Mat& picture = {}) {
  breaks::KeypointModel keypoints(breaks::modelFile(models, breaks::kKeypointModelName));
  // The trained classifier where the folder holds one, else the rules (as the app chooses).
  auto classifier = breaks::loadPostureClassifier(models);
  cv::Mat frame = picture;
  if (frame.empty()) {
    frame = cv::Mat(720, 1280, CV_8UC3);
    cv::randu(frame, 0, 255);  // a camera-sized picture
  }
  for (int i = 0; i < 3; ++i) keypoints.predict(frame);  // warm-up
  const double cpu0 = bench::processCpuMs(), wall0 = bench::wallMs();
  for (int i = 0; i < frames; ++i) {
    auto points = keypoints.predict(frame);
    points[breaks::kLeftEye].score = points[breaks::kRightEye].score = 0.9f;  // past the gate
    classifier->predict(points, 16.0 / 9.0);
  }
  const double cpu = (bench::processCpuMs() - cpu0) / frames, wall = (bench::wallMs() - wall0) / frames;
  const double interval =
      std::chrono::duration<double, std::milli>(breaks::PostureMonitoringVideoProcessingChain::kFrameInterval).count();
  std::printf(
      "%-40s %8.2f ms CPU/frame %8.2f ms wall/frame   one frame every %.0f s: %.3f %% of one core   "
      "RSS %.0f MiB\n",
      name, cpu, wall, interval / 1000, 100.0 * cpu / interval, bench::residentMiB());
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 30;
  std::printf("posture pipeline, 1280x720 frames, %d frames each, %d OpenCV threads\n", frames, cv::getNumThreads());
  const auto tiny = bench::generateModels(false);
  const auto real = bench::generateModels(true);
  const auto built = bench::builtKeypointModel();
  cv::Mat photo = cv::imread("/usr/share/doc/opencv-doc/examples/data/messi5.jpg");
  if (!photo.empty()) cv::resize(photo, photo, cv::Size(1280, 720));
  const int threads = cv::getNumThreads();
  measure("generated test models", tiny, frames);
  measure("real-size keypoint model (~1 G MAC)", real, frames);
  if (!built.empty()) measure("the real keypoint model, posture rules", built.parent_path(), frames, photo);
  cv::setNumThreads(1);
  measure("real-size, one OpenCV thread", real, frames);
  if (!built.empty()) measure("the real model, one OpenCV thread", built.parent_path(), frames, photo);
  cv::setNumThreads(threads);
  if (built.empty()) std::printf("the build did not make the real keypoint model: not measured\n");
  std::filesystem::remove_all(tiny);
  std::filesystem::remove_all(real);
  std::printf("goal: under 2 %% of one core\n");
}
