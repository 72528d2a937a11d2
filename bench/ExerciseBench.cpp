// Frames per second the exercise chain sustains (keypoint model, face cascade, the tracker, and
// the classifier once a second over the last six), on the calling thread as on the capture
// worker. The chain's clock runs as a 30 frames/s camera's would, so the classifier is asked
// after 180 frames and every 30 after that whatever the machine's speed.
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "bench/BenchSupport.h"
#include "vision/ExerciseChain.h"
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
  if (const auto built = bench::builtKeypointModel(); !built.empty())
    measure("the real keypoint model, exercise rules", built.parent_path(), frame, frames);
  else
    std::printf("the build did not make the real keypoint model: not measured\n");
  std::filesystem::remove_all(tiny);
  std::filesystem::remove_all(real);
  std::printf("a camera gives 30 frames/s; the chain sees fewer when slower (the newest frame wins)\n");
}
