#include <gtest/gtest.h>

#include <functional>

#include <array>

#include "tests/fixtures/vision/PoseTracks.h"
#include "tests/support/VisionFixtures.h"
#include "tests/support/VisionTestDelegates.h"
#include "vision/OnnxModel.h"
#include "vision/PostureChain.h"

namespace norv::vision {
namespace {

using namespace std::chrono_literals;
using test::eventuallyProcessingEvents;
using test::generatedModels;
using test::paintKeypointFrame;
using test::RecordingPostureDelegate;

// A user facing a laptop's camera, as the generated tracks see them: the rules decide against
// the calibration.
VideoFrame facing(const test::tracks::Sitting& pose, const test::tracks::Camera& camera = {}) {
  const auto track = test::tracks::sittingTrack({{pose, 1, camera}}, test::tracks::View::front, 1, 1);
  return frameOf(paintKeypointFrame(track.front().keypoints, track.front().width, track.front().height));
}

// Every keypoint at one place, no face looking at the camera: the trained classifier decides
// (posture = 1 - nose y).
VideoFrame sideways(float noseY, float eyeScore = 0.9f) {
  auto keypoints = test::uniformKeypoints(0.5f, 0.4f, 0.9f);
  keypoints[kNose].y = noseY;
  keypoints[kLeftEye].score = eyeScore;
  keypoints[kRightEye].score = eyeScore;
  return frameOf(paintKeypointFrame(keypoints));
}

struct PostureChainTest : ::testing::Test {
  FramePublisher camera;
  RecordingPostureDelegate delegate;

  std::unique_ptr<PostureMonitoringVideoProcessingChain> makeChain(const std::filesystem::path& models) {
    auto chain = std::make_unique<PostureMonitoringVideoProcessingChain>(models);
    chain->setDelegate(&delegate);
    chain->setUpstreamFramePublisher(&camera);
    chain->startProcessing();
    current = chain.get();
    return chain;
  }
  // What the owner does every five seconds: the newest frame to the worker.
  void take() {
    if (current) current->takeFrame();
  }
  PostureMonitoringVideoProcessingChain* current = nullptr;

  // Offers the frame at each tick until `done`. A tick replaces a frame the worker has not taken
  // yet, so how many ticks that takes depends on the machine's speed; the calibration wants a
  // steady stretch of frames.
  bool offerUntil(const VideoFrame& frame, const std::function<bool()>& done) {
    for (int tick = 0; tick < 200; ++tick) {
      camera.publish(frame);
      take();
      if (eventuallyProcessingEvents(done, std::chrono::milliseconds(100))) return true;
    }
    return false;
  }
  bool calibrateWith(const VideoFrame& frame) {
    const auto before = delegate.calibrations.size();
    return offerUntil(frame, [&, before] { return delegate.calibrations.size() > before; });
  }
};

TEST_F(PostureChainTest, PaintedFramesGiveTheirScoresEndToEnd) {
  auto chain = makeChain(generatedModels());
  // One frame every 5 s; waits for its score when one is expected.
  const auto score = [&](const VideoFrame& frame, bool expected = true) {
    const auto before = delegate.postures.size();
    camera.publish(frame);
    take();
    if (!expected) {
      // The worker answers something for every frame: a calibration, or nothing.
      QCoreApplication::processEvents();
      return Posture{};
    }
    EXPECT_TRUE(eventuallyProcessingEvents([&] { return delegate.postures.size() > before; },
                                           std::chrono::milliseconds(10000)));
    return delegate.postures.empty() ? Posture{} : delegate.postures.back();
  };
  // Side-on the trained classifier decides.
  const Posture side = score(sideways(0.8f));
  EXPECT_NEAR(side.slouchingScore, 0.8f, 2.0 / 255);
  EXPECT_NEAR(side.headForwardScore, 0.5f, 2.0 / 255);
  EXPECT_NEAR(side.postureScore, 0.2f, 2.0 / 255);
  // Facing the camera, the first steady frames calibrate and score nothing.
  ASSERT_TRUE(calibrateWith(facing(test::tracks::kUpright)));
  EXPECT_EQ(delegate.postures.size(), 1u);
  ASSERT_TRUE(delegate.calibrations[0].frontal);
  // Then the same pose is good, a slouched one poor (averaged with the scores before it).
  score(facing(test::tracks::kUpright));
  score(facing(test::tracks::kUpright));
  EXPECT_GT(score(facing(test::tracks::kUpright)).postureScore, 0.9f);
  score(facing(test::tracks::kSlouched));
  EXPECT_LT(score(facing(test::tracks::kSlouched)).postureScore, 0.4f);
  EXPECT_TRUE(delegate.failures.empty());
}

// A kept calibration scores at once. One the user asks for takes frames until a steady stretch,
// tells its progress, scores nothing meanwhile, and leaves a slouched pose to the delegate,
// questioned; the calibration in use stays.
TEST_F(PostureChainTest, AKeptCalibrationScoresAtOnceAndOneAskedForIsTheDelegatesToTake) {
  auto chain = makeChain(generatedModels());
  const PostureCalibration kept{PostureCalibration::Frontal{0.75, 0.17}, std::nullopt};
  chain->setCalibration(kept);
  camera.publish(facing(test::tracks::kUpright));
  take();
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return !delegate.postures.empty(); }, std::chrono::milliseconds(10000)));
  EXPECT_GT(delegate.postures[0].postureScore, 0.5f);
  chain->startCalibration();
  ASSERT_TRUE(offerUntil(facing(test::tracks::kSlouched), [&] { return !delegate.outcomes.empty(); }));
  EXPECT_EQ(delegate.postures.size(), 1u) << "the calibrating frames score nothing";
  ASSERT_GE(delegate.progress.size(), 2u);
  EXPECT_LT(delegate.progress.front().fraction, delegate.progress.back().fraction);
  EXPECT_NE(delegate.outcomes[0].doubt, PostureCalibrationDoubt::none);
  EXPECT_TRUE(delegate.calibrations.empty()) << "nothing taken unasked";
  // Frames after it are scored against the kept calibration: the slouch is poor.
  ASSERT_TRUE(offerUntil(facing(test::tracks::kSlouched), [&] { return delegate.postures.size() > 1; }));
  EXPECT_LE(delegate.postures.back().postureScore, 0.5f);
}

// The camera looks too high: the user's face is there, the shoulders never. After two such
// frames the delegate hears it once; a frame that can be used again clears it.
TEST_F(PostureChainTest, ShouldersOutOfThePictureAreToldAndCleared) {
  auto chain = makeChain(generatedModels());
  const test::tracks::Camera tooHigh{0.6, 0.45, 0, 10, 0, 16.0 / 9.0};
  const auto offer = [&](const VideoFrame& frame, std::size_t framings) {
    for (int tick = 0; tick < 20; ++tick) {
      camera.publish(frame);
      take();
      if (eventuallyProcessingEvents([&] { return delegate.framings.size() >= framings; },
                                     std::chrono::milliseconds(2000)))
        return true;
    }
    return false;
  };
  ASSERT_TRUE(offer(facing(test::tracks::kUpright, tooHigh), 1));
  EXPECT_EQ(delegate.framings, std::vector{PostureFraming::shouldersOutOfView});
  ASSERT_TRUE(offer(facing(test::tracks::kUpright), 2));
  EXPECT_EQ(delegate.framings, (std::vector{PostureFraming::shouldersOutOfView, PostureFraming::fine}));
  EXPECT_TRUE(delegate.postures.empty());
}

TEST_F(PostureChainTest, AFrameWithClosedEyesGivesNoScore) {
  auto chain = makeChain(generatedModels());
  camera.publish(sideways(0.8f, 0.2f));
  take();
  camera.publish(sideways(0.4f));
  take();
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return !delegate.postures.empty(); }, std::chrono::milliseconds(10000)));
  // The frame with closed eyes gave nothing; the next one its good posture.
  QCoreApplication::processEvents();
  ASSERT_EQ(delegate.postures.size(), 1u);
  EXPECT_NEAR(delegate.postures[0].postureScore, 0.6f, 2.0 / 255);
}

// Thirty frames a second between two takes: only the newest is scored, and a take with no new
// frame since the last scores nothing.
TEST_F(PostureChainTest, ATakeScoresTheNewestFrameOnly) {
  auto chain = makeChain(generatedModels());
  for (int i = 0; i < 30 * 5; ++i) camera.publish(sideways(i + 1 < 30 * 5 ? 0.8f : 0.4f));
  EXPECT_TRUE(chain->takeFrame());
  ASSERT_TRUE(
      eventuallyProcessingEvents([&] { return delegate.postures.size() == 1; }, std::chrono::milliseconds(10000)));
  EXPECT_NEAR(delegate.postures[0].postureScore, 0.6f, 2.0 / 255) << "not the newest frame";
  EXPECT_FALSE(chain->takeFrame()) << "no new frame since the last take";
  QCoreApplication::processEvents();
  EXPECT_EQ(delegate.postures.size(), 1u);
}

// Asked for a calibration, the chain wants frames fast at once, and at the usual rate again once
// it has ended.
TEST_F(PostureChainTest, ACalibrationWantsFramesFastUntilItEnds) {
  auto chain = makeChain(generatedModels());
  chain->setCalibration(PostureCalibration{PostureCalibration::Frontal{0.75, 0.17}, std::nullopt});
  chain->startCalibration();
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return !delegate.rates.empty(); }));
  EXPECT_EQ(delegate.rates, std::vector<bool>{true});
  ASSERT_TRUE(offerUntil(facing(test::tracks::kUpright), [&] { return !delegate.outcomes.empty(); }));
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return delegate.rates.size() == 2; }));
  EXPECT_EQ(delegate.rates, (std::vector<bool>{true, false}));
}

TEST_F(PostureChainTest, NoFramesBeforeStartOrAfterStop) {
  auto chain = std::make_unique<PostureMonitoringVideoProcessingChain>(generatedModels());
  chain->setDelegate(&delegate);
  chain->setUpstreamFramePublisher(&camera);
  camera.publish(sideways(0.4f));  // not subscribed yet
  EXPECT_EQ(camera.subscriberCount(), 0u);
  chain->startProcessing();
  EXPECT_EQ(camera.subscriberCount(), 1u);
  chain->startProcessing();  // a second start replaces the first run
  EXPECT_EQ(camera.subscriberCount(), 1u);
  chain->stopProcessing();
  EXPECT_EQ(camera.subscriberCount(), 0u);
  camera.publish(sideways(0.4f));
  EXPECT_FALSE(chain->takeFrame());
  QCoreApplication::processEvents();
  EXPECT_TRUE(delegate.postures.empty());
}

TEST_F(PostureChainTest, APredictionErrorEndsTheStreamAndIsReported) {
  auto chain = makeChain(generatedModels() / "short-output");
  camera.publish(sideways(0.8f));  // goes to the classifier, which gives two values
  take();
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return !delegate.failures.empty(); }, std::chrono::milliseconds(10000)));
  EXPECT_NE(delegate.failures[0].find("fewer than three"), std::string::npos);
  EXPECT_FALSE(chain->isProcessing());
  EXPECT_EQ(camera.subscriberCount(), 0u);
  camera.publish(sideways(0.4f));
  take();
  QCoreApplication::processEvents();
  EXPECT_TRUE(delegate.postures.empty());
}

TEST_F(PostureChainTest, DelegateMayDestroyTheChainWhileBeingCalled) {
  auto chain = makeChain(generatedModels());
  delegate.onPosture = [&] { chain.reset(); };
  camera.publish(sideways(0.4f));
  take();
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return chain == nullptr; }, std::chrono::milliseconds(10000)));
  QCoreApplication::processEvents();
  EXPECT_EQ(delegate.postures.size(), 1u);
}

}  // namespace
}  // namespace norv::vision

namespace norv::vision {
namespace {

// What keeps the frames from being scored is told after two of them (ten seconds at one every
// five): a dark picture with nobody found, a head turned in every frame with nothing calibrated
// (a camera to one side). The rules' own tests say which frame is which.
TEST_F(PostureChainTest, WhatKeepsTheFramesFromBeingScoredIsToldAfterTwoFrames) {
  test::tracks::Sitting turned = test::tracks::kUpright;
  turned.headYaw = 50;
  const struct {
    const char* name;
    VideoFrame frame;
    PostureFraming told;
  } cases[] = {
      {"a dark room", frameOf(cv::Mat(480, 640, CV_8UC3, cv::Scalar(4, 4, 4))), PostureFraming::tooDark},
      {"a camera to one side", facing(turned), PostureFraming::cameraToTheSide},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    delegate.framings.clear();
    auto chain = makeChain(generatedModels());
    camera.publish(c.frame);
    take();
    eventuallyProcessingEvents([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(delegate.framings.empty()) << "told after one frame";
    ASSERT_TRUE(offerUntil(c.frame, [&] { return !delegate.framings.empty(); }));
    EXPECT_EQ(delegate.framings, std::vector<PostureFraming>{c.told});
  }
}

}  // namespace
}  // namespace norv::vision
