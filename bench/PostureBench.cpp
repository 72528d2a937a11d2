// What posture monitoring costs, with the keypoint model the build made: the CPU time of the
// whole process per scored frame, the share of one core that is at one frame every 5 seconds,
// and resident memory while monitoring. The frames go through the app's own posture chain
// (its worker thread, its throttle on a manual clock), one frame per interval.
//
//   posture_bench [--frames N] [--gap-ms MS] [--pool] [--generated]
//
//   --frames N     frames scored (default 20, after 2 to warm up)
//   --gap-ms MS    real time between frames (default 250): what the process spends while it
//                  waits counts too, as it does between the app's frames
//   --pool         also the model alone on OpenCV's thread pool, as the chain scored before
//   --generated    also the generated test models (tiny, and of the real model's size)
#include <malloc.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include "bench/BenchSupport.h"
#include "bench/ProcessMemory.h"
#include "core/time/ManualClock.h"
#include "vision/FramePublisher.h"
#include "vision/KeypointModel.h"
#include "vision/MatFrames.h"
#include "vision/OnnxModel.h"
#include "vision/PostureChain.h"
#include "vision/PostureRules.h"
#include "vision/PostureScoring.h"

using namespace norv;

namespace {

struct Options {
  int frames = 20;
  int gapMs = 250;
  bool pool = false;
  bool generated = false;
};

const double kIntervalMs =
    std::chrono::duration<double, std::milli>(vision::PostureMonitoringVideoProcessingChain::kFrameInterval).count();

double peakResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

void printLoad(const char* when) {
  double load[3] = {};
  if (getloadavg(load, 3) == 3)
    std::printf("load %s: %.2f %.2f %.2f on %u cores\n", when, load[0], load[1], load[2],
                std::thread::hardware_concurrency());
}

void printMemory(const char* when) {
  const auto memory = bench::readProcessMemory();
  std::printf("  %-22s RSS %6.1f MiB  PSS %6.1f MiB  largest:", when, memory.residentMb, memory.proportionalMb);
  for (const auto& mapping : memory.largest) {
    const auto slash = mapping.name.rfind('/');
    std::printf(" %s %.1f", slash == std::string::npos ? mapping.name.c_str() : mapping.name.c_str() + slash + 1,
                mapping.residentMb);
  }
  std::printf("\n");
}

void printCpu(const char* name, double cpuMs, double wallMs, int frames) {
  std::printf("  %-40s %7.2f ms CPU/frame %7.2f ms wall/frame   one frame every %.0f s: %.3f %% of one core\n", name,
              cpuMs / frames, wallMs / frames, kIntervalMs / 1000, 100.0 * cpuMs / frames / kIntervalMs);
}

class Results final : public vision::PostureMonitoringVideoProcessingChainDelegate {
 public:
  void didPredictPosture(float, float, float) override {
    ++scored;
    waiting.quit();
  }
  void didFail(const std::string& reason) override {
    failure = reason;
    waiting.quit();
  }
  int scored = 0;
  std::string failure;
  QEventLoop waiting;
  QTimer giveUp;  // a frame the rules cannot score
};

// Scores one frame through the chain: the newest frame, taken at the next tick by the worker.
bool scoreOne(core::ManualClock& clock, vision::FramePublisher& publisher, Results& results, const cv::Mat& picture) {
  const int before = results.scored;
  publisher.publish(vision::frameOf(picture));
  clock.advance(std::chrono::duration_cast<std::chrono::milliseconds>(
      vision::PostureMonitoringVideoProcessingChain::kFrameInterval));
  results.giveUp.start(60'000);
  results.waiting.exec();
  results.giveUp.stop();
  return results.scored > before;
}

// The photo's own pose as the calibration, so that every frame is scored (the calibrating frames
// of a new user are not).
vision::PostureCalibration photoCalibration(const vision::ModelFolders& models, const cv::Mat& picture) {
  vision::KeypointModel keypoints(vision::modelFile(models, vision::kKeypointModelName));
  const auto m =
      vision::PostureRules::measure(keypoints.predict(picture), static_cast<double>(picture.cols) / picture.rows);
  vision::PostureCalibration calibration;
  if (m.view == vision::PostureRules::View::frontal)
    calibration.frontal = vision::PostureCalibration::Frontal{m.a, m.b, m.eyeSpan, m.eyeY, m.neck};
  if (m.view == vision::PostureRules::View::side) calibration.side = vision::PostureCalibration::Side{m.a, m.neck};
  const char* view = m.view == vision::PostureRules::View::frontal ? "facing the camera"
                     : m.view == vision::PostureRules::View::side  ? "side-on"
                                                                   : "in no view the rules score";
  std::printf("  the photo is seen %s\n", view);
  return calibration;
}

void measureChain(const vision::ModelFolders& models, const cv::Mat& picture, const Options& options) {
  const auto calibration = photoCalibration(models, picture);
  malloc_trim(0);
  printMemory("before loading");
  core::ManualClock clock;
  vision::FramePublisher publisher;
  Results results;
  results.giveUp.setSingleShot(true);
  QObject::connect(&results.giveUp, &QTimer::timeout, &results.waiting, &QEventLoop::quit);
  vision::PostureMonitoringVideoProcessingChain chain(models, clock);
  printMemory("model loaded");
  chain.setDelegate(&results);
  chain.setUpstreamFramePublisher(&publisher);
  chain.setCalibration(calibration);
  chain.startProcessing();
  for (int i = 0; i < 2; ++i) scoreOne(clock, publisher, results, picture);  // warm-up
  const double cpu0 = bench::processCpuMs();
  double busyWall = 0;
  int scored = 0;
  for (int i = 0; i < options.frames; ++i) {
    const double start = bench::wallMs();
    scored += scoreOne(clock, publisher, results, picture) ? 1 : 0;
    busyWall += bench::wallMs() - start;
    std::this_thread::sleep_for(std::chrono::milliseconds(options.gapMs));
  }
  const double cpu = bench::processCpuMs() - cpu0;
  if (scored != options.frames)
    std::printf("  only %d of %d frames scored%s%s\n", scored, options.frames, results.failure.empty() ? "" : ": ",
                results.failure.c_str());
  printCpu("the posture chain (its worker thread)", cpu, busyWall, options.frames);
  printMemory("while monitoring");
  std::printf("  %-22s %6.1f MiB\n", "peak RSS so far", peakResidentMiB());
  chain.stopProcessing();
}

// The model alone on the calling thread, OpenCV spreading its loops over its pool.
void measureModel(const char* name, const vision::ModelFolders& models, const cv::Mat& picture, int frames) {
  vision::KeypointModel keypoints(vision::modelFile(models, vision::kKeypointModelName));
  auto classifier = vision::loadPostureClassifier(models);
  for (int i = 0; i < 2; ++i) keypoints.predict(picture);
  const double cpu0 = bench::processCpuMs(), wall0 = bench::wallMs();
  for (int i = 0; i < frames; ++i) {
    auto points = keypoints.predict(picture);
    points[vision::kLeftEye].score = points[vision::kRightEye].score = 0.9f;  // past the gate
    classifier->predict(points, 16.0 / 9.0);
  }
  printCpu(name, bench::processCpuMs() - cpu0, bench::wallMs() - wall0, frames);
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--frames" && i + 1 < argc) {
      options.frames = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--gap-ms" && i + 1 < argc) {
      options.gapMs = std::max(0, std::atoi(argv[++i]));
    } else if (arg == "--pool") {
      options.pool = true;
    } else if (arg == "--generated") {
      options.generated = true;
    } else {
      std::fprintf(stderr, "usage: posture_bench [--frames N] [--gap-ms MS] [--pool] [--generated]\n");
      std::exit(2);
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  QCoreApplication app(argc, argv);
  printLoad("at start");
  cv::Mat picture;
  const QImage photo = QImage(QStringLiteral("/usr/share/doc/opencv-doc/examples/data/messi5.jpg"))
                           .convertToFormat(QImage::Format_RGB888);
  if (!photo.isNull())
    cv::cvtColor(cv::Mat(photo.height(), photo.width(), CV_8UC3, const_cast<uchar*>(photo.constBits()),
                         static_cast<std::size_t>(photo.bytesPerLine())),
                 picture, cv::COLOR_RGB2BGR);
  if (picture.empty()) {
    std::printf("no sample photo (opencv-doc): frames of noise, which the rules may not score\n");
    picture = cv::Mat(720, 1280, CV_8UC3);
    cv::randu(picture, 0, 255);
  } else {
    cv::resize(picture, picture, cv::Size(1280, 720));  // a camera-sized frame
  }
  const auto built = bench::builtKeypointModel();
  if (built.empty()) {
    std::printf("the build did not make the real keypoint model: not measured\n");
  } else {
    std::printf("the real keypoint model, 1280x720 frames, %d frames %d ms apart, OpenCV's pool %d threads\n",
                options.frames, options.gapMs, cv::getNumThreads());
    measureChain(built.parent_path(), picture, options);
    printMemory("chain destroyed");
    malloc_trim(0);  // as the app does when monitoring stops
    printMemory("memory given back");
    if (options.pool) measureModel("the model alone on OpenCV's pool", built.parent_path(), picture, options.frames);
  }
  if (options.generated) {
    const auto tiny = bench::generateModels(false);
    const auto real = bench::generateModels(true);
    measureModel("generated test models, pool", tiny, picture, options.frames);
    measureModel("real-size generated model (~1 G MAC), pool", real, picture, options.frames);
    std::filesystem::remove_all(tiny);
    std::filesystem::remove_all(real);
  }
  printLoad("at end");
  std::printf("goal: under 2 %% of one core and under 150 MiB resident while monitoring\n");
}
