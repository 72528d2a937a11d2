#pragma once

// The state of one break that covers the screens, shared by every overlay window.
// It counts the break's seconds with a BreakTimer of its own and completes the
// break when the duration has elapsed; in the camera modes it watches the user
// through the camera and its own exercise chain:
//   afk       the countdown runs only while no face is in front of the camera;
//   exercise  N repetitions of the workout the chain recognises complete the break early.
// The camera stops while the screen is locked or the machine asleep and starts
// again afterwards. When the camera or the chain fails, a face pause is lifted and
// the break ends by time. breakCompleted is told once. GUI thread only; the
// chain's listeners move to it by themselves.

#include <QObject>

#include <memory>
#include <vector>

#include "breaks/ScreenLockState.h"
#include "core/domain/FeatureSettings.h"
#include "core/time/Clock.h"
#include "shell/BreakTimer.h"
#include "vision/IExerciseChain.h"
#include "vision/camera/CameraClient.h"

namespace norv::breaks {

class BreakOverlayViewModel final : public QObject {
  Q_OBJECT
 public:
  // No frame for this long while paused by a face: the camera or the chain has failed.
  static constexpr std::chrono::seconds kFramesStaleAfter{3};
  static constexpr std::chrono::seconds kResumeAfterSystemEvent{1};

  struct Services {
    vision::CameraClient& camera;
    ScreenLockState& lockState;
    const core::IClock& clock;
    core::ITimerFactory& timers;
  };

  // `chain` may be null (no usable model): the camera modes then end by time only
  // and never touch the camera.
  BreakOverlayViewModel(core::BreakSettings settings, Services services, std::unique_ptr<vision::IExerciseChain> chain,
                        QObject* parent = nullptr);
  ~BreakOverlayViewModel() override;

  void startBreak();
  // The machine slept for `seconds`: the countdown counts them, as it runs through a sleep.
  void skip(std::int64_t seconds);

  const core::BreakSettings& settings() const { return settings_; }
  // An away or exercise break with a chain to read the frames.
  bool usesCamera() const;
  qint64 breakTimeLeftInSeconds() const { return settings_.breakDurationInSeconds - currentBreakDurationInSeconds_; }
  qint64 numberOfRepetitionsLeft() const { return settings_.numberOfRepetitionsNeeded - numberOfRepetitionDone_; }
  qint64 numberOfRepetitionDone() const { return numberOfRepetitionDone_; }
  // Read afresh at every refresh: the camera runs and frames can reach the chain.
  bool isCameraOn() const;
  bool isUserOnCamera() const { return isUserOnCamera_; }
  bool isBodyFullyVisible() const { return isBodyFullyVisible_; }
  // A body is seen whose feet are not: the user should step back.
  bool areFeetOutOfView() const { return areFeetOutOfView_; }
  bool isComplete() const { return complete_; }
  vision::FramePublisher& cameraFrames() { return camera_.framePublisher(); }

  // What the chain found in one frame, on the GUI thread (the listener moves it here).
  void handleRepetition(vision::WorkoutExercise exercise);
  void handleFace(bool hasFace);
  void handlePoses(bool anyPose, bool fullBodyVisible, bool feetOutOfView = false);

  // Both ankles and both shoulders among the first pose's landmarks, the ankles off the
  // frame's bottom edge (where the model puts feet it cannot see).
  static bool isFullBodyVisible(const std::vector<vision::Pose>& poses);
  // The first pose shows its shoulders but not both feet.
  static bool areFeetOutOfView(const std::vector<vision::Pose>& poses);

 signals:
  // Any of the values the views read changed (at least once a second while counting).
  void changed();
  // The break's time has elapsed or its repetitions are done; told once.
  void breakCompleted();

 private:
  class ChainListener;
  void tick(int elapsed);
  void completeBreak();
  void handleSystemEvent();
  void watchFrames();
  void setPausedByFace(bool paused);

  core::BreakSettings settings_;
  vision::CameraClient& camera_;
  ScreenLockState& lockState_;
  const core::IClock& clock_;
  core::ITimerFactory& timers_;
  std::unique_ptr<vision::IExerciseChain> chain_;
  std::unique_ptr<ChainListener> listener_;
  core::Subscription listening_;  // dropped first: the listener is told nothing once it goes
  shell::BreakTimer breakTimer_;
  qint64 numberOfRepetitionDone_ = 0;
  qint64 currentBreakDurationInSeconds_ = 0;
  bool isUserOnCamera_ = false;
  bool isBodyFullyVisible_ = false;
  bool areFeetOutOfView_ = false;
  bool pausedByFace_ = false;
  bool complete_ = false;
  core::SteadyTime lastFrameAt_{};
  core::Timer frameWatch_;
  std::vector<core::Timer> pendingResumes_;
};

}  // namespace norv::breaks
