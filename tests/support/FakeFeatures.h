#pragma once

// The features as the coordinator and the status menu reach them, for tests.
// Each fake writes one line per call into a journal the test shares between
// them, so a test checks what was asked, of whom, and in which order.
// Header-only.
//
//   Journal journal;
//   FakeDeepWorkSessionsManager sessions{journal};
//   ... code under test ...
//   EXPECT_EQ(journal, (Journal{"session resume Writing", "scheduler start"}));

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "breaks/manager/IBreakManager.h"
#include "breaks/posture/IPostureManager.h"
#include "breaks/reminder/IBreakReminderPresenter.h"
#include "core/domain/DeepWorkSession.h"
#include "focus/allowances/WebsiteAllowanceManager.h"
#include "focus/curfew/CurfewManager.h"
#include "focus/sessions/IDeepWorkSessionScheduler.h"
#include "focus/sessions/IDeepWorkSessionsManager.h"
#include "screens/onboarding/OnboardingWindowController.h"
#include "shell/services/ISettingsWindowPresenter.h"

namespace norv::test {

using Journal = std::vector<std::string>;

// The session keys as fields: `storedId` is the raw "sessionId" text (any text
// counts as a running session), `storedExpiry` the raw "sessionExpiresAt".
class FakeDeepWorkSessionsManager final : public focus::IDeepWorkSessionsManager {
 public:
  explicit FakeDeepWorkSessionsManager(Journal& journal) : journal_(journal) {}

  std::optional<std::string> storedId;
  std::optional<std::string> storedExpiry;
  std::vector<core::DeepWorkSession> started;
  // Thrown by the next start instead of starting, when set.
  std::function<void()> failStart;

  bool isSessionActive() const override { return storedId.has_value(); }
  std::optional<core::Uuid> sessionId() const override {
    return storedId ? core::Uuid::fromString(*storedId) : std::nullopt;
  }
  std::optional<std::string> sessionExpiresAt() const override { return storedExpiry; }
  QCoro::Task<> start(core::DeepWorkSession session) override {
    if (storedId) throw core::DeepWorkSessionError(core::DeepWorkSessionError::Code::sessionAlreadyActive);
    if (auto fail = std::exchange(failStart, nullptr)) fail();
    journal_.push_back("session start " + session.name);
    storedId = session.id().toString();
    started.push_back(std::move(session));
    co_return;
  }
  QCoro::Task<> stop() override {
    journal_.push_back("session stop");
    storedId.reset();
    storedExpiry.reset();
    co_return;
  }
  QCoro::Task<> resume(core::DeepWorkSession session, core::Date) override {
    journal_.push_back("session resume " + session.name);
    co_return;
  }
  focus::DeepWorkSessionsManagerDelegate* delegate() const override { return delegate_; }
  void setDelegate(focus::DeepWorkSessionsManagerDelegate* delegate) override { delegate_ = delegate; }

 private:
  Journal& journal_;
  focus::DeepWorkSessionsManagerDelegate* delegate_ = nullptr;
};

class FakeDeepWorkSessionScheduler final : public focus::IDeepWorkSessionScheduler {
 public:
  explicit FakeDeepWorkSessionScheduler(Journal& journal) : journal_(journal) {}
  void start() override { journal_.push_back("scheduler start"); }
  void stop() override { journal_.push_back("scheduler stop"); }

 private:
  Journal& journal_;
};

// Enabled as the test says (the real one reads the curfew settings).
class FakeCurfewManager final : public focus::ICurfewManager {
 public:
  explicit FakeCurfewManager(Journal& journal) : journal_(journal) {}
  bool enabled = false;
  bool isEnabled() const override { return enabled; }
  void start() override { journal_.push_back("curfew start"); }
  void stop() override { journal_.push_back("curfew stop"); }

 private:
  Journal& journal_;
};

class FakeWebsiteAllowanceManager final : public focus::IWebsiteAllowanceManager {
 public:
  explicit FakeWebsiteAllowanceManager(Journal& journal) : journal_(journal) {}
  void start() override { journal_.push_back("allowances start"); }
  void stop() override { journal_.push_back("allowances stop"); }

 private:
  Journal& journal_;
};

// A break is over as soon as it started, unless `breaksLast`: then it runs until end().
class FakeBreakManager final : public breaks::IBreakManager {
 public:
  explicit FakeBreakManager(Journal& journal) : journal_(journal) {}
  bool breaksLast = false;
  // Thrown by the next start instead of starting, when set.
  std::function<void()> failStart;

  QCoro::Task<> startBreak(core::BreakSettings) override {
    if (inBreak_) co_return;
    journal_.push_back("break start");
    if (auto fail = std::exchange(failStart, nullptr)) fail();
    inBreak_ = true;
    if (delegate_) delegate_->breakDidStart();
    emit breakDidStart();
    if (!breaksLast) end();
  }
  bool isInBreak() const override { return inBreak_; }
  void setDelegate(breaks::BreakManagerDelegate* delegate) override { delegate_ = delegate; }
  void end() {
    if (!inBreak_) return;
    inBreak_ = false;
    journal_.push_back("break end");
    if (delegate_) delegate_->breakDidEnd();
    emit breakDidEnd();
  }

 private:
  Journal& journal_;
  breaks::BreakManagerDelegate* delegate_ = nullptr;
  bool inBreak_ = false;
};

// Monitoring and reminders as flags; score() sends a posture score as the camera's would.
class FakePostureManager final : public breaks::IPostureManager {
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
  void showBreakReminder(std::int64_t intervalBetweenBreaksInSeconds) override {
    journal_.push_back("reminder card " + std::to_string(intervalBetweenBreaksInSeconds));
  }

 private:
  Journal& journal_;
};

// Keeps the completion until the test finishes the onboarding.
class FakeOnboardingPresenter final : public screens::IOnboardingPresenter {
 public:
  explicit FakeOnboardingPresenter(Journal& journal) : journal_(journal) {}
  void show(std::function<void()> onFinish) override {
    journal_.push_back("onboarding shown");
    onFinish_ = std::move(onFinish);
  }
  bool isShown() const { return onFinish_ != nullptr; }
  void finish() {
    if (auto done = std::exchange(onFinish_, nullptr)) done();
  }

 private:
  Journal& journal_;
  std::function<void()> onFinish_;
};

class FakeSettingsWindowPresenter final : public shell::ISettingsWindowPresenter {
 public:
  explicit FakeSettingsWindowPresenter(Journal& journal) : journal_(journal) {}
  void showSettingsWindow() override { journal_.push_back("settings window shown"); }

 private:
  Journal& journal_;
};

}  // namespace norv::test
