#pragma once

#include "agent/AgentLoop.h"

namespace norv::agent {

// Starts the app as a detached process: by its absolute path, no shell, no arguments, in a session of
// its own. The intermediate child is reaped at once, so the agent never keeps a zombie.
class DetachedAppLauncher final : public IAppLauncher {
 public:
  std::optional<std::string> launch(const std::filesystem::path& app) override;
};

}  // namespace norv::agent
