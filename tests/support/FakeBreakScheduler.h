#pragma once

// The break schedule for tests: counts what was asked of it and, given a journal,
// writes "breakSchedule start" and "breakSchedule stop" into it. Header-only.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "breaks/IBreakScheduler.h"

namespace norv::test {

class FakeBreakScheduler final : public breaks::IBreakScheduler {
 public:
  FakeBreakScheduler() = default;
  // Running, as the app's schedule is while no session runs.
  explicit FakeBreakScheduler(std::vector<std::string>& journal) : running(true), journal_(&journal) {}

  int starts = 0, stops = 0;
  bool running = false;
  bool held = false;
  bool fromReturn = false;
  bool waitsForUser = false;
  std::chrono::seconds delayed{0};
  // Each takeBreak's length (none: as the settings say).
  std::vector<std::optional<std::chrono::seconds>> taken;

  void start() override {
    ++starts;
    running = true;
    if (journal_) journal_->push_back("breakSchedule start");
  }
  void stop() override {
    ++stops;
    running = false;
    if (journal_) journal_->push_back("breakSchedule stop");
  }
  void delay(std::chrono::seconds by) override { delayed += by; }
  void takeBreak(std::optional<std::chrono::seconds> length) override {
    taken.push_back(length);
    if (journal_) journal_->push_back("breakSchedule takeBreak");
  }
  bool isRunning() const override { return running; }
  void setHeld(bool value) override { held = value; }
  bool countsFromReturn() const override { return fromReturn; }
  bool breakWaitsForUser() const override { return waitsForUser; }
  // What canTellFilms answers, at once.
  bool tellsFilms = true;
  void canTellFilms(std::function<void(bool)> done) override { done(tellsFilms); }

 private:
  std::vector<std::string>* journal_ = nullptr;
};

}  // namespace norv::test
