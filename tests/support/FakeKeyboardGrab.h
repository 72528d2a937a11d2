#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ports/KeyboardGrab.h"

namespace norv::test {

// Records each grab and release in order ("grab <window>", "release"); refuses the next
// `refusals` grabs, as a server whose keyboard another client holds. handedAway() stands for the
// desktop handing its keyboard to another window.
class FakeKeyboardGrab final : public ports::IKeyboardGrab {
 public:
  bool available() const override { return isAvailable; }
  bool grab(std::uintptr_t window) override {
    calls.push_back("grab " + std::to_string(window));
    if (refusals > 0) {
      --refusals;
      return false;
    }
    heldFor = window;
    return true;
  }
  void release() override {
    calls.push_back("release");
    heldFor = 0;
  }
  void onHandedAway(std::function<void()> lost) override { handedAway = std::move(lost); }
  bool held() const { return heldFor != 0; }

  bool isAvailable = true;
  int refusals = 0;
  std::uintptr_t heldFor = 0;
  std::vector<std::string> calls;
  // What the keyboard's owner asked to hear when the desktop hands the keyboard away.
  std::function<void()> handedAway;
};

}  // namespace norv::test
