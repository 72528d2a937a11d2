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
  std::function<void()> onPosture;
  void didPredictPosture(float slouching, float headForward, float posture) override {
    postures.push_back({slouching, headForward, posture});
    if (onPosture) onPosture();
  }
  void didFail(const std::string& reason) override { failures.push_back(reason); }
  void didCalibrate(const breaks::PostureCalibration& calibration) override { calibrations.push_back(calibration); }
  void didChangeFraming(breaks::PostureFraming framing) override { framings.push_back(framing); }
};

}  // namespace norv::test
