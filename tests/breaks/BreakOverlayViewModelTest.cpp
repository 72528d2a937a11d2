// The overlay model with the real camera client over a fake camera, a fake exercise
// chain that reports from a worker thread, and the manual clock.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <thread>

#include "breaks/BreakOverlayViewModel.h"
#include "core/time/ManualClock.h"
#include "shell/SystemStateManager.h"
#include "tests/support/FakeCameraRig.h"
#include "tests/support/FakeExerciseChain.h"
#include "vision/camera/CameraClient.h"

namespace norv::breaks {
namespace {

using core::BreakMode;
using ports::SystemEvent;
using namespace std::chrono_literals;

// The model owns the fake chain; the fixture keeps a raw pointer to drive it and the shared
// record, which stays readable after the model and its chain are gone.
class OverlayModel : public ::testing::Test {
 protected:
  // Each call replaces the previous model, which destroys it together with its chain and its
  // connections. It does not reset completions, so every test that loops resets that counter
  // itself.
  void make(BreakMode mode, std::int64_t duration, std::int64_t repetitions = 50, bool withChain = true) {
    core::BreakSettings settings;
    settings.mode = mode;
    settings.breakDurationInSeconds = duration;
    settings.numberOfRepetitionsNeeded = repetitions;
    std::unique_ptr<test::FakeExerciseChain> fake;
    if (withChain) {
      fake = std::make_unique<test::FakeExerciseChain>();
      chain = fake.get();
      record = fake->record;
    }
    model = std::make_unique<BreakOverlayViewModel>(
        settings, BreakOverlayViewModel::Services{rig.client, lockState, clock, clock}, std::move(fake));
    // The connection's context is the model, so it ends when make() builds the next one.
    QObject::connect(model.get(), &BreakOverlayViewModel::breakCompleted, model.get(), [this] { ++completions; });
  }
  // As the break manager does: the camera first, then the break.
  void start() {
    // The camera client is started only for modes that use the camera, before the countdown
    // begins.
    if (model->usesCamera()) rig.client.start();
    model->startBreak();
  }
  // One pass delivers the results that the fake chain queued from another thread.
  void settle() { QCoreApplication::processEvents(); }
  // One second at a time with a settle after each, so every tick and any queued result is handled
  // before the next tick.
  void seconds(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(1s);
      settle();
    }
  }
  // What the camera's worker would do.
  void fromWorker(const std::function<void()>& call) { std::thread(call).join(); }
  void send(SystemEvent event) { rig.events.send(event); }

  core::ManualClock clock;
  test::FakeCameraRig rig;
  ScreenLockState lockState{rig.systemState};
  test::FakeExerciseChain* chain = nullptr;
  std::shared_ptr<test::FakeExerciseChain::Record> record;
  std::unique_ptr<BreakOverlayViewModel> model;
  int completions = 0;
};

// With a 3 s break the shown values are 3, 2, 1, 0, completion comes on the third tick and not
// before, and five more seconds still leave a single completion.
TEST_F(OverlayModel, TheCountdownShowsEverySecondAndCompletesOnceOnTheTickOfTheDuration) {
  for (BreakMode mode : {BreakMode::normal, BreakMode::eyeReliever, BreakMode::afk, BreakMode::exercise}) {
    completions = 0;
    make(mode, 3);
    start();
    std::vector<qint64> shown{model->breakTimeLeftInSeconds()};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(completions, 0) << int(mode);
      seconds(1);
      shown.push_back(model->breakTimeLeftInSeconds());
    }
    EXPECT_EQ(shown, (std::vector<qint64>{3, 2, 1, 0})) << int(mode);
    seconds(5);
    EXPECT_EQ(completions, 1) << int(mode);
    EXPECT_EQ(model->breakTimeLeftInSeconds(), 0);
  }
}

// A zero duration completes inside startBreak, without any tick.
TEST_F(OverlayModel, AZeroDurationCompletesAtTheStart) {
  make(BreakMode::eyeReliever, 0);
  start();
  EXPECT_EQ(completions, 1);
}

// Repetitions count; the activity the chain names counts nothing by itself.
TEST_F(OverlayModel, RepetitionsCountAndCompleteOnTheNth) {
  using W = vision::WorkoutExercise;
  // When a repetition is set it is sent, and the label is ignored.
  struct Step {
    std::optional<W> repetition;
    std::string label;  // else: an activity named
  };
  struct Case {
    const char* name;
    BreakMode mode;
    std::int64_t needed;
    std::vector<Step> steps;
    qint64 done;
    bool complete;
  };
  // For example, in "none needed", needed is 0: the label counts nothing and the repetition makes
  // done 1, so repetitions left is 0 - 1 = -1.
  const std::vector<Case> cases{
      {"each repetition counts",
       BreakMode::exercise,
       3,
       {{W::jumpingJacks, {}}, {W::burpees, {}}, {W::lunges, {}}},
       3,
       true},
      {"one short",
       BreakMode::exercise,
       3,
       {{W::jumpingJacks, {}}, {{}, "Jumping Jacks"}, {W::jumpingJacks, {}}},
       2,
       false},
      {"naming the activity counts nothing",
       BreakMode::exercise,
       1,
       {{{}, "Jumping Jacks"}, {{}, "Burpees"}},
       0,
       false},
      {"none needed: the first repetition ends it", BreakMode::exercise, 0, {{{}, "Lunges"}, {W::lunges, {}}}, 1, true},
      {"counted in away breaks too", BreakMode::afk, 2, {{W::burpees, {}}, {W::burpees, {}}}, 2, true},
  };
  // Each case builds a 600 s model so that only repetitions, never the clock, can complete it.
  for (const Case& c : cases) {
    completions = 0;
    make(c.mode, 600, c.needed);
    start();
    for (const auto& step : c.steps)
      fromWorker([&] {
        if (step.repetition)
          chain->repetition(*step.repetition);
        else
          chain->predict(step.label);
      });
    settle();
    EXPECT_EQ(model->numberOfRepetitionDone(), c.done) << c.name;
    EXPECT_EQ(completions, c.complete ? 1 : 0) << c.name;
    EXPECT_EQ(model->numberOfRepetitionsLeft(), c.needed - c.done) << c.name;
    // Completion stops both the camera client and the chain's run.
    if (c.complete) {
      EXPECT_FALSE(rig.client.isRunning()) << c.name << ": the camera stops at the end";
      EXPECT_FALSE(record->running) << c.name;
    }
  }
}

TEST_F(OverlayModel, AResultReachesTheModelOnlyThroughTheGuiThread) {
  make(BreakMode::exercise, 600, 5);
  start();
  fromWorker([&] { chain->repetition(vision::WorkoutExercise::burpees); });
  EXPECT_EQ(model->numberOfRepetitionDone(), 0) << "not yet: it waits for the GUI thread";
  settle();
  EXPECT_EQ(model->numberOfRepetitionDone(), 1);
}

// A 2 s break needing one repetition. The repetition is queued after the first second and is still
// unhandled when the second tick completes the break. Handling it afterwards adds no completion
// and no second stop of the chain or the camera.
TEST_F(OverlayModel, ARepetitionQueuedBehindTheLastTickCompletesNothingMore) {
  make(BreakMode::exercise, 2, 1);
  start();
  seconds(1);
  fromWorker([&] { chain->repetition(vision::WorkoutExercise::jumpingJacks); });  // queued, not yet handled
  // No settle before the check: the expectation shows that the tick is handled inside advance
  // itself.
  clock.advance(1s);  // the tick of the duration completes the break
  EXPECT_EQ(completions, 1);
  settle();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(record->stops, 1);
  EXPECT_EQ(rig.source.stops, 1);
}

// In an away break a face freezes the countdown and losing the face resumes it. The second half
// shows that an exercise break keeps counting with a face in view.
TEST_F(OverlayModel, AFaceFreezesTheAwayCountdownAndOnlyThat) {
  make(BreakMode::afk, 600);
  start();
  fromWorker([&] { chain->face(true); });
  settle();
  EXPECT_TRUE(model->isUserOnCamera());
  const qint64 frozen = model->breakTimeLeftInSeconds();
  for (int i = 0; i < 10; ++i) {
    // A face every second keeps the frames fresh, so the freeze is never lifted by staleness.
    fromWorker([&] { chain->face(true); });  // every frame still shows the user
    seconds(1);
  }
  EXPECT_EQ(model->breakTimeLeftInSeconds(), frozen);
  fromWorker([&] { chain->face(false); });
  settle();
  seconds(3);
  EXPECT_EQ(model->breakTimeLeftInSeconds(), frozen - 3);
  EXPECT_FALSE(model->isUserOnCamera());

  // Replaces the away model; 600 s minus 2 s gives the 598 expected below.
  make(BreakMode::exercise, 600);
  start();
  fromWorker([&] { chain->face(true); });
  settle();
  seconds(2);
  EXPECT_TRUE(model->isUserOnCamera());
  EXPECT_EQ(model->breakTimeLeftInSeconds(), 598) << "an exercise break never pauses";
}

// Locking stops the camera and lets the countdown run, so after 3 s at least 2 s are gone even
// though a face had paused it.
TEST_F(OverlayModel, LockingStopsTheCameraAndTheCountdownRunsThroughTheLockedTime) {
  make(BreakMode::afk, 600);
  start();
  fromWorker([&] { chain->face(true); });
  settle();
  const qint64 frozen = model->breakTimeLeftInSeconds();
  send(SystemEvent::didLock);
  EXPECT_FALSE(rig.client.isRunning());
  EXPECT_FALSE(model->isCameraOn());
  seconds(3);  // resumed within a second of the lock
  EXPECT_LE(model->breakTimeLeftInSeconds(), frozen - 2);

  send(SystemEvent::didUnlock);
  EXPECT_TRUE(rig.client.isRunning());
  // Two starts: the one in start() and the restart at the unlock.
  EXPECT_EQ(rig.source.startedWith.size(), 2u);
  seconds(1);
  fromWorker([&] { chain->face(true); });  // the first frame with a face pauses again
  settle();
  const qint64 paused = model->breakTimeLeftInSeconds();
  seconds(2);
  EXPECT_EQ(model->breakTimeLeftInSeconds(), paused);
}

// A wake while still locked leaves the camera off, so the only start is the first one; only the
// unlock starts it again.
TEST_F(OverlayModel, AWakeOnALockedScreenLeavesTheCameraOff) {
  make(BreakMode::exercise, 600);
  start();
  send(SystemEvent::didLock);
  send(SystemEvent::willSleep);
  send(SystemEvent::didWake);
  EXPECT_FALSE(rig.client.isRunning()) << "still locked";
  EXPECT_EQ(rig.source.startedWith.size(), 1u);
  send(SystemEvent::didUnlock);
  EXPECT_TRUE(rig.client.isRunning());
}

// Three ways to lose the camera's input. The away break gives up its pause within
// kFramesStaleAfter plus a second, and the remaining 25 s outlast what is left of the 20 s break,
// so it completes exactly once.
TEST_F(OverlayModel, CameraAndChainFailuresTurnTheAwayBreakIntoATimedOne) {
  struct Case {
    const char* name;
    std::function<void()> fail;
  };
  const std::vector<Case> cases{
      {"the camera goes away", [this] { rig.source.lose(); }},
      {"the chain ends its run", [this] { chain->fail(); }},
      {"frames stop coming", [] {}},
  };
  for (const Case& c : cases) {
    completions = 0;
    make(BreakMode::afk, 20);
    start();
    fromWorker([&] { chain->face(true); });
    settle();
    // For "frames stop coming" this does nothing, so staleness alone must lift the pause.
    c.fail();
    seconds(int(BreakOverlayViewModel::kFramesStaleAfter.count()) + 1);
    EXPECT_FALSE(model->isUserOnCamera()) << c.name << ": no paused card";
    EXPECT_LT(model->breakTimeLeftInSeconds(), 20) << c.name << ": the countdown runs";
    seconds(25);
    EXPECT_EQ(completions, 1) << c.name;
  }
}

// Without a chain even an away break leaves the camera off and ends by time after 2 s.
TEST_F(OverlayModel, WithoutAChainTheCameraModesEndByTime) {
  make(BreakMode::afk, 2, 50, /*withChain=*/false);
  start();
  EXPECT_FALSE(model->isCameraOn());
  seconds(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(OverlayModel, TheFirstPoseDecidesWhetherTheWholeBodyIsVisible) {
  // Every joint sits at x 0.5 and y 0.5, except the ankles, which sit at ankleY (default 0.9).
  const auto pose = [](std::vector<vision::BodyJoint> joints, float ankleY = 0.9f) {
    vision::Pose p;
    for (vision::BodyJoint j : joints)
      p.landmarks.push_back(
          {j, {0.5f, j == vision::BodyJoint::leftAnkle || j == vision::BodyJoint::rightAnkle ? ankleY : 0.5f}});
    return p;
  };
  const std::vector<vision::BodyJoint> all{vision::BodyJoint::leftShoulder, vision::BodyJoint::rightShoulder,
                                           vision::BodyJoint::leftAnkle, vision::BodyJoint::rightAnkle,
                                           vision::BodyJoint::nose};
  const vision::Pose full = pose(all);
  // Shoulders and only the left ankle.
  const vision::Pose noAnkle =
      pose({vision::BodyJoint::leftShoulder, vision::BodyJoint::rightShoulder, vision::BodyJoint::leftAnkle});
  // Where the model puts feet below the picture.
  const vision::Pose feetOnTheEdge = pose(all, 0.995f);
  const vision::Pose noShoulders = pose({vision::BodyJoint::nose});
  struct Case {
    const char* name;
    std::vector<vision::Pose> poses;
    bool visible, stepBack;
  };
  // In these cases, step back is reported only when shoulders are seen but both ankles are not
  // inside the picture; with no shoulders, both flags are false.
  const std::vector<Case> cases{
      {"no pose", {}, false, false},
      {"shoulders and ankles", {full}, true, false},
      {"an ankle missing: step back", {noAnkle}, false, true},
      {"feet on the frame's edge: step back", {feetOnTheEdge}, false, true},
      {"no shoulders either: the whole body", {noShoulders}, false, false},
      {"only the first of two counts", {noAnkle, full}, false, true},
      {"the first of two is whole", {full, noAnkle}, true, false},
  };
  // All cases share one model, so each case also shows that the flags are replaced and not kept:
  // after "feet on the frame's edge", "no shoulders" clears step back.
  make(BreakMode::exercise, 600);
  start();
  for (const Case& c : cases) {
    fromWorker([&] { chain->poses(c.poses); });
    settle();
    EXPECT_EQ(model->isBodyFullyVisible(), c.visible) << c.name;
    EXPECT_EQ(model->areFeetOutOfView(), c.stepBack) << c.name;
  }
  // An away model given a whole body still reports it as not visible.
  make(BreakMode::afk, 600);
  start();
  fromWorker([&] { chain->poses({full}); });
  settle();
  EXPECT_FALSE(model->isBodyFullyVisible()) << "kept up in exercise breaks only";
}

// Normal and eye-relief breaks neither start nor stop the camera, and lock and sleep do not pause
// them: 600 s becomes 598 after 2 s.
TEST_F(OverlayModel, BreaksWithoutTheCameraIgnoreTheSystemEvents) {
  for (BreakMode mode : {BreakMode::eyeReliever, BreakMode::normal}) {
    make(mode, 600);
    start();
    for (SystemEvent e : {SystemEvent::didLock, SystemEvent::willSleep, SystemEvent::didWake, SystemEvent::didUnlock})
      send(e);
    seconds(2);
    EXPECT_TRUE(rig.source.startedWith.empty());
    EXPECT_EQ(rig.source.stops, 0);
    EXPECT_EQ(model->breakTimeLeftInSeconds(), 598);
  }
}

}  // namespace
}  // namespace norv::breaks
