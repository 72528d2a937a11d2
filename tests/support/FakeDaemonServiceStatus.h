#pragma once

// A daemon service whose registration state the test sets. Header-only.

#include "platform/DaemonServiceStatus.h"

namespace norv::test {

class FixedDaemonServiceStatus final : public platform::IDaemonServiceStatus {
 public:
  explicit FixedDaemonServiceStatus(platform::DaemonServiceStatus value = platform::DaemonServiceStatus::enabled)
      : value(value) {}
  platform::DaemonServiceStatus status() override { return value; }
  platform::DaemonServiceStatus value;
};

}  // namespace norv::test
