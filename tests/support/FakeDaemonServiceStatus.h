#pragma once

// A daemon service whose state the test sets; known from the start unless told
// otherwise. Header-only.

#include "ports/DaemonServiceRegistration.h"
#include "ports/DaemonServiceStatus.h"

#include <functional>

namespace norv::test {

class FixedDaemonServiceStatus final : public platform::IDaemonServiceStatus {
 public:
  explicit FixedDaemonServiceStatus(platform::DaemonServiceStatus status = platform::DaemonServiceStatus::enabled,
                                    bool isActive = true)
      : value(status), active(isActive) {}
  platform::DaemonServiceStatus status() override { return value; }
  bool isActive() override { return active; }
  bool isKnown() override { return known; }
  bool isReachable() override { return reachable; }
  void start(std::function<void()> changed) override {
    ++starts;
    changed_ = std::move(changed);
  }

  // As the service manager's answer would arrive: sets the state and tells the listener.
  void set(platform::DaemonServiceStatus newValue, bool newActive = true) {
    value = newValue;
    active = newActive;
    known = true;
    if (changed_) changed_();
  }

  platform::DaemonServiceStatus value;
  bool active;
  bool known = true;
  bool reachable = true;
  int starts = 0;

 private:
  std::function<void()> changed_;
};

// For a link whose service is already on: a registration succeeds at once.
struct ApprovedRegistration final : platform::IDaemonServiceRegistration {
  void registerService(Completion done) override { done(std::nullopt); }
};

}  // namespace norv::test
