#pragma once

#include "core/services/UseCases.h"
#include "core/utils/Iso8601.h"
#include "focus/sessions/IDeepWorkSessionsManager.h"

#include "tests/support/HeldStep.h"

#include <functional>
#include <stdexcept>

namespace norv::test {

// The deep work sessions manager as the session list sees it: the recorded
// keys as fields; start records them, or throws what the test queued.
struct ScriptedSessionsManager : focus::IDeepWorkSessionsManager {
  std::optional<core::Uuid> id;
  std::optional<std::string> expiresAt;
  std::function<void()> failStart;  // throws instead of starting
  bool recordExpiry = true;
  std::string expiryToRecord = "2030-01-01T10:00:00Z";
  std::vector<core::DeepWorkSession> started;
  focus::DeepWorkSessionsManagerDelegate* delegate_ = nullptr;
  // While set, a start waits for release() before it records anything.
  bool holdStart = false;
  HeldStep held;

  bool isSessionActive() const override { return id.has_value(); }

  std::optional<core::Uuid> sessionId() const override { return id; }
  std::optional<std::string> sessionExpiresAt() const override { return expiresAt; }
  QCoro::Task<> start(core::DeepWorkSession session) override {
    if (id) throw core::DeepWorkSessionError(core::DeepWorkSessionError::Code::sessionAlreadyActive);
    if (holdStart) co_await held.wait();
    if (failStart) failStart();
    id = session.id();
    // Two hours ahead, whatever the session's own length (as a scheduled one).
    if (recordExpiry) expiresAt = expiryToRecord;
    started.push_back(std::move(session));
    co_return;
  }
  QCoro::Task<> stop() override {
    id.reset();
    expiresAt.reset();
    co_return;
  }
  QCoro::Task<> resume(core::DeepWorkSession, core::Date) override { co_return; }
  focus::DeepWorkSessionsManagerDelegate* delegate() const override { return delegate_; }
  void setDelegate(focus::DeepWorkSessionsManagerDelegate* d) override { delegate_ = d; }
  // Lets a held start go on, and waits until it has.
  void release() { held.release(); }
  void end() {
    id.reset();
    expiresAt.reset();
    if (delegate_) delegate_->deepWorkSessionDidEnd();
  }
};

// The real use case, with failures the test switches on.
struct FailingSessionsUseCase : core::IManageDeepWorkSessionsUseCase {
  explicit FailingSessionsUseCase(core::IManageDeepWorkSessionsUseCase& real) : real(real) {}
  core::IManageDeepWorkSessionsUseCase& real;
  bool failRead = false, failWrite = false;
  void check(bool fail) {
    if (fail) throw std::runtime_error("disk full");
  }
  std::vector<core::DeepWorkSession> getSessions() override {
    check(failRead);
    return real.getSessions();
  }
  void addSession(const core::DeepWorkSession& s) override {
    check(failWrite);
    real.addSession(s);
  }
  void updateSession(const core::DeepWorkSession& s) override {
    check(failWrite);
    real.updateSession(s);
  }
  void deleteSession(const core::Uuid& id) override {
    check(failWrite);
    real.deleteSession(id);
  }
};

inline core::DeepWorkSession namedSession(const std::string& name, std::int64_t seconds = 3600) {
  auto session = core::DeepWorkSession::makeDefault();
  session.name = name;
  session.durationInSeconds = seconds;
  return session;
}

}  // namespace norv::test
