#pragma once

// The app's one-second timer for tests: counts what was asked of it and, given a
// journal, writes "globalTimer restart" and "globalTimer stop" into it. Header-only.

#include <chrono>
#include <string>
#include <vector>

#include "shell/timers/GlobalTimer.h"

namespace norv::test {

class FakeGlobalTimer final : public shell::IGlobalTimer {
 public:
  FakeGlobalTimer() = default;
  // Running, as the app's timer is while no session runs.
  explicit FakeGlobalTimer(std::vector<std::string>& journal) : running(true), journal_(&journal) {}

  int starts = 0, stops = 0;
  bool running = false;

  void start() override { restart(); }
  void restart() override {
    ++starts;
    running = true;
    if (journal_) journal_->push_back("globalTimer restart");
  }
  void stop() override {
    ++stops;
    running = false;
    if (journal_) journal_->push_back("globalTimer stop");
  }
  void delay(std::chrono::milliseconds) override {}
  bool isRunning() const override { return running; }

 private:
  std::vector<std::string>* journal_ = nullptr;
};

}  // namespace norv::test
