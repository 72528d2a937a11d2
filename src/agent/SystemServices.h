#pragma once

#include "agent/AgentLoop.h"

namespace norv::agent {

// The logging category "com.brindlelabs.norv.agent.agent", at critical (error) level.
class QtAgentLog final : public IAgentLog {
 public:
  void error(const std::string& message) override;
};

}  // namespace norv::agent
