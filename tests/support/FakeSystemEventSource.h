#pragma once

// The system-events port for tests: the test says when the machine sleeps,
// wakes, locks or unlocks.
//
//   norv::test::FakeSystemEventSource events;
//   norv::shell::SystemStateManager manager(events);
//   manager.startMonitoring();
//   events.send(norv::ports::SystemEvent::didLock);

#include <functional>

#include "ports/SystemEvents.h"

namespace norv::test {

class FakeSystemEventSource final : public ports::ISystemEventSource {
 public:
  void start(std::function<void(ports::SystemEvent)> listener) override {
    ++starts;
    listener_ = std::move(listener);
  }
  // Nothing happens before start(), as with the real source.
  void send(ports::SystemEvent event) {
    if (listener_) listener_(event);
  }
  int starts = 0;

 private:
  std::function<void(ports::SystemEvent)> listener_;
};

}  // namespace norv::test
