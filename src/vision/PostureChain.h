#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "vision/FramePublisher.h"
#include "vision/IPostureChain.h"
#include "vision/KeypointModel.h"
#include "vision/OnnxModel.h"
#include "vision/PostureScoring.h"

namespace norv::vision {

// Turns camera frames into posture scores: the newest frame when the owner takes one (one every
// 5 seconds, four a second while calibrating) is stretched to 256 x 256, given to the keypoint
// model, and scored by the posture rules against the user's calibrated upright pose on a worker
// thread of its own; results and new calibrations reach the delegate on the thread that built the
// chain (the GUI thread). One model inference per frame taken, and nothing else.
class PostureMonitoringVideoProcessingChain final : public IPostureChain {
 public:
  static constexpr char kQueueLabel[] = "com.brindlelabs.norv.posturemonitoring";
  // Frames in a row the user is seen but cannot be scored before the framing is told (10 s).
  static constexpr int kFramingFrames = 2;
  // A picture darker than this mean (of 255) with nobody found in it is too dark to see the user.
  static constexpr double kDark = 40;

  // Loads the keypoint model and the posture classifier (the rules where the folders hold
  // none); throws ModelLoadError.
  explicit PostureMonitoringVideoProcessingChain(const ModelFolders& modelsFolder);
  // Stops and joins the worker before its buffers are freed.
  ~PostureMonitoringVideoProcessingChain() override;
  PostureMonitoringVideoProcessingChain(const PostureMonitoringVideoProcessingChain&) = delete;
  PostureMonitoringVideoProcessingChain& operator=(const PostureMonitoringVideoProcessingChain&) = delete;

  void setDelegate(PostureMonitoringVideoProcessingChainDelegate* delegate) override { delegate_ = delegate; }
  void setUpstreamFramePublisher(FramePublisher* publisher) override { upstream_ = publisher; }
  void startProcessing() override;
  void stopProcessing() override;
  bool isProcessing() const override { return subscription_.isActive(); }
  bool takeFrame() override;
  void setCalibration(const PostureCalibration& calibration) override;
  void startCalibration() override;
  void cancelCalibration() override;

  // The subscriber: keeps the newest frame for the next tick. Any thread.
  void offerFrame(const VideoFrame& frame);

 private:
  void work();
  void deliver(std::optional<Posture> posture, std::string failure);
  void deliverCalibration(const PostureCalibration& calibration);
  void deliverFraming(PostureFraming framing);
  // Runs `call` there unless this run has ended by then.
  void toOwnThread(std::function<void()> call);
  // Runs `call` on the delegate on the thread that built the chain, unless this run has ended
  // or the delegate has gone by then.
  void toDelegate(std::function<void(PostureMonitoringVideoProcessingChainDelegate&)> call);
  // The worker's: what the last frame said of the framing, in a picture of this brightness.
  void noteFraming(PostureRules::Frame frame, double brightness);
  void tellFraming(PostureFraming framing);
  void endRun();
  void stopWorker();
  void releaseContext();

  KeypointModel keypointModel_;
  std::unique_ptr<PostureRules> rules_;
  PostureMonitoringVideoProcessingChainDelegate* delegate_ = nullptr;
  FramePublisher* upstream_ = nullptr;
  FrameSubscription subscription_;
  // Results are posted to this object's thread; deleting it drops posts not yet run.
  struct DeliveryContext : QObject {
    bool delivering = false;
    bool detached = false;  // the chain let go of it: later posts do nothing
    // Held by the worker while it posts and taken by each call first: Qt's event queue orders
    // the two through a lock of its own that a race checker cannot see; this one it sees.
    std::mutex posting;
  };
  DeliveryContext* mainThreadContext_ = nullptr;

  std::mutex frameMutex_;
  std::optional<VideoFrame> newestFrame_;

  std::mutex workMutex_;
  std::condition_variable workReady_;
  std::optional<VideoFrame> work_;
  bool stopWork_ = false;
  bool failed_ = false;
  // For the worker's next frame: a calibration to take, or one to forget; a calibration the user
  // asked for to start (true) or drop (false).
  std::optional<PostureCalibration> newCalibration_;
  std::optional<bool> calibrationAsked_;
  bool fast_ = false;  // the worker's: what the delegate was last told of the rate
  PostureFraming framing_ = PostureFraming::fine;
  PostureFraming pending_ = PostureFraming::fine;  // seen in the last frames, not told yet
  int unframed_ = 0;
  std::thread worker_;
};

}  // namespace norv::vision
