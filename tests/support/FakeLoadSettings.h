#pragma once

// The load-settings use case for tests: hands out `settings`, or fails like an
// unreadable file.

#include <stdexcept>

#include "core/usecases/SettingsUseCases.h"

namespace norv::test {

struct FakeLoadSettings final : core::ILoadSettingsUseCase {
  core::Settings settings = core::Settings::defaults();
  bool readable = true;
  int reads = 0;  // each a reading of the file
  core::Settings execute() override {
    ++reads;
    if (!readable) throw std::runtime_error("unreadable settings");
    return settings;
  }
};

}  // namespace norv::test
