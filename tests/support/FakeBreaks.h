#pragma once

// The breaks' features as the coordinator and the sessions reach them, for tests,
// writing into the journal of FakeFocus.h. Header-only.

#include <QCoro/QCoroTask>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "breaks/IBreakManager.h"
#include "breaks/IBreakReminderPresenter.h"
#include "posture/IPostureManager.h"
#include "tests/support/FakeFocus.h"

namespace norv::test {

// A break is over as soon as it started, unless `breaksLast`: then it runs until end().
class FakeBreakManager final : public breaks::IBreakManager {
 public:
  explicit FakeBreakManager(Journal& journal) : journal_(journal) {}
  bool breaksLast = false;
  // Thrown by the next start instead of starting, when set.
  std::function<void()> failStart;

  QCoro::Task<> startBreak(core::BreakSettings settings) override {
    if (inBreak_) co_return;
    journal_.push_back("break start");
    started = settings;
    if (auto fail = std::exchange(failStart, nullptr)) fail();
    inBreak_ = true;
    emit breakDidStart();
    if (!breaksLast) end();
  }
  bool isInBreak() const override { return inBreak_; }
  std::optional<qint64> secondsLeft() const override { return inBreak_ ? std::optional<qint64>(left) : std::nullopt; }
  // What secondsLeft() tells while a break runs.
  qint64 left = 300;
  // The settings of the last break started.
  std::optional<core::BreakSettings> started;
  void appIsQuitting() override {}
  void end() {
    if (!inBreak_) return;
    inBreak_ = false;
    journal_.push_back("break end");
    emit breakDidEnd();
  }

 private:
  Journal& journal_;
  bool inBreak_ = false;
};

// Monitoring and reminders as flags; score() sends a posture score as the camera's would.
class FakePostureManager final : public posture::IPostureManager {
 public:
  explicit FakePostureManager(Journal& journal) : journal_(journal) {}
  bool monitoring = false;
  bool reminding = false;
  // Every start throws "camera busy" while set.
  bool failStart = false;

  void startMonitoring() override {
    journal_.push_back("posture startMonitoring");
    if (failStart) throw std::runtime_error("camera busy");
    monitoring = true;
  }
  void stopMonitoring() override {
    journal_.push_back("posture stopMonitoring");
    monitoring = false;
  }
  bool isMonitoring() const override { return monitoring; }
  void startReminders(const core::PostureMonitoringSettings&) override {
    journal_.push_back("posture startReminders");
    reminding = true;
  }
  void stopReminders() override {
    journal_.push_back("posture stopReminders");
    reminding = false;
  }
  QCoro::Task<> alert() override {
    journal_.push_back("posture alert");
    co_return;
  }
  void showBlockingWindow() override { journal_.push_back("posture showBlockingWindow"); }
  void closeBlockingWindow() override { journal_.push_back("posture closeBlockingWindow"); }
  void score(float value) { emit postureScored(value); }

 private:
  Journal& journal_;
};

class FakeBreakReminderPresenter final : public breaks::IBreakReminderPresenter {
 public:
  explicit FakeBreakReminderPresenter(Journal& journal) : journal_(journal) {}
  void showBreakReminder() override { journal_.push_back("reminder card"); }

 private:
  Journal& journal_;
};

}  // namespace norv::test
