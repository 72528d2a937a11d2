#pragma once

namespace norv::sessions {

// The weekly session scheduler as the coordinator runs it.
//
//   scheduler.start();   // once the features run
//   scheduler.stop();    // evaluate the current minute again (a session stopped by hand)
class IDeepWorkSessionScheduler {
 public:
  virtual ~IDeepWorkSessionScheduler() = default;
  // Evaluates at once, then every second; again is harmless.
  virtual void start() = 0;
  // Forgets the last evaluated minute, so the current one is evaluated again.
  virtual void stop() = 0;
};

}  // namespace norv::sessions
