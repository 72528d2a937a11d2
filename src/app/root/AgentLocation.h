#pragma once

#include <filesystem>

namespace norv::app {

inline constexpr char kAgentProgram[] = "com.brindlelabs.norv.agent";

// The login agent that goes with the app at `appPath`: where the install rules
// put it (the configured libexec folder, reached from the app's folder so that a
// staged or relocated install holds too), else beside the app as in the build
// tree. When neither exists, the installed place.
std::filesystem::path agentExecutable(const std::filesystem::path& appPath);

}  // namespace norv::app
