#pragma once

// The idle time on a test's clock: the time since the last input() (or since it
// was made). Answers at once, or, with `unknown`, gives none. Header-only.

#include "core/time/Clock.h"
#include "ports/IdleTime.h"

namespace norv::test {

class FakeIdleTime final : public ports::IIdleTime {
 public:
  explicit FakeIdleTime(const core::IClock& clock) : clock_(clock), lastInput_(clock.steadyNow()) {}

  bool unknown = false;
  int reads = 0;

  // The person touches the keyboard now.
  void input() { lastInput_ = clock_.steadyNow(); }

  void read(Reply done) override {
    ++reads;
    if (unknown) return done(std::nullopt);
    done(std::chrono::duration_cast<std::chrono::milliseconds>(clock_.steadyNow() - lastInput_));
  }

 private:
  const core::IClock& clock_;
  core::SteadyTime lastInput_;
};

}  // namespace norv::test
