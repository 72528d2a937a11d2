#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "core/time/Clock.h"

namespace norv::daemonlink {

// Refused connections, logged at most once per peer uid and window: the first
// refusal at once, the rest as one count when the window ends. A stranger's
// flood then costs a line a minute, not a line a connection.
class RefusalLog {
 public:
  using Sink = std::function<void(const std::string& line)>;
  RefusalLog(const core::IClock& clock, core::ITimerFactory& timers, Sink sink,
             std::chrono::milliseconds window = std::chrono::minutes(1));

  void refused(uid_t uid, pid_t pid);

 private:
  struct Window {
    core::SteadyTime start;
    long more = 0;  // refusals after the first one, not logged yet
  };
  void flushEnded();
  void scheduleFlush();

  const core::IClock& clock_;
  core::ITimerFactory& timers_;
  Sink sink_;
  std::chrono::milliseconds window_;
  std::map<uid_t, Window> windows_;
  core::Timer flush_;
};

}  // namespace norv::daemonlink
