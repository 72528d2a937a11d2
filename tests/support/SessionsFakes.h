#pragma once

#include "core/usecases/UseCases.h"
#include "core/utils/Iso8601.h"
#include "tests/support/FakeFocus.h"

#include <functional>
#include <stdexcept>

namespace norv::test {

// The end a start stores, as the session list's tests expect it (the shared sessions
// manager's `expiryToRecord`).
inline constexpr const char* kRecordedExpiry = "2030-01-01T10:00:00Z";

// The real use case, with failures the test switches on.
struct FailingSessionsUseCase : core::IManageDeepWorkSessionsUseCase {
  explicit FailingSessionsUseCase(core::IManageDeepWorkSessionsUseCase& inner) : real(inner) {}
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
