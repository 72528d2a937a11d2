#pragma once

// The pause of the scheduled breaks for tests: paused or not by hand, the end given by the test.
// Header-only.

#include "breaks/IBreakPause.h"

namespace norv::test {

class FakeBreakPause final : public breaks::IBreakPause {
 public:
  std::optional<core::WallTime> until;
  // What pauseFor() and pauseUntilTomorrow() measure from.
  core::WallTime now{std::chrono::seconds(1'800'000'000)};

  std::optional<core::WallTime> pausedUntil() const override { return until; }
  void pauseFor(std::chrono::seconds length) override { set(now + length); }
  void pauseUntilTomorrow() override { set(now + std::chrono::hours(24)); }
  void resume() override { set(std::nullopt); }
  void set(std::optional<core::WallTime> end) {
    until = end;
    emit changed();
  }
};

}  // namespace norv::test
