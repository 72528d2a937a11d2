#pragma once

// The desktop's status area for tests: none until the test makes one appear.

#include <functional>
#include <utility>

#include "app/statusbar/IStatusArea.h"

namespace norv::test {

class FakeStatusArea final : public app::IStatusArea {
 public:
  explicit FakeStatusArea(Kind kind = Kind::none) : kind(kind) {}
  Kind current() const override { return kind; }
  void onAppeared(std::function<void()> action) override { waiting_ = std::move(action); }
  bool isWatched() const { return waiting_ != nullptr; }
  // A status area starts on the desktop.
  void appear(Kind appeared = Kind::statusNotifier) {
    kind = appeared;
    if (auto action = std::exchange(waiting_, nullptr)) action();
  }

  Kind kind;

 private:
  std::function<void()> waiting_;
};

}  // namespace norv::test
