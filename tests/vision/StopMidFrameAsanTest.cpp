// Built with AddressSanitizer together with the camera and pipeline sources: stopping
// while a frame is being handed over, scored or classified must touch no freed memory.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <cstdlib>
#include <thread>

#include "core/time/ManualClock.h"
#include "tests/support/FakeVideoFrameSource.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/VisionFixtures.h"
#include "tests/support/VisionTestDelegates.h"
#include "vision/ExerciseChain.h"
#include "vision/OnnxModel.h"
#include "vision/PostureChain.h"
#include "vision/camera/CameraClient.h"

namespace norv::vision {
namespace {

using namespace std::chrono_literals;

// Models of real size, so that a frame takes long enough to be stopped in the middle.
const std::filesystem::path& realSizeModels() { return test::generatedRealSizeModels(); }

VideoFrame someone() {
  auto keypoints = test::uniformKeypoints(0.5f, 0.4f, 0.9f);
  keypoints[kLeftShoulder].x = 0.3f;
  keypoints[kRightShoulder].x = 0.7f;
  return frameOf(test::paintKeypointFrame(keypoints));
}

// A camera that captures as fast as it can on its own thread.
struct BusyCamera {
  test::FakeVideoFrameSource source;
  test::FakeLoadSettings settings;
  SharedCamera camera{source, settings};
  CameraClient client{camera};
  std::atomic<bool> running{true};
  std::thread capturer;

  BusyCamera() {
    client.start();
    capturer = std::thread([this] {
      const auto frame = someone();
      while (running) source.capture(frameOf(matOf(frame).clone()));
    });
  }
  ~BusyCamera() {
    running = false;
    capturer.join();
    client.stop();
  }
};

TEST(StopMidFrame, PostureMonitoringStoppedWhileAFrameIsScored) {
  BusyCamera camera;
  test::RecordingPostureDelegate delegate;
  for (int round = 0; round < 12; ++round) {
    auto chain = std::make_unique<PostureMonitoringVideoProcessingChain>(realSizeModels());
    chain->setDelegate(&delegate);
    chain->setUpstreamFramePublisher(&camera.client.framePublisher());
    chain->startProcessing();
    camera.camera.drain();
    chain->takeFrame();  // the worker takes a frame
    if (round % 3 == 1) QCoreApplication::processEvents();
    if (round % 3 == 2) std::this_thread::sleep_for(std::chrono::milliseconds(round));  // another moment of the frame
    chain.reset();                      // mid-frame: waits for the worker before the buffers go
    QCoreApplication::processEvents();  // a result posted before the stop is dropped
  }
}

TEST(StopMidFrame, ExerciseChainStoppedWhileTheCaptureWorkerRunsIt) {
  auto classifier = std::make_shared<ExerciseClassifier>(modelFile(test::generatedModels(), kExerciseClassifierName));
  BusyCamera camera;
  for (int round = 0; round < 8; ++round) {
    VideoProcessingChain chain(classifier, modelFile(realSizeModels(), kKeypointModelName));
    chain.setUpstreamFramePublisher(&camera.client.framePublisher());
    chain.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(5 * round));  // land somewhere in a frame
    chain.stop();  // the frame under way finishes on the capture worker first
  }
}

}  // namespace
}  // namespace norv::vision
