#include <gtest/gtest.h>
#include <pthread.h>

#include <cmath>
#include <thread>
#include <utility>

#include <opencv2/imgcodecs.hpp>

#include "tests/support/QtLogCapture.h"
#include "tests/support/VisionFixtures.h"
#include "vision/ChainListeners.h"
#include "vision/ExerciseChain.h"
#include "vision/LatestFrameQueue.h"

namespace norv::vision {
namespace {

using test::generatedModels;

struct Listener : VideoProcessingChainDelegate {
  std::vector<std::string> calls;  // "face", "poses:<n>", "predict:<label>"
  std::vector<ActionPrediction> predictions;
  std::vector<std::thread::id> threads;
  void didPredict(IExerciseChain&, const ActionPrediction& prediction) override {
    calls.push_back("predict:" + prediction.label);
    predictions.push_back(prediction);
  }
  void didDetectPoses(IExerciseChain&, const std::vector<Pose>& poses, const VideoFrame&) override {
    calls.push_back("poses:" + std::to_string(poses.size()));
  }
  void didDetectFace(IExerciseChain&, bool hasFace, const VideoFrame& frame) override {
    calls.push_back(hasFace ? "face:yes" : "face:no");
    EXPECT_FALSE(frame.image().empty());
    threads.push_back(std::this_thread::get_id());
  }
};

// A body whose nose x makes the generated classifier sure of "Lunges" at `p`; with
// score 0 nothing is confident and the frame has no body.
VideoFrame body(double p = 0.9, float score = 0.9f) {
  auto keypoints = test::uniformKeypoints(0.0f, 0.5f, score);
  keypoints[kNose].x = static_cast<float>(std::log(3 * p / (1 - p)) / 10);
  // Square: the chain's undoing of the stretch leaves x as painted.
  return frameOf(test::paintKeypointFrame(keypoints, 480, 480));
}

struct ExerciseChainTest : ::testing::Test {
  std::shared_ptr<ExerciseClassifier> classifier =
      std::make_shared<ExerciseClassifier>(modelFile(generatedModels(), kExerciseClassifierName));
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
  core::Subscription listening;
  FramePublisher camera;

  // Each frame the chain reads the clock for comes a tenth of a second after the one before.
  // Three lanes, whatever the machine: frames are scored side by side and told in order.
  int frames = 0;
  std::unique_ptr<VideoProcessingChain> makeChain(std::shared_ptr<ExerciseClassifier> model = nullptr) {
    auto chain = std::make_unique<VideoProcessingChain>(
        model ? model : classifier, modelFile(generatedModels(), kKeypointModelName), FaceDetector::defaultCascade(),
        [this] { return frames++ / 10.0; }, 3);
    chain->setUpstreamFramePublisher(&camera);
    listening = chain->addListener(*listener);
    return chain;
  }
  std::size_t predictionCount() const { return listener->predictions.size(); }
};

TEST_F(ExerciseChainTest, TheLargestBodyFeedsTheWindowAndTheFirstOfEqualsWins) {
  const auto pose = [](float area) {
    Pose p;
    p.area = area;
    return p;
  };
  const std::vector<Pose> poses{pose(0.1f), pose(0.3f), pose(0.3f), pose(0.2f)};
  EXPECT_EQ(VideoProcessingChain::selectLargestPose(poses), &poses[1]);
  EXPECT_EQ(VideoProcessingChain::selectLargestPose({}), nullptr);
}

TEST_F(ExerciseChainTest, FramesFromTheCaptureWorkerReachListenersInOrder) {
  auto chain = makeChain();
  chain->start();
  std::thread::id worker;
  LatestFrameQueue queue("video_capture_queue", [&](const VideoFrame& frame) {
    worker = std::this_thread::get_id();
    camera.publish(frame);
  });
  for (int i = 0; i < 100; ++i) {
    queue.put(i < 50 ? body(0.7) : VideoFrame{});  // then 50 frames without a picture
    queue.drain();
  }
  queue.put(body(0.7, 0.0f));  // a frame without a confident joint: no pose
  queue.drain();
  chain->drain();
  ASSERT_EQ(listener->calls.size(), 50u * 2 + 2);
  EXPECT_EQ(listener->calls[0], "face:no");
  EXPECT_EQ(listener->calls[1], "poses:1");
  EXPECT_EQ(listener->calls.back(), "poses:0");
  // Told on the chain's own threads: neither the capture worker nor the caller waits for a frame's scoring.
  for (const auto& thread : listener->threads) {
    EXPECT_NE(thread, worker);
    EXPECT_NE(thread, std::this_thread::get_id());
  }
  EXPECT_TRUE(listener->predictions.empty());  // frames without a picture never reach the window

  for (int i = 0; i < 10; ++i) {
    queue.put(body(0.7));
    queue.drain();
  }
  chain->drain();
  ASSERT_EQ(predictionCount(), 1u);  // six seconds after the first frame
  EXPECT_EQ(listener->predictions[0].label, "Lunges");
  EXPECT_NEAR(*listener->predictions[0].confidence, 50.0 / 60 * 0.0 + 0.7, 0.2);
}

TEST_F(ExerciseChainTest, ThroughTheKeypointModelConfidenceDecidesTheLabel) {
  auto chain = makeChain();
  chain->start();
  for (int i = 0; i < 61; ++i) camera.publish(body(0.62));
  for (int i = 0; i < 40; ++i) camera.publish(body(0.55));
  chain->drain();
  ASSERT_EQ(predictionCount(), 5u);  // at 6 s, then every second
  EXPECT_EQ(listener->predictions[0].label, "Lunges");
  EXPECT_NEAR(*listener->predictions[0].confidence, 0.62, 0.01);
  // The last six seconds hold 20 frames at 0.62 and 40 at 0.55: below 0.6.
  EXPECT_EQ(listener->predictions.back(), ActionPrediction::lowConfidence());
}

TEST_F(ExerciseChainTest, AStartBeginsAnEmptyWindowAndAStopEndsTheFrames) {
  auto chain = makeChain();
  chain->stop();  // before any start: nothing
  chain->start();
  for (int i = 0; i < 60; ++i) camera.publish(body());
  chain->start();  // again: the 60 frames are forgotten
  EXPECT_EQ(camera.subscriberCount(), 1u);
  for (int i = 0; i < 60; ++i) camera.publish(body());
  chain->drain();
  EXPECT_EQ(predictionCount(), 0u);
  camera.publish(body());
  chain->drain();
  EXPECT_EQ(predictionCount(), 1u);
  chain->stop();
  const auto calls = listener->calls.size();
  camera.publish(body());
  EXPECT_EQ(listener->calls.size(), calls);
}

TEST_F(ExerciseChainTest, APredictionErrorIsLoggedAndEndsTheRun) {
  test::QtLogCapture log;
  auto chain = makeChain(
      std::make_shared<ExerciseClassifier>(modelFile(generatedModels() / "three-outputs", kExerciseClassifierName)));
  chain->start();
  for (int i = 0; i < 70; ++i) camera.publish(body());
  chain->drain();
  EXPECT_EQ(predictionCount(), 0u);
  EXPECT_FALSE(chain->isRunning());
  EXPECT_EQ(camera.subscriberCount(), 0u);
  EXPECT_TRUE(log.contains("Exercise Classifier prediction error: "));
}

// A classifier that tells what it was given.
struct SeeingClassifier : IExerciseClassifier {
  std::vector<int> windows;  // frames of each window asked about
  std::vector<float> firstNoseX;
  int windowSize() const override { return 45; }
  ActionPrediction classifyWindow(const cv::Mat& window) override {
    windows.push_back(window.size[0]);
    firstNoseX.push_back(window.ptr<float>()[0]);
    return {"Lunges", 0.9};
  }
};

TEST(ExerciseTrackerTest, TheClassifierSeesTheLastSixSecondsEverySecondAtAnyFrameRate) {
  auto pose = Pose::fromObservation(bodyFromKeypoints(test::uniformKeypoints(0.5f, 0.5f, 0.9f)))->multiArray;
  for (double fps : {5.0, 12.0, 30.0}) {
    auto classifier = std::make_shared<SeeingClassifier>();
    ExerciseTracker tracker(classifier);
    std::vector<double> asked;
    for (int i = 0; i <= static_cast<int>(9 * fps); ++i)
      if (tracker.addFrame(i / fps, pose, 16.0 / 9.0).prediction) asked.push_back(i / fps);
    ASSERT_EQ(asked.size(), 4u) << fps << " fps";
    EXPECT_NEAR(asked[0], 6, 1 / fps);
    EXPECT_NEAR(asked[3], 9, 1 / fps);
    EXPECT_EQ(classifier->windows, (std::vector<int>{45, 45, 45, 45}));
    // The stretch to a square undone: x in frame heights.
    EXPECT_FLOAT_EQ(classifier->firstNoseX[0], 0.5f * 16 / 9);
  }
}

TEST(ExerciseTrackerTest, SixtyPercentOfTheSecondsMustShowABody) {
  const auto pose = Pose::fromObservation(bodyFromKeypoints(test::uniformKeypoints(0.5f, 0.5f, 0.9f)))->multiArray;
  for (const auto& [bodies, expected] : {std::pair{37, "Lunges"}, std::pair{35, "No Person"}}) {
    ExerciseTracker tracker(std::make_shared<SeeingClassifier>());
    std::optional<ActionPrediction> said;
    for (int i = 0; i <= 60; ++i) {  // six seconds at 10 frames/s
      const auto update = tracker.addFrame(i / 10.0, i > 60 - bodies ? pose : std::nullopt, 1.0);
      if (update.prediction) said = update.prediction;
    }
    ASSERT_TRUE(said) << bodies;
    EXPECT_EQ(said->label, expected) << bodies << " frames of 61 with a body";
  }
}

// Listeners of a chain are told in the order they came until their subscription goes; one may go
// while it is told, and a subscription may outlive the chain.
TEST(ChainListeners, TellTheLiveListenersInOrderUntilTheirSubscriptionGoes) {
  struct Heard {
    std::vector<std::string>* log;
    std::string name;
  };
  std::vector<std::string> log;
  Heard first{&log, "first"}, second{&log, "second"}, third{&log, "third"};
  auto listeners = std::make_unique<ChainListeners<Heard>>();
  core::Subscription one = listeners->add(first);
  core::Subscription two = listeners->add(second);
  core::Subscription three;
  const auto say = [](Heard& h) { h.log->push_back(h.name); };
  listeners->tell(say);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));

  // The first goes while it is told, and adds the third, which hears from the next call on.
  log.clear();
  listeners->tell([&](Heard& h) {
    say(h);
    if (&h != &first) return;
    one.reset();
    three = listeners->add(third);
  });
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  log.clear();
  listeners->tell(say);
  EXPECT_EQ(log, (std::vector<std::string>{"second", "third"}));

  two.reset();
  log.clear();
  listeners->tell(say);
  EXPECT_EQ(log, (std::vector<std::string>{"third"}));

  listeners.reset();
  three.reset();  // the chain is gone: nothing to drop
}

}  // namespace
}  // namespace norv::vision

namespace norv::vision {
namespace {

// The face cascade costs as much as the keypoint model: it looks at most every half second, and the
// frames between tell its last answer.
TEST_F(ExerciseChainTest, TheFaceIsLookedForTwiceASecond) {
  const cv::Mat photo = cv::imread(test::opencvSample("messi5.jpg").string(), cv::IMREAD_COLOR);
  ASSERT_FALSE(photo.empty());
  auto chain = makeChain();
  chain->start();
  camera.publish(frameOf(photo));                      // at 0 s: a face
  for (int i = 0; i < 6; ++i) camera.publish(body());  // 0.1 to 0.6 s: none
  chain->drain();
  std::vector<std::string> faces;
  for (const auto& call : listener->calls)
    if (call.starts_with("face:")) faces.push_back(call);
  EXPECT_EQ(faces, (std::vector<std::string>{"face:yes", "face:yes", "face:yes", "face:yes", "face:yes", "face:no",
                                             "face:no"}));
}

}  // namespace
}  // namespace norv::vision
