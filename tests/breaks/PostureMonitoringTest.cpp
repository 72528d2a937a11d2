/*
 * Tests PostureMonitoringVideoProcessing against a fake frame source shared through SharedCamera
 * and CameraClient, a ManualClock, fake alerts and a real PostureAlertManager. The fixture's
 * monitoring() builds the processor from a Dependencies bundle, using its own client unless a
 * camera is passed. Its capture() pushes one frame through the source, drains the camera and
 * advances five seconds so the pipeline scores it. The tests follow a score into the strict
 * decision rule and its blocking window. They also cover unusable models, a refused or absent
 * camera, and a pipeline failure, each turning monitoring off. The last test checks that the
 * shared camera keeps delivering after another holder stops.
 */
#include <gtest/gtest.h>

#include <QCameraDevice>
#include <QMediaDevices>
#include <QSignalSpy>

#include "breaks/camera/CameraErrors.h"
#include "breaks/camera/QtCameraFrameSource.h"
#include "breaks/posture/PostureDecision.h"
#include "breaks/posture/PostureMonitoringVideoProcessing.h"
#include "core/time/ManualClock.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeUserNotifier.h"
#include "tests/support/FakeVideoFrameSource.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/VisionFixtures.h"
#include "tests/support/VisionTestDelegates.h"

namespace norv::breaks {
namespace {

using namespace std::chrono_literals;

// Eyes seen, shoulders apart, nose low in the picture: the nose rule says poor posture.
VideoFrame slouching() {
  auto keypoints = test::uniformKeypoints(0.5f, 0.4f, 0.9f);
  keypoints[kLeftShoulder].x = 0.3f;
  keypoints[kRightShoulder].x = 0.7f;
  keypoints[kNose].y = 0.8f;
  return {test::paintKeypointFrame(keypoints)};
}

// Shoulders together: the classifier decides.
VideoFrame sideways() { return {test::paintKeypointFrame(test::uniformKeypoints(0.5f, 0.4f, 0.9f))}; }

struct PostureMonitoringTest : ::testing::Test {
  core::ManualClock clock;
  test::FakeUserNotifier notifier;
  test::RecordingCrashReporter reports;
  // Members are built in declaration order, so notifier and reports must come before the
  // notifications that take them.
  shell::UserNotifications notifications{notifier, reports};
  shell::WindowManager windows;
  test::FakeAlertManager alerts;
  VisionProblemReporter problems{alerts};
  PostureAlertManager postureAlerts{windows, notifications, clock, clock};
  test::FakeVideoFrameSource source;
  test::FakeLoadSettings settings;
  // The camera wraps the fake source, and the client holds the camera, so frames captured on
  // source reach the processor only after camera.drain().
  SharedCamera camera{source, settings};
  CameraClient client{camera};
  // Counts calls to the settings callback handed to the processor, which the refused-camera
  // alert's first button triggers.
  int settingsOpened = 0;

  std::unique_ptr<PostureMonitoringVideoProcessing> monitoring(std::filesystem::path models,
                                                               ICameraClient* camera = nullptr) {
    // A null camera means the fixture's client; the lambda records each request to open the
    // settings.
    return std::make_unique<PostureMonitoringVideoProcessing>(
        PostureMonitoringVideoProcessing::Dependencies{camera ? *camera : client, clock, alerts, problems,
                                                       postureAlerts, std::move(models), [this] { ++settingsOpened; }});
  }
  // One frame from the camera, then the five seconds the pipeline waits.
  void capture(const VideoFrame& frame) {
    source.capture(frame);
    camera.drain();
    clock.advance(5s);
  }
};

TEST_F(PostureMonitoringTest, CameraFramesBecomeScoresAndTheStrictWindowEndsWithMonitoring) {
  auto posture = monitoring(test::generatedModels());
  QSignalSpy scored(posture.get(), &PostureMonitoringVideoProcessing::postureScored);
  // Each score is passed to the strict-mode decision rule and run to completion with runTask, so
  // the blocking window's state can be checked right after.
  posture->connect(posture.get(), &PostureMonitoringVideoProcessing::postureScored, [this](float, float, float score) {
    test::runTask(applyPostureDecisionRule(core::PostureMonitoringMode::strict, score, postureAlerts));
  });
  posture->startMonitoring();
  ASSERT_TRUE(posture->isMonitoring());
  EXPECT_TRUE(client.isRunning());

  capture(slouching());
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return scored.size() == 1; }, std::chrono::milliseconds(10000)));
  // The slouching frame scores 0 by the nose rule, and strict mode opens the blocking window.
  EXPECT_EQ(scored[0][2].toFloat(), 0.0f);
  EXPECT_TRUE(postureAlerts.isBlockingWindowOpen());

  capture(sideways());  // the classifier: posture = 1 - nose y = 0.6
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return scored.size() == 2; }, std::chrono::milliseconds(10000)));
  EXPECT_NEAR(scored[1][2].toFloat(), 0.6f, 2.0 / 255);
  // A score of about 0.6 closes the window again under the strict rule.
  EXPECT_FALSE(postureAlerts.isBlockingWindowOpen());

  clock.advance(10s);
  capture(slouching());
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return scored.size() == 3; }, std::chrono::milliseconds(10000)));
  ASSERT_TRUE(postureAlerts.isBlockingWindowOpen());
  // Stopping with the window open closes it and stops the fake source.
  posture->stopMonitoring();
  EXPECT_FALSE(postureAlerts.isBlockingWindowOpen());
  EXPECT_FALSE(posture->isMonitoring());
  EXPECT_FALSE(source.isRunning());
}

TEST_F(PostureMonitoringTest, UnusableModelsTurnMonitoringOffWithOneAlert) {
  // Each folder gets its own reporter so one folder's alert does not suppress the other's, and the
  // alert count is compared against its value before.
  for (const char* folder : {"absent", "corrupt"}) {
    test::QtLogCapture log;
    VisionProblemReporter reporter(alerts);
    const auto before = alerts.shown().size();
    auto posture = std::make_unique<PostureMonitoringVideoProcessing>(PostureMonitoringVideoProcessing::Dependencies{
        client, clock, alerts, reporter, postureAlerts, test::generatedModels() / folder, {}});
    posture->startMonitoring();
    posture->startMonitoring();  // re-applied settings: no second alert
    EXPECT_FALSE(posture->isMonitoring());
    EXPECT_FALSE(source.isRunning());
    ASSERT_EQ(alerts.shown().size(), before + 1) << folder;
    EXPECT_EQ(alerts.last().title, "Posture Monitoring Unavailable");
    // Exactly one log line names the failure, despite the two starts.
    EXPECT_EQ(log.lines().filter("couldn't load its posture models").size(), 1) << folder;
    // The log also names the folder that was tried, as a full path.
    EXPECT_TRUE(log.contains(QString::fromStdString((test::generatedModels() / folder).string())));
  }
}

TEST_F(PostureMonitoringTest, ARefusedCameraOffersThePostureSettings) {
  auto posture = monitoring(test::generatedModels());
  // The next start throws not-authorized; startMonitoring absorbs it and shows an alert instead of
  // rethrowing.
  source.failNextStart = [] { throw CameraClientError(CameraClientError::Code::cameraNotAuthorized); };
  EXPECT_NO_THROW(posture->startMonitoring());
  EXPECT_FALSE(posture->isMonitoring());
  ASSERT_EQ(alerts.shown().size(), 1u);
  const auto& alert = alerts.last();
  EXPECT_EQ(alert.title, "Camera Access Required");
  EXPECT_EQ(alert.message, "Norv needs access to your camera. Please allow camera access in your system's settings.");
  EXPECT_EQ(alert.style, shell::AlertStyle::warning);
  EXPECT_EQ(alert.buttons, (std::vector<QString>{"Go to Settings", "Cancel"}));
  // Pressing the first button, "Go to Settings", must call the settings callback once.
  alerts.press(0);
  EXPECT_EQ(settingsOpened, 1);
}

TEST_F(PostureMonitoringTest, WithoutACameraTheStartFailsHonestly) {
  // A real Qt camera source only fails to start on a machine without a video input, so the test
  // skips otherwise.
  if (!QMediaDevices::videoInputs().isEmpty()) GTEST_SKIP() << "this machine has a camera";
  QtCameraFrameSource real;
  SharedCamera realCamera(real, settings);
  CameraClient realClient(realCamera);
  auto posture = monitoring(test::generatedModels(), &realClient);
  // Unlike a refused camera, a missing device comes out of startMonitoring as a CameraError with
  // deviceNotAvailable.
  try {
    posture->startMonitoring();
    ADD_FAILURE() << "monitoring started without a camera";
  } catch (const CameraError& error) {
    EXPECT_EQ(error.code(), CameraError::Code::deviceNotAvailable);
  }
  EXPECT_FALSE(posture->isMonitoring());
  posture->stopMonitoring();  // stops the camera holder even so
}

TEST_F(PostureMonitoringTest, APipelineFailureReleasesTheCameraAndTheWindow) {
  test::QtLogCapture log;
  auto posture = monitoring(test::generatedModels() / "short-output");
  posture->startMonitoring();
  // The window is opened by hand so the test can see that the failure closes it.
  postureAlerts.showBlockingWindow();
  ASSERT_TRUE(postureAlerts.isBlockingWindowOpen());
  // The classifier in this folder returns two values, so the first sideways frame fails and
  // monitoring ends.
  capture(sideways());  // the classifier gives two values: the frame fails
  ASSERT_TRUE(
      test::eventuallyProcessingEvents([&] { return !posture->isMonitoring(); }, std::chrono::milliseconds(10000)));
  EXPECT_FALSE(postureAlerts.isBlockingWindowOpen());
  EXPECT_FALSE(source.isRunning());
  // The failure is logged as well as undoing the camera and window.
  EXPECT_TRUE(log.contains("Posture monitoring stopped"));
}

TEST_F(PostureMonitoringTest, TheSharedCameraOutlivesAnotherHoldersStop) {
  auto posture = monitoring(test::generatedModels());
  QSignalSpy scored(posture.get(), &PostureMonitoringVideoProcessing::postureScored);
  posture->startMonitoring();
  {
    // A second client starts and stops the same SharedCamera; monitoring's own hold must keep
    // frames flowing.
    CameraClient overlay(camera);  // an exercise break uses the same camera, then ends
    overlay.start();
    overlay.stop();
  }
  capture(slouching());
  // One score after the overlay's stop shows the processor still receives frames.
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return scored.size() == 1; }, std::chrono::milliseconds(10000)));
}

}  // namespace
}  // namespace norv::breaks
