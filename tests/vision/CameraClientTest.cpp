/*
 * Checks the camera stack. `QtCameraFrameSource` reports a missing device and turns Qt frames into
 * mirrored BGR pictures. `CameraClient` holders share one `SharedCamera` over a fake frame source.
 * The tests drive the fake's `capture`, `lose` and `failNextStart`, and call `camera.drain()`
 * before reading what subscribers saw. Between them they cover delivery on the capture thread,
 * dropping of frames a slow subscriber cannot take, starting and stopping shared by holders, the
 * camera id read at each start, recovery from failure, subscription lifetimes and the preview's
 * aspect fill.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <QCameraDevice>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <condition_variable>
#include <mutex>

#include "tests/support/FakeVideoFrameSource.h"
#include "tests/support/VisionTestDelegates.h"
#include "tests/ui/Render.h"
#include "vision/MatFrames.h"
#include "vision/camera/CameraClient.h"
#include "vision/camera/CameraErrors.h"
#include "vision/camera/QtCameraFrameSource.h"
#include "vision/views/CameraPreviewView.h"

namespace norv::vision {
namespace {

using test::FakeLoadSettings;
using test::FakeVideoFrameSource;

// A 4x4 frame with every channel set to `value`; `valueOf` reads back its first byte.
VideoFrame frameOfValue(int value) { return frameOf(cv::Mat(4, 4, CV_8UC3, cv::Scalar(value, value, value))); }
int valueOf(const VideoFrame& frame) { return frame.image().data[0]; }

// This machine has no camera: the real adapter says so instead of pretending.
TEST(QtCameraFrameSourceTest, NoCameraGivesDeviceNotAvailable) {
  // Runs only where Qt lists no video inputs.
  if (!QMediaDevices::videoInputs().isEmpty()) GTEST_SKIP() << "this machine has a camera";
  QtCameraFrameSource source;
  FakeLoadSettings settings;
  SharedCamera camera(source, settings);
  CameraClient client(camera);
  // Both the default id and a named device must fail the same way, and leave neither the client
  // nor the source running.
  for (const std::string id : {"", "/dev/video7"}) {
    settings.settings.cameraSettings.selectedCameraId = id;
    try {
      client.start();
      ADD_FAILURE() << "started without a camera";
    } catch (const CameraError& error) {
      EXPECT_EQ(error.code(), CameraError::Code::deviceNotAvailable);
      EXPECT_STREQ(error.what(), "deviceNotAvailable");
    }
    EXPECT_FALSE(client.isRunning());
    EXPECT_FALSE(source.isRunning());
  }
  client.stop();  // harmless when not running
}

TEST(QtCameraFrameSourceTest, FramesBecomeMirroredBgrPictures) {
  // A 4x2 RGBX frame with red (200, 50, 0) in column 0 and (0, 50, 100) in the other columns.
  QVideoFrame frame(QVideoFrameFormat(QSize(4, 2), QVideoFrameFormat::Format_RGBX8888));
  ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
  for (int y = 0; y < 2; ++y) {
    auto* row = frame.bits(0) + y * frame.bytesPerLine(0);
    for (int x = 0; x < 4; ++x) {
      const uchar rgbx[] = {uchar(x == 0 ? 200 : 0), 50, uchar(x == 0 ? 0 : 100), 255};  // red at the left edge
      std::copy(std::begin(rgbx), std::end(rgbx), row + x * 4);
    }
  }
  frame.unmap();
  const VideoFrame converted(QtCameraFrameSource::toPicture(frame));
  const cv::Mat picture = matOf(converted);
  ASSERT_EQ(picture.type(), CV_8UC3);
  ASSERT_EQ(picture.size(), cv::Size(4, 2));
  // Column 3 now holds the left edge's red, in BGR order. Column 0 holds the old column 3, (0, 50,
  // 100), in BGR order as (100, 50, 0).
  EXPECT_EQ(picture.at<cv::Vec3b>(0, 3), cv::Vec3b(0, 50, 200));  // mirrored: red now at the right, as BGR
  EXPECT_EQ(picture.at<cv::Vec3b>(1, 0), cv::Vec3b(100, 50, 0));
}

// `camera` is declared after `source` and `settings` because members are built in declaration
// order, and it is constructed from both.
struct CameraClientTest : ::testing::Test {
  FakeVideoFrameSource source;
  FakeLoadSettings settings;
  SharedCamera camera{source, settings};
};

TEST_F(CameraClientTest, FramesReachSubscribersOnTheCaptureQueue) {
  CameraClient client(camera);
  std::vector<int> seen;
  std::string thread;
  auto subscription = client.framePublisher().subscribe([&](const VideoFrame& frame) {
    char name[32] = {};
    // Linux limits thread names to 15 characters, which is why the label is cut to 15 below.
    pthread_getname_np(pthread_self(), name, sizeof name);
    thread = name;
    seen.push_back(valueOf(frame));
  });
  client.start();
  source.capture(frameOfValue(7));
  camera.drain();
  EXPECT_EQ(seen, std::vector<int>{7});
  EXPECT_EQ(thread, std::string(SharedCamera::kVideoCaptureQueueLabel).substr(0, 15));
}

// The subscriber blocks inside frame 1 while frames 2 to 6 arrive. Only the newest, 6, is
// delivered after release. Frames 2, 3, 4 and 5 are dropped, giving a count of 4.
TEST_F(CameraClientTest, ASlowSubscriberGetsTheNewestFrameAndTheRestAreDropped) {
  CameraClient client(camera);
  std::mutex mutex;
  std::condition_variable changed;
  bool inFirst = false, release = false;
  std::vector<int> seen;
  auto subscription = client.framePublisher().subscribe([&](const VideoFrame& frame) {
    std::unique_lock lock(mutex);
    seen.push_back(valueOf(frame));
    if (seen.size() == 1) {
      inFirst = true;
      changed.notify_all();
      // Waiting releases the mutex, so the test thread can take it and set `release`.
      changed.wait(lock, [&] { return release; });
    }
  });
  client.start();
  source.capture(frameOfValue(1));
  {
    std::unique_lock lock(mutex);
    // Frames 2 to 6 must not be captured until frame 1 is inside the subscriber, or there would be
    // nothing to drop.
    changed.wait(lock, [&] { return inFirst; });
  }
  for (int value = 2; value <= 6; ++value) source.capture(frameOfValue(value));
  {
    std::lock_guard lock(mutex);
    release = true;
  }
  changed.notify_all();
  camera.drain();
  EXPECT_EQ(seen, (std::vector<int>{1, 6}));
  EXPECT_EQ(camera.droppedFrames(), 4u);
}

// The source starts on the first holder's start and stops only when the last running holder stops.
// A repeated stop and a destroyed holder each release only their own hold.
TEST_F(CameraClientTest, TheCameraRunsWhileAnyHolderRuns) {
  CameraClient posture(camera);
  CameraClient overlay(camera);
  posture.start();
  overlay.start();  // already running: no second configuration
  EXPECT_EQ(source.startedWith.size(), 1u);
  overlay.stop();  // the break ends: posture monitoring keeps its frames
  EXPECT_TRUE(posture.isRunning());
  EXPECT_FALSE(overlay.isRunning());
  EXPECT_TRUE(source.isRunning());
  overlay.stop();  // twice: harmless, and does not count as posture's stop
  EXPECT_TRUE(source.isRunning());
  {
    CameraClient passing(camera);
    passing.start();
  }  // a holder that goes away lets go of the camera
  EXPECT_TRUE(source.isRunning());
  posture.stop();
  EXPECT_FALSE(source.isRunning());
  EXPECT_EQ(source.stops, 1);
}

// `startedWith` records the camera id of each real start. A start while already running records
// nothing. The unreadable settings at the end fall back to the empty default id.
TEST_F(CameraClientTest, EachStartReadsTheChosenCameraAndFallsBackToTheDefault) {
  CameraClient client(camera);
  settings.settings.cameraSettings.selectedCameraId = "usb-cam-2";
  client.start();
  settings.settings.cameraSettings.selectedCameraId = "usb-cam-3";
  client.start();  // running: the old camera stays
  client.stop();
  client.start();
  client.stop();
  settings.readable = false;  // unreadable settings: the default camera
  client.start();
  EXPECT_EQ(source.startedWith, (std::vector<std::string>{"usb-cam-2", "usb-cam-3", ""}));
}

// The failed attempt is not among the recorded starts. The source starts twice in all: once after
// the failure, and once after the device is lost.
TEST_F(CameraClientTest, AFailedStartLeavesTheHolderStoppedAndTheNextStartTriesAgain) {
  CameraClient client(camera);
  source.failNextStart = [] { throw CameraClientError(CameraClientError::Code::cameraNotAuthorized); };
  EXPECT_THROW(client.start(), CameraClientError);
  EXPECT_FALSE(client.isRunning());
  client.start();
  EXPECT_TRUE(client.isRunning());
  source.lose();  // the device went away
  EXPECT_FALSE(client.isRunning());
  client.start();
  EXPECT_TRUE(client.isRunning());
  EXPECT_EQ(source.startedWith.size(), 2u);
}

// Frame 2 arrives while stopped and frame 4 after `cancel`, so only 1 and 3 reach the subscriber.
TEST_F(CameraClientTest, SubscriptionsOutliveStopAndStart) {
  CameraClient client(camera);
  std::vector<int> seen;
  auto subscription = client.framePublisher().subscribe([&](const VideoFrame& f) { seen.push_back(valueOf(f)); });
  client.start();
  source.capture(frameOfValue(1));
  camera.drain();
  client.stop();
  source.capture(frameOfValue(2));  // stopped: not captured
  client.start();
  source.capture(frameOfValue(3));
  camera.drain();
  subscription.cancel();
  source.capture(frameOfValue(4));
  camera.drain();
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));
}

TEST_F(CameraClientTest, ThePreviewFillsItselfWithTheNewestFrame) {
  CameraClient client(camera);
  CameraPreviewView preview(client.framePublisher());
  client.start();
  cv::Mat wide(90, 160, CV_8UC3, cv::Scalar(0, 0, 255));         // red, as BGR
  wide(cv::Rect(80, 0, 80, 90)).setTo(cv::Scalar(255, 128, 0));  // right half blue-ish
  source.capture(frameOf(wide));
  camera.drain();
  // The preview's image appears through the Qt event loop, so the test waits while processing
  // events, for up to 10 s.
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return !preview.currentImage().isNull(); },
                                               std::chrono::milliseconds(10000)));
  // A 160x90 frame scaled to a height of 300 is about 533 wide, with about 117 cut from each side.
  // Pixel x=10 comes from source column about 38, which is red. Pixel x=290 comes from about 122,
  // which is the right half.
  const auto image = test::renderToPng(preview, "camera_preview_aspect_fill", QSize(300, 300));
  // 16:9 in a square: the height fills, the sides are cut, nothing is stretched.
  EXPECT_EQ(image.pixelColor(10, 150), QColor(255, 0, 0));
  // The Scalar (255, 128, 0) is in BGR order, so it reads back as RGB (0, 128, 255).
  EXPECT_EQ(image.pixelColor(290, 150), QColor(0, 128, 255));
  EXPECT_EQ(image.pixelColor(10, 2), QColor(255, 0, 0));
}

}  // namespace
}  // namespace norv::vision
