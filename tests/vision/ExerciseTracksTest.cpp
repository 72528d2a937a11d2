/*
 * Feeds synthetic keypoint tracks of a body filmed by a pinhole camera through ExerciseTracker and
 * compares what it counts with the repetitions each track was built with. countRepetitions gives
 * each track a fresh tracker and feeds it every frame's time, pose and aspect ratio. It then reads
 * the counts of three exercises and splits them into the activity's own and all others. The tests
 * vary activity, view, camera aspect, frame rate and random seed, and describe labels each case in
 * the failure trace.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/fixtures/vision/PoseTracks.h"
#include "vision/ExerciseRules.h"
#include "vision/ExerciseTracker.h"

// The exercise counting on keypoint tracks of a 3-D body seen by a pinhole camera
// (tests/fixtures/vision/PoseTracks): the frame rate, the camera and the way the user stands
// to it must not change what is counted.
namespace norv::vision {
namespace {

using namespace test::tracks;

// The result of one track: counts of the exercise matching the activity go to repetitions, and
// counts of the remaining exercises go to others.
struct Counted {
  int repetitions = 0;
  int others = 0;  // repetitions of other exercises
};

Counted countRepetitions(const Track& track, Activity activity) {
  // A new tracker for each track, so no state from an earlier track can add to this one's counts.
  ExerciseTracker tracker(std::make_shared<ExerciseRules>());
  for (const auto& f : track) {
    const auto pose = Pose::fromObservation(bodyFromKeypoints(f.keypoints));
    // A frame without a pose still goes in as nullopt, so the tracker sees the time pass; the
    // aspect is width over height, e.g. 640/480 = 1.333.
    tracker.addFrame(f.time, pose ? pose->multiArray : std::nullopt, static_cast<double>(f.width) / f.height);
  }
  Counted counted;
  for (auto exercise : {WorkoutExercise::jumpingJacks, WorkoutExercise::burpees, WorkoutExercise::lunges}) {
    // The activity's own exercise is found by comparing rawValue with activityName.
    const bool mine = rawValue(exercise) == activityName(activity);
    (mine ? counted.repetitions : counted.others) += tracker.count(exercise);
  }
  return counted;
}

std::string describe(const Workout& w, double fps) {
  char text[200];
  // Marks appear only for a nonzero period, a forward step or a nonzero depth; an aspect above 1.5
  // reads as 16:9 (1.778), otherwise 4:3 (1.333); snprintf cuts anything past the 200-byte buffer.
  std::snprintf(text, sizeof text, "%d %s%s%s%s, %s, %.0f frames/s, camera %.1f m away, %.0f deg high, %s",
                w.repetitions, activityName(w.activity), w.period > 0 ? " (fast)" : "", w.stepForward ? " forward" : "",
                w.depth > 0 ? " (shallow)" : "", w.view == View::front ? "facing" : "side-on", fps, w.camera.distance,
                w.camera.verticalFieldOfView, w.camera.aspect > 1.5 ? "16:9" : "4:3");
  return text;
}

// 640x480, 60 degrees wide, 3.2 m from the feet.
Camera webcam() {
  Camera camera = roomCamera(4.0 / 3.0);
  camera.distance = 3.2;
  // The vertical angle is derived from the 60-degree horizontal one at 4:3.
  camera.verticalFieldOfView = verticalFieldOfView(60, 4.0 / 3.0);
  return camera;
}

TEST(ExerciseTracksTest, EachRepetitionCountsOnceAtAnyFrameRate) {
  std::vector<std::pair<Workout, std::vector<double>>> workouts;
  // 3 activities × 2 views × 2 aspects give 12 workouts, each run at 6, 12 and 30 frames/s.
  for (const auto& [activity, repetitions] :
       {std::pair{Activity::jumpingJacks, 20}, std::pair{Activity::burpees, 6}, std::pair{Activity::lunges, 8}})
    for (View view : {View::front, View::side})
      for (double aspect : {4.0 / 3.0, 16.0 / 9.0})
        workouts.push_back({{activity, repetitions, view, roomCamera(aspect)}, {6.0, 12.0, 30.0}});
  workouts.push_back({{Activity::lunges, 8, View::front, webcam()}, {6.0, 15.0, 30.0}});
  // Stepping ahead towards the camera, shallower, faster: the front foot goes lower in the picture.
  workouts.push_back({{Activity::lunges, 8, View::front, webcam(), 0, true}, {6.0, 15.0, 30.0}});
  workouts.push_back({{Activity::lunges, 8, View::front, webcam(), 0, true, 0.25}, {6.0, 15.0, 30.0}});
  workouts.push_back({{Activity::lunges, 10, View::front, webcam(), 1.6}, {6.0, 15.0, 30.0}});
  workouts.push_back({{Activity::lunges, 10, View::front, webcam(), 1.6, true, 0.3}, {6.0, 15.0, 30.0}});
  // Every workout at each of its rates with two seeds, so each case runs 6 times.
  for (const auto& [workout, rates] : workouts)
    for (double fps : rates)
      for (unsigned seed : {11u, 12u}) {
        SCOPED_TRACE(describe(workout, fps) + ", seed " + std::to_string(seed));
        Track track;
        // exerciseTrack fills track and returns the truth the track was built with.
        const auto truth = exerciseTrack(workout, fps, seed, track);
        const auto counted = countRepetitions(track, workout.activity);
        // One repetition of slack either way; counting another exercise is not allowed at all.
        EXPECT_NEAR(counted.repetitions, truth.repetitions, 1);
        EXPECT_EQ(counted.others, 0);
      }
}

TEST(ExerciseTracksTest, StandingTypingWalkingAndSquatsNeverCount) {
  // None of these three activities may add to any count, so the test checks the sum of repetitions
  // and others.
  for (Activity activity : {Activity::standing, Activity::walking, Activity::squats})
    for (View view : {View::front, View::side})
      for (double fps : {6.0, 30.0}) {
        const Workout workout{activity, 10, view};
        SCOPED_TRACE(describe(workout, fps));
        Track track;
        exerciseTrack(workout, fps, 12, track);
        const auto counted = countRepetitions(track, activity);
        EXPECT_EQ(counted.repetitions + counted.others, 0);
      }
  for (double fps : {6.0, 30.0}) {
    // 40 typing frames seen from the front by a default camera, tried at a slow and a normal rate.
    const auto typing = sittingTrack({{kTyping, 40, Camera{}}}, View::front, fps, 13);
    const auto counted = countRepetitions(typing, Activity::standing);
    EXPECT_EQ(counted.others, 0) << "typing at " << fps << " fps";
  }
}

// The hands over the head without the legs are no jumping jack, also seen side-on, where the
// feet of a jumping jack spread along the line of sight.
TEST(ExerciseTracksTest, HandsOverTheHeadWithTheFeetStillNeverCount) {
  // 2 activities × 2 views × 2 aspects × 3 rates × 2 seeds make 48 tracks, none of which may count
  // anything.
  for (const auto& [activity, repetitions] : {std::pair{Activity::talking, 40}, std::pair{Activity::armRaises, 10}})
    for (View view : {View::side, View::front})
      for (double aspect : {4.0 / 3.0, 16.0 / 9.0})
        for (double fps : {6.0, 15.0, 30.0})
          for (unsigned seed : {1u, 2u}) {
            const Workout workout{activity, repetitions, view, roomCamera(aspect)};
            SCOPED_TRACE(describe(workout, fps) + ", seed " + std::to_string(seed));
            Track track;
            exerciseTrack(workout, fps, seed, track);
            const auto counted = countRepetitions(track, activity);
            EXPECT_EQ(counted.repetitions + counted.others, 0);
          }
}

}  // namespace
}  // namespace norv::vision
