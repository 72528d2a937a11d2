// CPU time per frame of the posture pipeline (keypoint model, then the nose rule or
// the classifier) and the share of one core it takes at one frame every 5 seconds.
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include <opencv2/core/utility.hpp>

#include "bench/BenchSupport.h"
#include "breaks/vision/KeypointModel.h"
#include "breaks/vision/OnnxModel.h"
#include "breaks/vision/PostureChain.h"
#include "breaks/vision/PostureScoring.h"

using namespace norv;

namespace {

void measure(const char* name, const std::filesystem::path& models, int frames) {
  breaks::KeypointModel keypoints(breaks::modelFile(models, breaks::kKeypointModelName));
  breaks::PostureClassifierModel classifier(breaks::modelFile(models, breaks::kPostureClassifierName));
  cv::Mat frame(720, 1280, CV_8UC3);
  cv::randu(frame, 0, 255);                              // a camera-sized picture
  for (int i = 0; i < 3; ++i) keypoints.predict(frame);  // warm-up
  const double cpu0 = bench::processCpuMs(), wall0 = bench::wallMs();
  for (int i = 0; i < frames; ++i) {
    auto points = keypoints.predict(frame);
    points[breaks::kLeftEye].score = points[breaks::kRightEye].score = 0.9f;  // past the gate
    classifier.predict(points);
  }
  const double cpu = (bench::processCpuMs() - cpu0) / frames, wall = (bench::wallMs() - wall0) / frames;
  const double interval =
      std::chrono::duration<double, std::milli>(breaks::PostureMonitoringVideoProcessingChain::kFrameInterval).count();
  std::printf("%-34s %8.2f ms CPU/frame %8.2f ms wall/frame   one frame every %.0f s: %.3f %% of one core\n", name, cpu,
              wall, interval / 1000, 100.0 * cpu / interval);
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 30;
  std::printf("posture pipeline, 1280x720 frames, %d frames each, %d OpenCV threads\n", frames, cv::getNumThreads());
  const auto tiny = bench::generateModels(false);
  const auto real = bench::generateModels(true);
  measure("generated test models", tiny, frames);
  measure("real-size keypoint model (~1 G MAC)", real, frames);
  cv::setNumThreads(1);
  measure("real-size, one OpenCV thread", real, frames);
  std::filesystem::remove_all(tiny);
  std::filesystem::remove_all(real);
  std::printf("goal: under 5 %% of one core\n");
}
