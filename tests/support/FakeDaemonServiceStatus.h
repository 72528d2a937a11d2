#pragma once

// A daemon service whose state the test sets; known from the start unless told
// otherwise. Header-only.

#include "ports/DaemonServiceRegistration.h"
#include "ports/DaemonServiceStatus.h"

#include <functional>

namespace norv::test {

class FixedDaemonServiceStatus final : public ports::IDaemonServiceStatus {
 public:
  explicit FixedDaemonServiceStatus(ports::DaemonServiceStatus status = ports::DaemonServiceStatus::enabled,
                                    bool isActive = true)
      : value(status), active(isActive) {}
  ports::DaemonServiceStatus status() override { return value; }
  bool isActive() override { return active; }
  bool isKnown() override { return known; }
  bool isReachable() override { return reachable; }
  void start(std::function<void()> changed) override {
    ++starts;
    changed_ = std::move(changed);
  }

  // As the service manager's answer would arrive: sets the state and tells the listener.
  void set(ports::DaemonServiceStatus newValue, bool newActive = true) {
    value = newValue;
    active = newActive;
    known = true;
    if (changed_) changed_();
  }

  ports::DaemonServiceStatus value;
  bool active;
  bool known = true;
  bool reachable = true;
  int starts = 0;

 private:
  std::function<void()> changed_;
};

// For a link whose service is already on: a registration succeeds at once.
struct ApprovedRegistration final : ports::IDaemonServiceRegistration {
  void registerService(Completion done) override { done(std::nullopt); }
};

}  // namespace norv::test
