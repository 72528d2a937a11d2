#pragma once

#include "agent/AgentLoop.h"

namespace norv::agent {

// Blocks the calling thread for the whole duration, resuming after interrupted sleeps.
class ThreadSleepClock final : public IAgentClock {
 public:
  void sleepFor(std::chrono::milliseconds duration) override;
};

// The logging category "com.brindlelabs.norv.agent.agent", at critical (error) level.
class QtAgentLog final : public IAgentLog {
 public:
  void error(const std::string& message) override;
};

}  // namespace norv::agent
