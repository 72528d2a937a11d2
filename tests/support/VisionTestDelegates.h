#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <string>
#include <vector>

#include "breaks/vision/PostureChain.h"

namespace norv::test {

// Runs the Qt event loop until `done` holds (results are posted from worker threads).
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (!done()) {
    if (elapsed.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  return true;
}

struct RecordingPostureDelegate : breaks::PostureMonitoringVideoProcessingChainDelegate {
  std::vector<breaks::Posture> postures;
  std::vector<std::string> failures;
  std::function<void()> onPosture;
  void didPredictPosture(float slouching, float headForward, float posture) override {
    postures.push_back({slouching, headForward, posture});
    if (onPosture) onPosture();
  }
  void didFail(const std::string& reason) override { failures.push_back(reason); }
};

}  // namespace norv::test
