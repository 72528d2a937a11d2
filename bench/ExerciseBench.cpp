// Frames per second the exercise chain sustains (keypoint model, face cascade, the tracker, and
// the classifier once a second over the last six), on the calling thread as on the capture
// worker. The chain's clock runs as a 30 frames/s camera's would, so the classifier is asked
// after 180 frames and every 30 after that whatever the machine's speed.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "bench/BenchSupport.h"
#include "vision/ExerciseChain.h"
#include "vision/FaceDetector.h"
#include "vision/KeypointModel.h"
#include "vision/MatFrames.h"
#include "vision/OnnxModel.h"

using namespace norv;

namespace {

struct Counter : vision::VideoProcessingChainDelegate {
  int predictions = 0;
  void didPredict(vision::IExerciseChain&, const vision::ActionPrediction&) override { ++predictions; }
  void didDetectPoses(vision::IExerciseChain&, const std::vector<vision::Pose>&, const vision::VideoFrame&) override {}
  void didDetectFace(vision::IExerciseChain&, bool, const vision::VideoFrame&) override {}
};

void measure(const char* name, const vision::ModelFolders& models, const cv::Mat& frame, int frames) {
  // The trained classifier where the folder holds one, else the rules (as the app chooses).
  vision::ExerciseClassifierStore store(models, {});
  auto classifier = store.classifier();
  int frameNumber = 0;
  vision::VideoProcessingChain chain(classifier, vision::modelFile(models, vision::kKeypointModelName),
                                     vision::FaceDetector::defaultCascade(),
                                     [&frameNumber] { return frameNumber++ / 30.0; });
  auto counter = std::make_shared<Counter>();
  const core::Subscription counting = chain.addListener(*counter);
  for (int i = 0; i < 5; ++i) chain.processFrame(vision::frameOf(frame));  // warm-up
  const double cpu0 = bench::processCpuMs(), wall0 = bench::wallMs();
  for (int i = 0; i < frames; ++i) chain.processFrame(vision::frameOf(frame));
  const double wall = bench::wallMs() - wall0, cpu = bench::processCpuMs() - cpu0;
  std::printf("%-40s %7.1f frames/s   %6.2f ms CPU/frame   %d windows classified   RSS %.0f MiB\n", name,
              1000.0 * frames / wall, cpu / frames, counter->predictions, bench::residentMiB());
}

// Where a frame's time goes with the real model: the keypoint model (on OpenCV's pool, as the
// capture worker runs it, and on one thread) and the face cascade, each alone on the same frame.
void breakdown(const vision::ModelFolders& models, const cv::Mat& frame) {
  vision::KeypointModel keypoints(vision::modelFile(models, vision::kKeypointModelName));
  vision::FaceDetector faces;
  const auto time = [&](const char* name, int runs, const std::function<void()>& run) {
    run();
    const double cpu0 = bench::processCpuMs(), wall0 = bench::wallMs();
    for (int i = 0; i < runs; ++i) run();
    const double wall = (bench::wallMs() - wall0) / runs, cpu = (bench::processCpuMs() - cpu0) / runs;
    std::printf("  %-44s %7.1f ms wall  %7.1f ms CPU a frame: at most %.0f frames/s\n", name, wall, cpu, 1000 / wall);
  };
  time("the keypoint model, OpenCV's pool", 20, [&] { keypoints.predict(frame); });
  time("the face cascade", 20, [&] { faces.detect(frame); });
  const int threads = cv::getNumThreads();
  cv::setNumThreads(1);
  time("the keypoint model, one thread", 10, [&] { keypoints.predict(frame); });
  cv::setNumThreads(threads);
}

}  // namespace

int main(int argc, char** argv) {
  // Enough for four windows at the camera's 30 frames/s.
  const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
  cv::Mat frame = cv::imread("/usr/share/doc/opencv-doc/examples/data/messi5.jpg");
  const char* source = "a photo with a face";
  if (frame.empty()) {
    frame = cv::Mat(480, 640, CV_8UC3);
    cv::randu(frame, 0, 255);
    source = "noise (opencv-doc missing)";
  }
  cv::resize(frame, frame, cv::Size(1280, 720));
  std::printf("exercise chain, 1280x720 frames of %s, %d frames each, %d OpenCV threads\n", source, frames,
              cv::getNumThreads());
  const auto tiny = bench::generateModels(false);
  const auto real = bench::generateModels(true);
  measure("generated test models", tiny, frame, frames);
  measure("real-size models", real, frame, frames);
  if (const auto built = bench::builtKeypointModel(); !built.empty()) {
    measure("the real keypoint model, exercise rules", built.parent_path(), frame, frames);
    breakdown(built.parent_path(), frame);
  } else
    std::printf("the build did not make the real keypoint model: not measured\n");
  std::filesystem::remove_all(tiny);
  std::filesystem::remove_all(real);
  double load[3] = {};
  if (getloadavg(load, 3) == 3)
    std::printf("load: %.2f %.2f %.2f on %u cores\n", load[0], load[1], load[2], std::thread::hardware_concurrency());
  std::printf(
      "goal: at least 30 frames/s with the real model (the camera's rate); the chain sees fewer when slower "
      "(the newest frame wins)\n");
}
