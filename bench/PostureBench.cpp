// What posture monitoring costs, capture included, with the keypoint model the build made: the
// app's own pipeline (the shared camera, the sampler that opens it for each sample, the posture
// chain on its worker) runs on real timers for a stretch of wall time, and the whole process's CPU
// over it is its share of one core. The camera is Qt Multimedia's player decoding a 1280x720
// Motion-JPEG clip at 30 frames/s (what a webcam sends over USB), written here from a photo,
// behind the same frame-source port and picture conversion as the camera: a V4L2 loopback device
// cannot be made in a container. The sampler opens and closes it as it would the camera, and the
// share of time it is open is the camera's duty cycle.
//
//   posture_bench [--seconds S] [--pool] [--generated]
//
//   --seconds S    wall time monitored (default 60: twelve samples)
//   --pool         also the model alone on OpenCV's thread pool
//   --generated    also the generated test models (tiny, and of the real model's size)
#include <malloc.h>
#include <stdlib.h>

#include <QGuiApplication>
#include <QImage>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include "bench/BenchSupport.h"
#include "bench/ProcessMemory.h"
#include "core/time/QtTimerFactory.h"
#include "posture/PostureCameraSampler.h"
#include "vision/KeypointModel.h"
#include "vision/OnnxModel.h"
#include "vision/PostureChain.h"
#include "vision/PostureRules.h"
#include "vision/PostureScoring.h"
#include "vision/camera/CameraClient.h"
#include "vision/camera/QtCameraFrameSource.h"

using namespace norv;

namespace {

struct Options {
  int seconds = 60;
  bool pool = false;
  bool generated = false;
};

const char* const kPhoto = "/usr/share/doc/opencv-doc/examples/data/messi5.jpg";

const double kIntervalMs = std::chrono::duration<double, std::milli>(vision::IPostureChain::kFrameInterval).count();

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

// A webcam's stream: a Motion-JPEG clip the player decodes frame by frame, as long as it is open.
class ClipCamera final : public vision::IVideoFrameSource {
 public:
  explicit ClipCamera(const std::filesystem::path& clip) {
    player_.setSource(QUrl::fromLocalFile(QString::fromStdString(clip.string())));
    player_.setLoops(QMediaPlayer::Infinite);
    player_.setVideoSink(&sink_);
    QObject::connect(
        &sink_, &QVideoSink::videoFrameChanged, &sink_,
        [this](const QVideoFrame& frame) {
          std::lock_guard lock(mutex_);
          ++decoded_;
          if (frameSink_)
            frameSink_(vision::VideoFrame::deferred([frame] { return vision::QtCameraFrameSource::toPicture(frame); }));
        },
        Qt::DirectConnection);
  }
  void start(const std::string&, FrameSink sink) override {
    {
      std::lock_guard lock(mutex_);
      frameSink_ = std::move(sink);
    }
    openedAt_ = bench::wallMs();
    ++opens_;
    player_.play();
  }
  void stop() override {
    {
      std::lock_guard lock(mutex_);
      frameSink_ = nullptr;
    }
    player_.stop();
    openMs_ += bench::wallMs() - openedAt_;
    openedAt_ = 0;
  }
  bool isRunning() const override { return openedAt_ > 0; }

  double openMs() const { return openMs_ + (openedAt_ > 0 ? bench::wallMs() - openedAt_ : 0); }
  int opens() const { return opens_; }
  long decoded() {
    std::lock_guard lock(mutex_);
    return decoded_;
  }

 private:
  QMediaPlayer player_;
  QVideoSink sink_;
  std::mutex mutex_;
  FrameSink frameSink_;
  long decoded_ = 0;
  double openedAt_ = 0, openMs_ = 0;
  int opens_ = 0;
};

struct DefaultSettings final : core::ILoadSettingsUseCase {
  core::Settings execute() override { return core::Settings::defaults(); }
};

class Scores final : public vision::PostureMonitoringVideoProcessingChainDelegate {
 public:
  void didPredictPosture(float, float, float) override { ++scored; }
  void didFail(const std::string& reason) override { failure = reason; }
  int scored = 0;
  std::string failure;
};

// The photo's own pose as the calibration, so that every frame is scored.
vision::PostureCalibration photoCalibration(vision::KeypointModel& keypoints, const cv::Mat& picture) {
  const auto m =
      vision::PostureRules::measure(keypoints.predict(picture), static_cast<double>(picture.cols) / picture.rows);
  vision::PostureCalibration calibration;
  if (m.view == vision::PostureRules::View::frontal)
    calibration.frontal = vision::PostureCalibration::Frontal{m.a, m.b, m.eyeSpan, m.eyeY, m.neck};
  if (m.view == vision::PostureRules::View::side) calibration.side = vision::PostureCalibration::Side{m.a, m.neck};
  return calibration;
}

// A 1280x720 Motion-JPEG clip of the photo (make_webcam_clip), written into `folder`.
std::filesystem::path writeClip(const std::filesystem::path& folder) {
  const auto clip = folder / "webcam.avi";
  const std::string command = std::string("'") + NORV_MAKE_WEBCAM_CLIP + "' '" + kPhoto + "' '" + clip.string() + "'";
  if (std::system(command.c_str()) != 0) std::printf("  the clip could not be written\n");
  return clip;
}

void measurePipeline(const vision::ModelFolders& models, const cv::Mat& picture, const Options& options) {
  const auto folder = std::filesystem::temp_directory_path() / ("norv-posture-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto clip = writeClip(folder);
  vision::PostureCalibration calibration;
  {
    vision::KeypointModel keypoints(vision::modelFile(models, vision::kKeypointModelName));
    calibration = photoCalibration(keypoints, picture);
  }
  malloc_trim(0);
  printMemory("before monitoring");
  ClipCamera source(clip);
  DefaultSettings settings;
  vision::SharedCamera camera(source, settings);
  vision::CameraClient client(camera);
  core::QtTimerFactory timers;
  Scores scores;
  vision::PostureMonitoringVideoProcessingChain chain(models);
  chain.setDelegate(&scores);
  chain.setUpstreamFramePublisher(&client.framePublisher());
  chain.setCalibration(calibration);
  chain.startProcessing();
  posture::PostureCameraSampler sampler(posture::PostureCameraSampler::Dependencies{
      client,
      timers,
      nullptr,
      [&chain] { return chain.takeFrame(); },
      [](std::exception_ptr) { std::printf("  the clip could not be played\n"); },
      {}});
  printMemory("model loaded");
  const double cpu0 = bench::processCpuMs(), wall0 = bench::wallMs();
  double peak = 0;
  QTimer memory;
  QObject::connect(&memory, &QTimer::timeout, &memory, [&peak] { peak = std::max(peak, bench::residentMiB()); });
  memory.start(1000);
  sampler.start();
  QTimer::singleShot(options.seconds * 1000, qApp, [] { QCoreApplication::quit(); });
  QCoreApplication::exec();
  sampler.stop();
  const double cpu = bench::processCpuMs() - cpu0, wall = bench::wallMs() - wall0;
  memory.stop();
  std::printf("  %d s monitored: %d samples scored%s%s, the camera opened %d times, %ld frames decoded\n",
              options.seconds, scores.scored, scores.failure.empty() ? "" : ", failed: ", scores.failure.c_str(),
              source.opens(), source.decoded());
  std::printf("  CPU, capture and decoding included: %.1f ms a sample, %.2f %% of one core (goal: at most 1 %%)\n",
              scores.scored ? cpu / scores.scored : 0.0, 100.0 * cpu / wall);
  std::printf("  the camera open %.1f %% of the time (%.0f ms a sample)\n", 100.0 * source.openMs() / wall,
              source.opens() ? source.openMs() / source.opens() : 0.0);
  printMemory("while monitoring");
  std::printf("  %-22s %6.1f MiB (goal: at most 100 MiB), peak of the process %.1f MiB\n", "RSS at most", peak,
              peakResidentMiB());
  chain.stopProcessing();
  std::filesystem::remove_all(folder);
}

// One inference on the calling thread, as the posture worker runs it: what bounds a sample.
void measureInference(const vision::ModelFolders& models, const cv::Mat& picture, int frames, bool pool) {
  vision::KeypointModel keypoints(vision::modelFile(models, vision::kKeypointModelName));
  const int threads = cv::getNumThreads();
  if (!pool) cv::setNumThreads(1);
  for (int i = 0; i < 2; ++i) keypoints.predict(picture);
  const double cpu0 = bench::processCpuMs(), wall0 = bench::wallMs();
  for (int i = 0; i < frames; ++i) keypoints.predict(picture);
  const double cpu = bench::processCpuMs() - cpu0, wall = bench::wallMs() - wall0;
  std::printf(
      "  the keypoint model alone, %s: %.1f ms CPU, %.1f ms wall an inference: %.2f %% of one core at one "
      "every %.0f s\n",
      pool ? "OpenCV's pool" : "one thread", cpu / frames, wall / frames, 100.0 * cpu / frames / kIntervalMs,
      kIntervalMs / 1000);
  cv::setNumThreads(threads);
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seconds" && i + 1 < argc) {
      options.seconds = std::max(5, std::atoi(argv[++i]));
    } else if (arg == "--pool") {
      options.pool = true;
    } else if (arg == "--generated") {
      options.generated = true;
    } else {
      std::fprintf(stderr, "usage: posture_bench [--seconds S] [--pool] [--generated]\n");
      std::exit(2);
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  // The frames are made pictures as the app makes them, which wants a GUI application (no window).
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  printLoad("at start");
  cv::Mat picture;
  const QImage photo = QImage(QString::fromUtf8(kPhoto)).convertToFormat(QImage::Format_RGB888);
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
    std::printf("the real keypoint model, a 1280x720 Motion-JPEG stream at 30 frames/s, a sample every %.0f s\n",
                kIntervalMs / 1000);
    measurePipeline(built.parent_path(), picture, options);
    malloc_trim(0);  // as the app does when monitoring stops
    printMemory("monitoring stopped");
    measureInference(built.parent_path(), picture, 10, false);
    if (options.pool) measureInference(built.parent_path(), picture, 10, true);
  }
  if (options.generated) {
    const auto tiny = bench::generateModels(false);
    const auto real = bench::generateModels(true);
    measureInference(tiny, picture, 10, true);
    measureInference(real, picture, 10, true);
    std::filesystem::remove_all(tiny);
    std::filesystem::remove_all(real);
  }
  printLoad("at end");
  std::printf("goal: at most 1 %% of one core with capture included, at most 100 MiB resident while monitoring\n");
}
