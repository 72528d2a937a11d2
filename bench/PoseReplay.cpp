// Runs the app's posture or exercise code on a keypoint track instead of a camera.
//
//   pose_replay posture FILE          one line per scored frame: time slouching headForward posture
//   pose_replay exercise NAME FILE    one line per change: time activity count
//
// FILE: one frame a line, whitespace-separated: time in seconds, frame width and height in
// pixels, then x, y, score of the 17 keypoints in the model's order (x and y fractions of the
// frame). Lines starting with '#' are comments. NAME: "Jumping Jacks", "Burpees" or "Lunges".
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "vision/ExerciseRules.h"
#include "vision/ExerciseTracker.h"
#include "vision/PostureRules.h"
#include "vision/PostureScoring.h"

using namespace norv::vision;

namespace {

struct Frame {
  double time = 0, width = 0, height = 0;
  Keypoints keypoints;
};

// False at the end; a malformed line stops the replay with its number.
bool readFrame(std::istream& in, Frame& frame, int& lineNumber) {
  std::string line;
  while (std::getline(in, line)) {
    ++lineNumber;
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream fields(line);
    fields >> frame.time >> frame.width >> frame.height;
    for (auto& k : frame.keypoints) fields >> k.x >> k.y >> k.score;
    if (!fields || frame.width <= 0 || frame.height <= 0) {
      std::fprintf(stderr, "pose_replay: line %d is not time, width, height and 17 x, y, score\n", lineNumber);
      std::exit(1);
    }
    return true;
  }
  return false;
}

int usage() {
  std::fprintf(stderr,
               "usage: pose_replay posture FILE\n"
               "       pose_replay exercise \"Jumping Jacks\"|Burpees|Lunges FILE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string mode = argv[1];
  const bool posture = mode == "posture" && argc == 3;
  const bool exercise = mode == "exercise" && argc == 4;
  if (!posture && !exercise) return usage();
  std::optional<WorkoutExercise> counted;
  if (exercise && !(counted = workoutExerciseFromRawValue(argv[2]))) return usage();
  std::ifstream in(argv[argc - 1]);
  if (!in) {
    std::fprintf(stderr, "pose_replay: cannot read %s\n", argv[argc - 1]);
    return 1;
  }
  Frame frame;
  int line = 0;
  if (posture) {
    // As the posture pipeline scores each frame it takes (no trained classifier ships).
    PostureRules rules;
    while (readFrame(in, frame, line))
      if (const auto p = scorePosture(frame.keypoints, rules, frame.width / frame.height))
        std::printf("%.3f %.3f %.3f %.3f\n", frame.time, p->slouchingScore, p->headForwardScore, p->postureScore);
    return 0;
  }
  // As the exercise pipeline follows the largest body of each frame.
  ExerciseTracker tracker(std::make_shared<ExerciseRules>());
  std::string activity;
  int count = -1;
  while (readFrame(in, frame, line)) {
    const auto pose = Pose::fromObservation(bodyFromKeypoints(frame.keypoints));
    tracker.addFrame(frame.time, pose ? pose->multiArray : std::nullopt, frame.width / frame.height);
    const std::string now = tracker.activity().empty() ? "-" : tracker.activity();
    if (now != activity || tracker.count(*counted) != count) {
      activity = now;
      count = tracker.count(*counted);
      std::printf("%.3f %s %d\n", frame.time, activity.c_str(), count);
    }
  }
  return 0;
}
