#include <gtest/gtest.h>

#include <QCameraDevice>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>

#include "core/time/ManualClock.h"
#include "posture/PostureDecision.h"
#include "posture/PostureMonitoringVideoProcessing.h"
#include "tests/fixtures/vision/PoseTracks.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeBusyDesktop.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeSettingsWindowPresenter.h"
#include "tests/support/FakeUserNotifier.h"
#include "tests/support/FakeVideoFrameSource.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/VisionFixtures.h"
#include "tests/support/VisionTestDelegates.h"
#include "vision/camera/CameraClient.h"
#include "vision/camera/CameraErrors.h"
#include "vision/camera/QtCameraFrameSource.h"

namespace norv::posture {
namespace {

using namespace std::chrono_literals;

// No face looking at the camera, the nose low: the generated classifier says poor posture
// (posture = 1 - nose y = 0.2).
vision::VideoFrame slouching() {
  auto keypoints = test::uniformKeypoints(0.5f, 0.4f, 0.9f);
  keypoints[vision::kNose].y = 0.8f;
  return vision::frameOf(test::paintKeypointFrame(keypoints));
}

// The classifier decides: posture = 1 - nose y = 0.6.
vision::VideoFrame sideways() {
  return vision::frameOf(test::paintKeypointFrame(test::uniformKeypoints(0.5f, 0.4f, 0.9f)));
}

// A user facing a laptop's camera: the rules decide against the calibration.
vision::VideoFrame facing(const test::tracks::Sitting& pose) {
  const auto track = test::tracks::sittingTrack({{pose, 1, test::tracks::Camera{}}}, test::tracks::View::front, 1, 1);
  return vision::frameOf(test::paintKeypointFrame(track.front().keypoints, track.front().width, track.front().height));
}

struct PostureMonitoringTest : ::testing::Test {
  core::ManualClock clock;
  test::FakeUserNotifier notifier;
  test::RecordingCrashReporter reports;
  shell::UserNotifications notifications{notifier, reports};
  shell::WindowManager windows;
  test::FakeAlertManager alerts;
  VisionProblemReporter problems{alerts};
  PostureAlertManager postureAlerts{windows, notifications, clock, clock};
  test::FakeVideoFrameSource source;
  test::FakeLoadSettings settings;
  vision::SharedCamera camera{source, settings};
  vision::CameraClient client{camera};
  std::vector<std::string> shown;
  test::FakeSettingsWindowPresenter settingsWindow{shown};

  test::FakeBusySignal<ports::ICaptureInUse> call;  // another program on the camera

  std::unique_ptr<PostureMonitoringVideoProcessing> monitoring(std::filesystem::path models,
                                                               vision::CameraClient* otherCamera = nullptr,
                                                               PostureCalibrationStore* calibration = nullptr) {
    return std::make_unique<PostureMonitoringVideoProcessing>(PostureMonitoringVideoProcessing::Dependencies{
        otherCamera ? *otherCamera : client, clock, alerts, problems, postureAlerts, std::move(models), settingsWindow,
        test::postureChains(), calibration, &call});
  }
  // Starts monitoring and waits while its models load on a worker.
  static void start(PostureMonitoringVideoProcessing& posture) {
    posture.startMonitoring();
    ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return !posture.isStarting(); }));
  }
  // One sample: the time until the camera opens for it, a frame while the sensor settles, and the
  // frame taken (a camera held open for a calibration takes it at once).
  void capture(const vision::VideoFrame& frame) {
    for (int i = 0; i < 60 && !source.isRunning(); ++i) clock.advance(100ms);
    source.capture(frame);
    camera.drain();
    clock.advance(PostureCameraSampler::kSettle);
  }
};

TEST_F(PostureMonitoringTest, CameraFramesBecomeScoresAndTheStrictWindowEndsWithMonitoring) {
  auto posture = monitoring(test::generatedModels());
  QSignalSpy scored(posture.get(), &PostureMonitoringVideoProcessing::postureScored);
  QObject::connect(posture.get(), &PostureMonitoringVideoProcessing::postureScored, posture.get(),
                   [this](float, float, float score) {
                     test::runTask(applyPostureDecisionRule(core::PostureMonitoringMode::strict, score, postureAlerts));
                   });
  start(*posture);
  ASSERT_TRUE(posture->isMonitoring());
  EXPECT_TRUE(client.isRunning());

  capture(slouching());
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return scored.size() == 1; }, std::chrono::milliseconds(10000)));
  EXPECT_NEAR(scored[0][2].toFloat(), 0.2f, 2.0 / 255);
  EXPECT_TRUE(postureAlerts.isBlockingWindowOpen());

  capture(sideways());  // the classifier: posture = 1 - nose y = 0.6
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return scored.size() == 2; }, std::chrono::milliseconds(10000)));
  EXPECT_NEAR(scored[1][2].toFloat(), 0.6f, 2.0 / 255);
  EXPECT_FALSE(postureAlerts.isBlockingWindowOpen());

  clock.advance(10s);
  capture(slouching());
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return scored.size() == 3; }, std::chrono::milliseconds(10000)));
  ASSERT_TRUE(postureAlerts.isBlockingWindowOpen());
  posture->stopMonitoring();
  EXPECT_FALSE(postureAlerts.isBlockingWindowOpen());
  EXPECT_FALSE(posture->isMonitoring());
  EXPECT_FALSE(source.isRunning());
}

// The camera is opened for each sample and closed after it, so a call can have it between
// samples; while another program uses it, it is never opened, and the pane and one notification
// say so. Over a minute it is open for the sensor's settling time of each sample alone.
TEST_F(PostureMonitoringTest, TheCameraIsClosedBetweenSamplesAndNeverOpenedWhileAnotherAppHoldsIt) {
  auto posture = monitoring(test::generatedModels());
  QSignalSpy scored(posture.get(), &PostureMonitoringVideoProcessing::postureScored);
  start(*posture);
  ASSERT_TRUE(posture->isMonitoring());
  EXPECT_TRUE(source.isRunning()) << "the first sample opens the camera at once";
  source.capture(sideways());
  camera.drain();
  clock.advance(PostureCameraSampler::kSettle);
  EXPECT_FALSE(source.isRunning()) << "held after its sample";
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return scored.size() == 1; }, std::chrono::milliseconds(10000)));

  // A minute of samples, the clock moved in tenths of a second: open at the samples alone.
  int open = 0, ticks = 0;
  for (; ticks < 600; ++ticks) {
    if (source.isRunning()) {
      ++open;
      source.capture(sideways());
      camera.drain();
    }
    clock.advance(100ms);
  }
  EXPECT_EQ(source.startedWith.size(), 13u) << "one opening every five seconds";
  EXPECT_LE(open, 12 * 6) << "open for more than the sensor's settling";

  // A call takes the camera: never opened while it lasts, said in the pane and once as a notice.
  call.on = true;
  const auto opened = source.startedWith.size();
  const auto banners = notifier.banners.size();
  clock.advance(30s);
  EXPECT_EQ(source.startedWith.size(), opened) << "opened while another program holds it";
  EXPECT_FALSE(source.isRunning());
  ASSERT_TRUE(test::eventuallyProcessingEvents(
      [&] { return problems.postureFramingAdvice() == PostureMonitoringVideoProcessing::cameraBusyAdvice(); }));
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return notifier.banners.size() == banners + 1; }));
  EXPECT_EQ(notifier.banners.back().body, "Posture paused while another app uses the camera.");
  clock.advance(30s);
  QCoreApplication::processEvents();
  EXPECT_EQ(notifier.banners.size(), banners + 1) << "told once";

  // The call ends: the next sample opens the camera again and the note goes.
  call.on = false;
  clock.advance(5s);
  EXPECT_GT(source.startedWith.size(), opened);
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return problems.postureFramingAdvice().isEmpty(); }));
  posture->stopMonitoring();
  EXPECT_FALSE(source.isRunning());
  clock.advance(10s);
  EXPECT_FALSE(source.isRunning()) << "opened after monitoring stopped";
}

// Asked for a calibration, the camera stays open and frames come four a second; once it has
// ended, the camera is closed between samples again.
TEST_F(PostureMonitoringTest, ACalibrationHoldsTheCameraOpenUntilItEnds) {
  auto posture = monitoring(test::generatedModels());
  start(*posture);
  capture(facing(test::tracks::kUpright));
  EXPECT_FALSE(source.isRunning());
  auto& calibration = posture->calibration();
  calibration.startCalibration();
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return source.isRunning(); }));
  const auto opened = source.startedWith.size();
  for (int i = 0; i < 400 && calibration.calibrationStep() == IPostureCalibration::Step::measuring; ++i) {
    source.capture(facing(test::tracks::kUpright));
    camera.drain();
    clock.advance(vision::IPostureChain::kCalibrationInterval);
    test::eventuallyProcessingEvents([] { return false; }, std::chrono::milliseconds(5));
    if (calibration.calibrationStep() == IPostureCalibration::Step::measuring) {
      EXPECT_TRUE(source.isRunning());
    }
  }
  EXPECT_EQ(calibration.calibrationStep(), IPostureCalibration::Step::done);
  EXPECT_EQ(source.startedWith.size(), opened) << "closed and opened again while calibrating";
  // The frames after it are scored against it, at the usual rate: the camera closes.
  for (int i = 0; i < 20 && source.isRunning(); ++i) {
    source.capture(facing(test::tracks::kUpright));
    camera.drain();
    clock.advance(vision::IPostureChain::kCalibrationInterval);
    test::eventuallyProcessingEvents([] { return false; }, std::chrono::milliseconds(20));
  }
  EXPECT_FALSE(source.isRunning());
}

// The camera looks too high: the user is there, the shoulders never. The posture pane learns what
// to change; stopping monitoring takes the advice away.
TEST_F(PostureMonitoringTest, ShouldersOutOfThePictureGiveFramingAdviceUntilMonitoringStops) {
  auto posture = monitoring(test::generatedModels());
  QSignalSpy changed(&problems, &IPostureAvailability::postureAvailabilityChanged);
  start(*posture);
  ASSERT_TRUE(posture->isMonitoring());
  const test::tracks::Camera tooHigh{0.6, 0.45, 0, 10, 0, 16.0 / 9.0};
  const auto track =
      test::tracks::sittingTrack({{test::tracks::kUpright, 1, tooHigh}}, test::tracks::View::front, 1, 1);
  const vision::VideoFrame unframed =
      vision::frameOf(test::paintKeypointFrame(track.front().keypoints, track.front().width, track.front().height));
  for (int i = 0; i < 20 && problems.postureFramingAdvice().isEmpty(); ++i) {
    capture(unframed);
    test::eventuallyProcessingEvents([&] { return !problems.postureFramingAdvice().isEmpty(); },
                                     std::chrono::milliseconds(1500));
  }
  EXPECT_EQ(problems.postureFramingAdvice(), PostureMonitoringVideoProcessing::shouldersOutOfViewAdvice());
  EXPECT_FALSE(changed.isEmpty());
  // Told once as a notification too: a run that scores nothing is never silent.
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return notifier.banners.size() == 1; }));
  EXPECT_EQ(notifier.banners[0].body, PostureMonitoringVideoProcessing::shouldersOutOfViewAdvice());
  for (int i = 0; i < 4; ++i) capture(unframed);
  QCoreApplication::processEvents();
  EXPECT_EQ(notifier.banners.size(), 1u);
  posture->stopMonitoring();
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return problems.postureFramingAdvice().isEmpty(); }));
}

// The user's upright pose outlives a restart: kept in a file of the app's own, used at the next
// start at once. A calibration the user runs while slouched is questioned; kept, it replaces the
// stored one.
TEST_F(PostureMonitoringTest, TheCalibrationIsKeptAcrossRestartsUntilTheUserRecalibrates) {
  QTemporaryDir home;
  const std::filesystem::path folder = home.path().toStdString() + "/.local/share/com.brindlelabs.norv";
  PostureCalibrationStore store(folder / PostureCalibrationStore::kFileName);
  EXPECT_FALSE(store.load());
  // Frames until a steady stretch was scored (the worker takes the newest at each tick).
  const auto offerUntil = [&](const vision::VideoFrame& frame, const std::function<bool()>& done) {
    for (int i = 0; i < 200 && !done(); ++i) {
      capture(frame);
      test::eventuallyProcessingEvents(done, std::chrono::milliseconds(100));
    }
  };
  const auto calibrate = [&](const vision::VideoFrame& frame) {
    offerUntil(frame, [&] { return store.load().has_value(); });
  };
  {
    auto posture = monitoring(test::generatedModels(), nullptr, &store);
    QSignalSpy scored(posture.get(), &PostureMonitoringVideoProcessing::postureScored);
    start(*posture);
    calibrate(facing(test::tracks::kUpright));
    ASSERT_TRUE(store.load().has_value());
    EXPECT_EQ(scored.size(), 0) << "the calibrating frames score nothing";
    EXPECT_TRUE(store.load()->frontal);
    posture->stopMonitoring();
  }
  auto posture = monitoring(test::generatedModels(), nullptr, &store);
  QSignalSpy scored(posture.get(), &PostureMonitoringVideoProcessing::postureScored);
  start(*posture);
  capture(facing(test::tracks::kUpright));
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return scored.size() == 1; }, std::chrono::milliseconds(10000)));
  EXPECT_GT(scored[0][2].toFloat(), 0.5f) << "scored at once against the kept pose";
  // One frame at a time: a frame the worker has not taken yet gives way to the next.
  for (const qsizetype count : {2, 3}) {
    capture(facing(test::tracks::kSlouched));
    ASSERT_TRUE(
        test::eventuallyProcessingEvents([&] { return scored.size() == count; }, std::chrono::milliseconds(10000)));
  }
  EXPECT_LE(scored[2][2].toFloat(), 0.5f);

  const auto before = store.load();
  auto& calibration = posture->calibration();
  calibration.startCalibration();
  EXPECT_EQ(calibration.calibrationStep(), IPostureCalibration::Step::measuring);
  offerUntil(facing(test::tracks::kSlouched),
             [&] { return calibration.calibrationStep() != IPostureCalibration::Step::measuring; });
  ASSERT_EQ(calibration.calibrationStep(), IPostureCalibration::Step::questioned);
  EXPECT_EQ(store.load(), before) << "questioned: the stored one stays";
  EXPECT_EQ(scored.size(), 3) << "calibrating: nothing scored";
  calibration.keepCalibration();
  EXPECT_EQ(calibration.calibrationStep(), IPostureCalibration::Step::done)
      << int(calibration.calibrationStep()) << " hold " << int(calibration.calibrationProgress().hold) << " failure "
      << int(calibration.calibrationFailure()) << " doubt " << int(calibration.calibrationDoubt());
  ASSERT_TRUE(store.load().has_value());
  EXPECT_NE(store.load(), before);
  posture->stopMonitoring();
  EXPECT_EQ(std::filesystem::status(folder / PostureCalibrationStore::kFileName).permissions() &
                std::filesystem::perms::others_read,
            std::filesystem::perms::none);
}

TEST_F(PostureMonitoringTest, UnusableModelsTurnMonitoringOffWithOneAlert) {
  for (const char* folder : {"absent", "corrupt"}) {
    test::QtLogCapture log;
    VisionProblemReporter reporter(alerts);
    const auto before = alerts.shown().size();
    auto posture = std::make_unique<PostureMonitoringVideoProcessing>(PostureMonitoringVideoProcessing::Dependencies{
        client, clock, alerts, reporter, postureAlerts, test::generatedModels() / folder, settingsWindow,
        test::postureChains()});
    posture->startMonitoring();
    posture->startMonitoring();  // re-applied while loading: one load
    ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return !posture->isStarting(); }));
    start(*posture);  // a later start: no second alert
    EXPECT_FALSE(posture->isMonitoring());
    EXPECT_FALSE(source.isRunning());
    ASSERT_EQ(alerts.shown().size(), before + 1) << folder;
    EXPECT_EQ(alerts.last().title, "Posture monitoring unavailable");
    EXPECT_EQ(log.lines().filter("couldn't load its posture models").size(), 1) << folder;
    EXPECT_TRUE(log.contains(QString::fromStdString((test::generatedModels() / folder).string())));
  }
}

TEST_F(PostureMonitoringTest, ARefusedCameraOffersThePostureSettings) {
  auto posture = monitoring(test::generatedModels());
  source.failNextStart = [] { throw vision::CameraClientError(vision::CameraClientError::Code::cameraNotAuthorized); };
  start(*posture);
  EXPECT_FALSE(posture->isMonitoring());
  ASSERT_EQ(alerts.shown().size(), 1u);
  const auto& alert = alerts.last();
  EXPECT_EQ(alert.title, "Camera Access Required");
  EXPECT_EQ(alert.message, "Norv needs access to your camera. Please allow camera access in your system's settings.");
  EXPECT_EQ(alert.style, shell::AlertStyle::warning);
  EXPECT_EQ(alert.buttons, (std::vector<QString>{"Go to Settings", "Cancel"}));
  alerts.press(0);
  EXPECT_EQ(shown, std::vector<std::string>{"posture settings shown"});
}

TEST_F(PostureMonitoringTest, WithoutACameraMonitoringStaysOffAndSaysWhy) {
  if (!QMediaDevices::videoInputs().isEmpty()) GTEST_SKIP() << "this machine has a camera";
  vision::QtCameraFrameSource real;
  vision::SharedCamera realCamera(real, settings);
  vision::CameraClient realClient(realCamera);
  auto posture = monitoring(test::generatedModels(), &realClient);
  test::QtLogCapture log;
  start(*posture);
  EXPECT_TRUE(log.contains("Posture monitoring could not start the camera: deviceNotAvailable"));
  EXPECT_FALSE(posture->isMonitoring());
  posture->stopMonitoring();  // stops the camera holder even so
}

TEST_F(PostureMonitoringTest, APipelineFailureReleasesTheCameraAndTheWindow) {
  test::QtLogCapture log;
  auto posture = monitoring(test::generatedModels() / "short-output");
  start(*posture);
  postureAlerts.showBlockingWindow();
  ASSERT_TRUE(postureAlerts.isBlockingWindowOpen());
  capture(sideways());  // the classifier gives two values: the frame fails
  ASSERT_TRUE(
      test::eventuallyProcessingEvents([&] { return !posture->isMonitoring(); }, std::chrono::milliseconds(10000)));
  EXPECT_FALSE(postureAlerts.isBlockingWindowOpen());
  EXPECT_FALSE(source.isRunning());
  EXPECT_TRUE(log.contains("Posture monitoring stopped"));
}

TEST_F(PostureMonitoringTest, TheSharedCameraOutlivesAnotherHoldersStop) {
  auto posture = monitoring(test::generatedModels());
  QSignalSpy scored(posture.get(), &PostureMonitoringVideoProcessing::postureScored);
  start(*posture);
  {
    vision::CameraClient overlay(camera);  // an exercise break uses the same camera, then ends
    overlay.start();
    overlay.stop();
  }
  capture(slouching());
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return scored.size() == 1; }, std::chrono::milliseconds(10000)));
}

// The models load on a worker: a slow load never holds the event loop, and a stop
// meanwhile leaves the camera off.
struct SlowLoadTest : PostureMonitoringTest {
  std::atomic<bool> loaded{false};
  std::unique_ptr<PostureMonitoringVideoProcessing> slowMonitoring() {
    return std::make_unique<PostureMonitoringVideoProcessing>(PostureMonitoringVideoProcessing::Dependencies{
        client, clock, alerts, problems, postureAlerts, test::generatedModels(), settingsWindow,
        [this](const vision::ModelFolders& folder) {
          std::this_thread::sleep_for(1s);  // a model as slow as a large one
          auto chain = std::make_unique<vision::PostureMonitoringVideoProcessingChain>(folder);
          loaded = true;
          return chain;
        }});
  }
};

TEST_F(SlowLoadTest, ASecondLongLoadDoesNotHoldTheInterface) {
  auto posture = slowMonitoring();
  int turns = 0;
  QTimer turning;
  QObject::connect(&turning, &QTimer::timeout, &turning, [&] { ++turns; });
  turning.start(0);
  posture->startMonitoring();
  EXPECT_FALSE(loaded) << "the start returned before the models were loaded";
  EXPECT_TRUE(posture->isStarting());
  EXPECT_FALSE(posture->isMonitoring());
  EXPECT_FALSE(source.isRunning()) << "no camera before there is a pipeline for its frames";
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return posture->isMonitoring(); }));
  EXPECT_GT(turns, 1) << "the event loop turned while the models loaded";
  EXPECT_TRUE(source.isRunning());
}

TEST_F(SlowLoadTest, AStopWhileLoadingLeavesTheCameraOff) {
  auto posture = slowMonitoring();
  posture->startMonitoring();
  posture->stopMonitoring();
  QThreadPool::globalInstance()->waitForDone();  // the load ends on its worker
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(loaded);
  EXPECT_FALSE(posture->isStarting());
  EXPECT_FALSE(posture->isMonitoring());
  EXPECT_TRUE(source.startedWith.empty());
}

// Posture reads one frame in five seconds: the others are never converted.
TEST_F(PostureMonitoringTest, OnlyTheFramesItScoresAreConverted) {
  auto posture = monitoring(test::generatedModels());
  QSignalSpy scored(posture.get(), &PostureMonitoringVideoProcessing::postureScored);
  start(*posture);
  std::atomic<int> conversions{0};
  const vision::BgrImage picture = slouching().image();
  for (int i = 0; i < 30; ++i) {
    source.capture(vision::VideoFrame::deferred([&] {
      ++conversions;
      return picture;
    }));
    camera.drain();
  }
  clock.advance(5s);
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return scored.size() == 1; }, std::chrono::milliseconds(10000)));
  EXPECT_EQ(conversions, 1);
}

}  // namespace
}  // namespace norv::posture
