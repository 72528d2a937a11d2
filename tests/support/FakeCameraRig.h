#pragma once

// The camera and system events a break needs, for tests: the real camera client
// over a fake camera, and the real system state manager over fake events (already
// monitoring).
//
//   norv::test::FakeCameraRig rig;
//   rig.events.send(norv::ports::SystemEvent::didLock);

#include "shell/SystemStateManager.h"
#include "tests/support/FakeLoadSettings.h"
#include "tests/support/FakeSystemEventSource.h"
#include "tests/support/FakeVideoFrameSource.h"
#include "vision/camera/CameraClient.h"

namespace norv::test {

struct FakeCameraRig {
  FakeCameraRig() { systemState.startMonitoring(); }

  FakeVideoFrameSource source;
  FakeLoadSettings loadSettings;
  vision::SharedCamera camera{source, loadSettings};
  vision::CameraClient client{camera};
  FakeSystemEventSource events;
  shell::SystemStateManager systemState{events};
};

}  // namespace norv::test
