#pragma once

// The machine-id port for tests: answers the id it was given. Header-only.

#include <optional>
#include <string>
#include <utility>

#include "ports/HardwareId.h"

namespace norv::test {

struct FakeHardwareId final : ports::IHardwareId {
  explicit FakeHardwareId(std::optional<std::string> value = "HW-1") : id(std::move(value)) {}
  std::optional<std::string> id;
  std::optional<std::string> uuid() override { return id; }
};

}  // namespace norv::test
