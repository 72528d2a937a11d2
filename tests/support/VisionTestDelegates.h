/*
 * Collects every callback of the posture chain's delegate into one vector per kind, in arrival
 * order, so a test can run the chain and then check what it reported; nothing is ever cleared
 * between runs.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/Eventually.h"
#include "vision/PostureChain.h"

namespace norv::test {

struct RecordingPostureDelegate : vision::PostureMonitoringVideoProcessingChainDelegate {
  std::vector<vision::Posture> postures;
  std::vector<std::string> failures;
  std::vector<vision::PostureCalibration> calibrations;
  std::vector<vision::PostureFraming> framings;
  std::vector<vision::PostureCalibrationProgress> progress;
  std::vector<vision::PostureCalibrationOutcome> outcomes;
  std::vector<bool> rates;  // frames wanted fast (true) or at the usual rate
  // Called after the posture is appended, so it already sees the newest entry; an empty function
  // is skipped.
  std::function<void()> onPosture;
  void didPredictPosture(float slouching, float headForward, float posture) override {
    postures.push_back({slouching, headForward, posture});
    if (onPosture) onPosture();
  }
  void didFail(const std::string& reason) override { failures.push_back(reason); }
  void didCalibrate(const vision::PostureCalibration& calibration) override { calibrations.push_back(calibration); }
  void didChangeFraming(vision::PostureFraming framing) override { framings.push_back(framing); }
  void didProgressCalibration(const vision::PostureCalibrationProgress& p) override { progress.push_back(p); }
  void didFinishCalibration(const vision::PostureCalibrationOutcome& o) override { outcomes.push_back(o); }
  // Each request is kept, so repeated identical rates stay visible as separate entries.
  void didWantFrames(bool fast) override { rates.push_back(fast); }
};

}  // namespace norv::test
