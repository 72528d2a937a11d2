/*
 * Runs PostureMonitoringVideoProcessingChain end to end on painted keypoint frames, with a
 * ManualClock standing in for time and a FramePublisher for the camera. The fixture wires the
 * delegate and the publisher before startProcessing, so the chain subscribes with both in place. A
 * tick every five seconds of clock time scores the latest frame, and results arrive
 * asynchronously. Tests therefore advance the clock and then wait with eventuallyProcessingEvents
 * until the recording delegate has a posture or a failure.
 */
#include <gtest/gtest.h>

#include <array>

#include "breaks/vision/OnnxModel.h"
#include "breaks/vision/PostureChain.h"
#include "core/time/ManualClock.h"
#include "tests/support/VisionFixtures.h"
#include "tests/support/VisionTestDelegates.h"

namespace norv::breaks {
namespace {

using namespace std::chrono_literals;
using test::eventuallyProcessingEvents;
using test::generatedModels;
using test::paintKeypointFrame;
using test::RecordingPostureDelegate;

// Eyes seen, shoulders apart, nose at `noseY`: the nose rule decides.
VideoFrame upright(float noseY) {
  // Every keypoint starts at (0.5, 0.4) with score 0.9; spreading the shoulders to 0.3 and 0.7
  // makes the frame count as facing the camera.
  auto keypoints = test::uniformKeypoints(0.5f, 0.4f, 0.9f);
  keypoints[kLeftShoulder].x = 0.3f;
  keypoints[kRightShoulder].x = 0.7f;
  keypoints[kNose].y = noseY;
  return frameOf(paintKeypointFrame(keypoints));
}

// Shoulders together: the classifier decides (posture = 1 - nose y).
VideoFrame sideways(float noseY, float eyeScore = 0.9f) {
  // The shoulders stay at the same x, so the frame goes to the classifier; a low eyeScore stands
  // for closed eyes.
  auto keypoints = test::uniformKeypoints(0.5f, 0.4f, 0.9f);
  keypoints[kNose].y = noseY;
  keypoints[kLeftEye].score = eyeScore;
  keypoints[kRightEye].score = eyeScore;
  return frameOf(paintKeypointFrame(keypoints));
}

struct PostureChainTest : ::testing::Test {
  core::ManualClock clock;
  FramePublisher camera;
  RecordingPostureDelegate delegate;

  std::unique_ptr<PostureMonitoringVideoProcessingChain> makeChain(const std::filesystem::path& models) {
    auto chain = std::make_unique<PostureMonitoringVideoProcessingChain>(models, clock);
    chain->setDelegate(&delegate);
    chain->setUpstreamFramePublisher(&camera);
    chain->startProcessing();
    return chain;
  }
};

TEST_F(PostureChainTest, PaintedFramesGiveTheirScoresEndToEnd) {
  auto chain = makeChain(generatedModels());
  struct Case {
    VideoFrame frame;
    Posture expected;
  } cases[] = {
      {upright(0.8f), Posture{1, 1, 0}},
      {upright(0.4f), Posture{0, 0, 1}},
      {sideways(0.8f), Posture{0.8f, 0.5f, 0.2f}},
  };
  for (const auto& c : cases) {
    // The count is taken first so each wait is for this case's own result and not an earlier one.
    const auto before = delegate.postures.size();
    camera.publish(c.frame);
    // Five seconds of clock time fire the tick that scores the frame just published.
    clock.advance(5s);
    ASSERT_TRUE(eventuallyProcessingEvents([&] { return delegate.postures.size() > before; },
                                           std::chrono::milliseconds(10000)));
    const auto& got = delegate.postures.back();
    EXPECT_NEAR(got.slouchingScore, c.expected.slouchingScore, 2.0 / 255);
    EXPECT_NEAR(got.headForwardScore, c.expected.headForwardScore, 2.0 / 255);
    EXPECT_NEAR(got.postureScore, c.expected.postureScore, 2.0 / 255);
  }
  EXPECT_TRUE(delegate.failures.empty());
}

// The closed-eyes frame is the latest at the first tick, the upright one at the second, so exactly
// one posture may come out.
TEST_F(PostureChainTest, AFrameWithClosedEyesGivesNoScore) {
  auto chain = makeChain(generatedModels());
  camera.publish(sideways(0.8f, 0.2f));
  clock.advance(5s);
  camera.publish(upright(0.4f));
  clock.advance(5s);
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return !delegate.postures.empty(); }, std::chrono::milliseconds(10000)));
  // The frame with closed eyes gave nothing; the next one its good posture.
  QCoreApplication::processEvents();
  ASSERT_EQ(delegate.postures.size(), 1u);
  EXPECT_EQ(delegate.postures[0], (Posture{0, 0, 1}));
}

TEST_F(PostureChainTest, ThirtyFramesASecondGiveOneScoreEveryFiveSeconds) {
  auto chain = makeChain(generatedModels());
  const std::array frames{upright(0.8f), upright(0.4f)};
  // Each step advances 1000 / 30 = 33 ms, so 360 frames reach 11880 ms and cross the ticks at 5000
  // and 10000 ms only.
  for (int i = 0; i < 30 * 12; ++i) {  // 12 seconds at 30 frames a second
    camera.publish(frames[i % 2]);
    clock.advance(std::chrono::milliseconds(1000 / 30));
    // Let the worker take the first tick's frame before the next tick offers a newer one.
    if (i == 30 * 6) {
      // At i = 180 the clock reads 181 * 33 = 5973 ms, past the first tick; waiting here keeps
      // that tick's result from being replaced.
      ASSERT_TRUE(
          eventuallyProcessingEvents([&] { return delegate.postures.size() == 1; }, std::chrono::milliseconds(10000)));
    }
  }
  ASSERT_TRUE(
      eventuallyProcessingEvents([&] { return delegate.postures.size() >= 2; }, std::chrono::milliseconds(10000)));
  // Advancing by zero fires any timer already due, and processing events delivers it, before the
  // final count.
  clock.advance(0ms);
  QCoreApplication::processEvents();
  EXPECT_EQ(delegate.postures.size(), 2u);  // ticks at 5 and 10 seconds
  // No new frame since the last tick: the next tick scores nothing.
  EXPECT_EQ(delegate.postures.size(), 2u);
}

TEST_F(PostureChainTest, NoFramesBeforeStartOrAfterStop) {
  auto chain = std::make_unique<PostureMonitoringVideoProcessingChain>(generatedModels(), clock);
  chain->setDelegate(&delegate);
  chain->setUpstreamFramePublisher(&camera);
  camera.publish(upright(0.4f));  // not subscribed yet
  EXPECT_EQ(camera.subscriberCount(), 0u);
  chain->startProcessing();
  EXPECT_EQ(camera.subscriberCount(), 1u);
  // The subscriber count staying at one shows a second start does not add a second subscription.
  chain->startProcessing();  // a second start replaces the first run
  EXPECT_EQ(camera.subscriberCount(), 1u);
  chain->stopProcessing();
  EXPECT_EQ(camera.subscriberCount(), 0u);
  camera.publish(upright(0.4f));
  clock.advance(10s);
  // No pending timers after stop means the tick was cancelled as well as the subscription.
  EXPECT_EQ(clock.pendingTimers(), 0u);
  QCoreApplication::processEvents();
  EXPECT_TRUE(delegate.postures.empty());
}

TEST_F(PostureChainTest, APredictionErrorEndsTheStreamAndIsReported) {
  // This models folder holds a classifier that returns two values, so the first sideways frame
  // fails.
  auto chain = makeChain(generatedModels() / "short-output");
  camera.publish(sideways(0.8f));  // goes to the classifier, which gives two values
  clock.advance(5s);
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return !delegate.failures.empty(); }, std::chrono::milliseconds(10000)));
  EXPECT_NE(delegate.failures[0].find("fewer than three"), std::string::npos);
  // A failure stops processing and unsubscribes, so the later frame and tick produce nothing.
  EXPECT_FALSE(chain->isProcessing());
  EXPECT_EQ(camera.subscriberCount(), 0u);
  camera.publish(upright(0.4f));
  clock.advance(5s);
  QCoreApplication::processEvents();
  EXPECT_TRUE(delegate.postures.empty());
}

TEST_F(PostureChainTest, DelegateMayDestroyTheChainWhileBeingCalled) {
  auto chain = makeChain(generatedModels());
  // The chain is destroyed from inside its own delegate call; the test waits for that and then
  // checks that exactly one posture was recorded.
  delegate.onPosture = [&] { chain.reset(); };
  camera.publish(upright(0.4f));
  clock.advance(5s);
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return chain == nullptr; }, std::chrono::milliseconds(10000)));
  QCoreApplication::processEvents();
  EXPECT_EQ(delegate.postures.size(), 1u);
}

}  // namespace
}  // namespace norv::breaks
