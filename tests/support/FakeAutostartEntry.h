#pragma once

// The login-item port (an autostart entry) for tests: whether it is registered and
// how often each call was made, failed ones included; with `fail`, every call
// throws as a refused write of the entry does. Header-only.

#include <system_error>

#include "ports/AutostartEntry.h"

namespace norv::test {

class FakeAutostartEntry final : public ports::IAutostartEntry {
 public:
  bool registered = false;
  int registerCalls = 0;
  int unregisterCalls = 0;
  bool fail = false;

  int calls() const { return registerCalls + unregisterCalls; }
  void registerItem() override {
    ++registerCalls;
    if (fail) throw std::system_error(std::make_error_code(std::errc::permission_denied), "autostart");
    registered = true;
  }
  void unregisterItem() override {
    ++unregisterCalls;
    if (fail) throw std::system_error(std::make_error_code(std::errc::permission_denied), "autostart");
    registered = false;
  }
};

}  // namespace norv::test
