#pragma once

// The desktop's status area for tests: none until the test makes one appear.

#include <utility>

#include "app/statusbar/IStatusArea.h"

namespace norv::test {

class FakeStatusArea final : public app::IStatusArea {
 public:
  explicit FakeStatusArea(Kind initial = Kind::none) : kind(initial) {}
  Kind current() const override { return kind; }
  void watch() override { watched_ = true; }
  bool isWatched() const { return watched_; }
  // A status area starts on the desktop.
  void appear(Kind started = Kind::statusNotifier) {
    kind = started;
    if (std::exchange(watched_, false)) emit appeared();
  }

  Kind kind;

 private:
  bool watched_ = false;
};

}  // namespace norv::test
