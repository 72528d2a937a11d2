// Frames per second the exercise chain sustains (keypoint model, face cascade, the tracker, and
// the classifier once a second over the last six), fed as the app's camera feeds it: frames offered
// at a camera's 30 a second (and at 60, to show what it could take) into the capture worker's
// one-slot mailbox, scored on the chain's lanes side by side. The chain's clock runs as a 30 frames/s camera's would,
// so the classifier is asked after 180 frames and every 30 after that whatever the machine's speed. The frames are of
// the size the app asks a common 720p webcam for (640x360, see CameraFormat.h) unless given.
//   exercise_bench [--lanes N] [FRAMES [WIDTH HEIGHT]]     (default: the app's lanes, 300 640 360)
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>
#include <thread>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "bench/BenchSupport.h"
#include "vision/ExerciseChain.h"
#include "vision/FaceDetector.h"
#include "vision/KeypointModel.h"
#include "vision/LatestFrameQueue.h"
#include "vision/MatFrames.h"
#include "vision/OnnxModel.h"

using namespace norv;

namespace {

struct Counter : vision::VideoProcessingChainDelegate {
  std::atomic<int> predictions = 0;
  std::atomic<int> told = 0;
  void didPredict(vision::IExerciseChain&, const vision::ActionPrediction&) override { ++predictions; }
  void didDetectPoses(vision::IExerciseChain&, const std::vector<vision::Pose>&, const vision::VideoFrame&) override {
    ++told;
  }
  void didDetectFace(vision::IExerciseChain&, bool, const vision::VideoFrame&) override {}
};

// A camera offering `fps` frames a second into the one-slot mailbox the capture worker serves, as
// the app's camera does: the chain takes what it can, the mailbox keeps the newest of the rest.
void measure(const char* name, const vision::ModelFolders& models, const cv::Mat& frame, int frames, int fps,
             std::size_t lanes) {
  // The trained classifier where the folder holds one, else the rules (as the app chooses).
  vision::ExerciseClassifierStore store(models, {});
  auto classifier = store.classifier();
  int frameNumber = 0;  // read on the capture worker only
  vision::VideoProcessingChain chain(
      classifier, vision::modelFile(models, vision::kKeypointModelName), vision::FaceDetector::defaultCascade(),
      [&frameNumber] { return frameNumber++ / 30.0; }, lanes);
  auto counter = std::make_shared<Counter>();
  const core::Subscription counting = chain.addListener(*counter);
  vision::FramePublisher camera;
  vision::LatestFrameQueue capture("video_capture_queue", [&](const vision::VideoFrame& f) { camera.publish(f); });
  chain.setUpstreamFramePublisher(&camera);
  chain.start();
  const auto offer = [&](int count) {
    const auto step = std::chrono::duration<double>(1.0 / fps);
    auto next = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
      std::this_thread::sleep_until(next);
      capture.put(vision::frameOf(frame));
      next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
    }
    capture.drain();
    chain.drain();
  };
  offer(fps);  // a second to warm up: the other lanes' models load meanwhile
  const int told0 = counter->told;
  const double cpu0 = bench::processCpuMs(), wall0 = bench::wallMs();
  offer(frames);
  const double wall = bench::wallMs() - wall0, cpu = bench::processCpuMs() - cpu0;
  const int told = counter->told - told0;
  chain.stop();
  std::printf("%-40s %2d/s offered: %5.1f frames/s told   %6.2f ms CPU/frame   %d windows classified   RSS %.0f MiB\n",
              name, fps, 1000.0 * told / wall, cpu / std::max(told, 1), counter->predictions.load(),
              bench::residentMiB());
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
  mallopt(M_ARENA_MAX, 2);  // as the app does at start
  std::size_t lanes = vision::VideoProcessingChain::defaultLanes();
  if (argc > 2 && std::string_view(argv[1]) == "--lanes") {
    lanes = static_cast<std::size_t>(std::max(1, std::atoi(argv[2])));
    argc -= 2;
    argv += 2;
  }
  // Enough for four windows at the camera's 30 frames/s.
  const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
  const cv::Size size = argc > 3 ? cv::Size(std::atoi(argv[2]), std::atoi(argv[3])) : cv::Size(640, 360);
  cv::Mat frame = cv::imread("/usr/share/doc/opencv-doc/examples/data/messi5.jpg");
  const char* source = "a photo with a face";
  if (frame.empty()) {
    frame = cv::Mat(480, 640, CV_8UC3);
    cv::randu(frame, 0, 255);
    source = "noise (opencv-doc missing)";
  }
  cv::resize(frame, frame, size, 0, 0, cv::INTER_AREA);
  std::printf("exercise chain, %dx%d frames of %s, %d frames offered each, %zu lanes, %d OpenCV threads\n", size.width,
              size.height, source, frames, lanes, cv::getNumThreads());
  const auto tiny = bench::generateModels(false);
  const auto real = bench::generateModels(true);
  measure("generated test models", tiny, frame, frames, 60, lanes);
  measure("real-size models", real, frame, frames, 60, lanes);
  if (const auto built = bench::builtKeypointModel(); !built.empty()) {
    measure("the real keypoint model, exercise rules", built.parent_path(), frame, frames, 30, lanes);
    measure("the real keypoint model, exercise rules", built.parent_path(), frame, frames, 60, lanes);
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
