// Runs the app's posture or exercise code on a keypoint track instead of a camera.
//
//   pose_replay posture [--calibrate T]... [--keep] [--every-frame] FILE
//       as the posture chain takes frames (one every 5 s, every 0.25 s while a calibration wants
//       them): one line per frame taken, "time what slouching headForward posture" ("-" for no
//       score; what: scored, nobody, calibrating, not-calibrated, turned-aside,
//       shoulders-out-of-view, off-to-one-side, reframed), and a line per calibration event.
//       --calibrate T: the user asks for a calibration at T seconds (Recalibrate); --keep: a
//       calibration that is questioned is kept (Keep this pose), else dropped (Cancel);
//       --every-frame: every frame of the track is taken.
//   pose_replay exercise NAME FILE    one line per change: time activity count
//
// FILE: one frame a line, whitespace-separated: time in seconds, frame width and height in
// pixels, then x, y, score of the 17 keypoints in the model's order (x and y fractions of the
// frame). Lines starting with '#' are comments. NAME: "Jumping Jacks", "Burpees" or "Lunges".
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "vision/ExerciseRules.h"
#include "vision/ExerciseTracker.h"
#include "vision/PostureRules.h"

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
               "usage: pose_replay posture [--calibrate T]... [--keep] [--every-frame] FILE\n"
               "       pose_replay exercise \"Jumping Jacks\"|Burpees|Lunges FILE\n");
  return 2;
}

const char* frameName(PostureRules::Frame frame) {
  switch (frame) {
    case PostureRules::Frame::scored:
      return "scored";
    case PostureRules::Frame::calibrating:
      return "calibrating";
    case PostureRules::Frame::notCalibrated:
      return "not-calibrated";
    case PostureRules::Frame::turnedAside:
      return "turned-aside";
    case PostureRules::Frame::shouldersOutOfView:
      return "shoulders-out-of-view";
    case PostureRules::Frame::offToOneSide:
      return "off-to-one-side";
    case PostureRules::Frame::reframed:
      return "reframed";
    case PostureRules::Frame::nobody:
      break;
  }
  return "nobody";
}

const char* holdName(PostureCalibrationHold hold) {
  switch (hold) {
    case PostureCalibrationHold::notSeen:
      return "not-seen";
    case PostureCalibrationHold::notStill:
      return "not-still";
    case PostureCalibrationHold::shouldersOutOfView:
      return "shoulders-out-of-view";
    case PostureCalibrationHold::lookingAway:
      return "looking-away";
    case PostureCalibrationHold::none:
      break;
  }
  return "none";
}

struct PostureOptions {
  std::vector<double> calibrateAt;
  bool keep = false;
  bool everyFrame = false;
};

// As the posture chain and the calibration the user runs from the pane: the frames the chain
// takes go to the rules whole (the rules gate them), and a calibration's outcome is taken,
// questioned or failed as the pane does.
int replayPosture(std::istream& in, const PostureOptions& options) {
  PostureRules rules;
  Frame frame;
  int line = 0;
  std::size_t asked = 0;
  std::optional<double> taken;
  while (readFrame(in, frame, line)) {
    if (asked < options.calibrateAt.size() && frame.time >= options.calibrateAt[asked]) {
      ++asked;
      rules.startCalibration();
      std::printf("%.3f calibration asked\n", frame.time);
    }
    const double interval = rules.wantsFrames() ? 0.25 : 5.0;
    if (!options.everyFrame && taken && frame.time < *taken + interval - 1e-6) continue;
    taken = frame.time;
    const auto p = rules.predict(frame.keypoints, frame.width / frame.height);
    if (rules.takeCalibrated()) std::printf("%.3f calibrated\n", frame.time);
    if (const auto outcome = rules.takeCalibrationOutcome()) {
      if (outcome->failure != PostureCalibrationHold::none) {
        std::printf("%.3f calibration failed %s\n", frame.time, holdName(outcome->failure));
      } else if (outcome->doubt != PostureCalibrationDoubt::none) {
        const char* why = outcome->doubt == PostureCalibrationDoubt::headLow ? "head-low" : "head-forward";
        std::printf("%.3f calibration questioned %s: %s\n", frame.time, why, options.keep ? "kept" : "dropped");
        if (options.keep) rules.setCalibration(outcome->calibration);
      } else {
        std::printf("%.3f calibration taken\n", frame.time);
        rules.setCalibration(outcome->calibration);
      }
    }
    if (p)
      std::printf("%.3f %s %.3f %.3f %.3f\n", frame.time, frameName(rules.lastFrame()), p->slouchingScore,
                  p->headForwardScore, p->postureScore);
    else
      std::printf("%.3f %s - - -\n", frame.time, frameName(rules.lastFrame()));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string mode = argv[1];
  PostureOptions postureOptions;
  if (mode == "posture") {
    for (int i = 2; i + 1 < argc; ++i) {
      const std::string arg = argv[i];
      if (arg == "--calibrate" && i + 2 < argc) {
        postureOptions.calibrateAt.push_back(std::atof(argv[++i]));
      } else if (arg == "--keep") {
        postureOptions.keep = true;
      } else if (arg == "--every-frame") {
        postureOptions.everyFrame = true;
      } else {
        return usage();
      }
    }
    std::sort(postureOptions.calibrateAt.begin(), postureOptions.calibrateAt.end());
  }
  const bool posture = mode == "posture";
  const bool exercise = mode == "exercise" && argc == 4;
  if (!posture && !exercise) return usage();
  std::optional<WorkoutExercise> counted;
  if (exercise && !(counted = workoutExerciseFromRawValue(argv[2]))) return usage();
  std::ifstream in(argv[argc - 1]);
  if (!in) {
    std::fprintf(stderr, "pose_replay: cannot read %s\n", argv[argc - 1]);
    return 1;
  }
  if (posture) return replayPosture(in, postureOptions);
  Frame frame;
  int line = 0;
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
