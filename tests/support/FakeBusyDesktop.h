#pragma once

// What the user is busy with, on a test's hands: Do Not Disturb, a full-screen
// window, a call. Each is on, off, or not known (none), and answers at once.
// Header-only.
//
//   norv::test::FakeBusyDesktop desktop;
//   desktop.call.on = true;

#include <optional>

#include "ports/CaptureInUse.h"
#include "ports/DoNotDisturb.h"
#include "ports/FullScreenFocus.h"
#include "ports/IdleInhibit.h"

namespace norv::test {

template <class Port>
class FakeBusySignal final : public Port {
 public:
  std::optional<bool> on = false;
  int reads = 0;

  void read(typename Port::Reply done) override {
    ++reads;
    done(on);
  }
};

struct FakeBusyDesktop {
  FakeBusySignal<ports::IDoNotDisturb> doNotDisturb;
  FakeBusySignal<ports::IFullScreenFocus> fullScreen;
  FakeBusySignal<ports::ICaptureInUse> call;
  // A program keeping the session awake (a film, slides).
  FakeBusySignal<ports::IIdleInhibit> idleInhibit;

  int reads() const { return doNotDisturb.reads + fullScreen.reads + call.reads + idleInhibit.reads; }
};

}  // namespace norv::test
