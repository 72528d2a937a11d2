#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/Eventually.h"
#include "vision/PostureChain.h"

namespace norv::test {

struct RecordingPostureDelegate : breaks::PostureMonitoringVideoProcessingChainDelegate {
  std::vector<breaks::Posture> postures;
  std::vector<std::string> failures;
  std::vector<breaks::PostureCalibration> calibrations;
  std::vector<breaks::PostureFraming> framings;
  std::vector<breaks::PostureCalibrationProgress> progress;
  std::vector<breaks::PostureCalibrationOutcome> outcomes;
  std::function<void()> onPosture;
  void didPredictPosture(float slouching, float headForward, float posture) override {
    postures.push_back({slouching, headForward, posture});
    if (onPosture) onPosture();
  }
  void didFail(const std::string& reason) override { failures.push_back(reason); }
  void didCalibrate(const breaks::PostureCalibration& calibration) override { calibrations.push_back(calibration); }
  void didChangeFraming(breaks::PostureFraming framing) override { framings.push_back(framing); }
  void didProgressCalibration(const breaks::PostureCalibrationProgress& p) override { progress.push_back(p); }
  void didFinishCalibration(const breaks::PostureCalibrationOutcome& o) override { outcomes.push_back(o); }
};

}  // namespace norv::test
