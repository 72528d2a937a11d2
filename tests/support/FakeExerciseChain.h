#pragma once

// The exercise pipeline for tests: tells its listeners what the test says, on the
// calling thread (call it from a std::thread to stand for the camera's worker).
//
//   auto chain = std::make_unique<norv::test::FakeExerciseChain>();
//   chain->predict("Jumping Jacks");            // the activity: counts nothing
//   chain->repetition(WorkoutExercise::burpees); // one repetition

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "vision/ChainListeners.h"
#include "vision/IExerciseChain.h"

namespace norv::test {

class FakeExerciseChain final : public vision::IExerciseChain {
 public:
  // Shared with the test, which keeps watching after the model took the chain.
  struct Record {
    std::atomic<int> starts{0};
    std::atomic<int> stops{0};
    std::atomic<bool> running{false};
    vision::FramePublisher* upstream = nullptr;
  };

  FakeExerciseChain() : record(std::make_shared<Record>()) {}
  ~FakeExerciseChain() override { record->running = false; }

  core::Subscription addListener(vision::VideoProcessingChainDelegate& listener) override {
    return listeners_.add(listener);
  }
  void setUpstreamFramePublisher(vision::FramePublisher* publisher) override { record->upstream = publisher; }
  void start() override {
    ++record->starts;
    record->running = true;
  }
  void stop() override {
    ++record->stops;
    record->running = false;
  }
  bool isRunning() const override { return record->running; }

  void predict(const std::string& label) {
    listeners_.tell([&](vision::VideoProcessingChainDelegate& d) { d.didPredict(*this, {label, 0.9}); });
  }
  void repetition(vision::WorkoutExercise exercise) {
    listeners_.tell([&](vision::VideoProcessingChainDelegate& d) { d.didCountRepetition(*this, exercise); });
  }
  void face(bool present) {
    listeners_.tell(
        [&](vision::VideoProcessingChainDelegate& d) { d.didDetectFace(*this, present, vision::VideoFrame()); });
  }
  void poses(const std::vector<vision::Pose>& poses) {
    listeners_.tell(
        [&](vision::VideoProcessingChainDelegate& d) { d.didDetectPoses(*this, poses, vision::VideoFrame()); });
  }
  // A failing prediction ends the run, as the real chain's does.
  void fail() { record->running = false; }

  std::shared_ptr<Record> record;

 private:
  vision::ChainListeners<vision::VideoProcessingChainDelegate> listeners_;
};

}  // namespace norv::test
