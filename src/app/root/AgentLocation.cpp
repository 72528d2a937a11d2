/*
 * Finds the agent program for an app path, preferring the installed place over the place beside
 * the app.
 */
#include "app/root/AgentLocation.h"

#include <unistd.h>

namespace norv::app {
namespace {

bool isProgram(const std::filesystem::path& path) {
  std::error_code ec;
  // The path must be a regular file the process may execute. The error code keeps a missing path
  // from throwing.
  return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::filesystem::path agentExecutable(const std::filesystem::path& appPath) {
  const auto appFolder = appPath.parent_path();
  auto installed = (appFolder / NORV_LIBEXEC_FROM_BINDIR / kAgentProgram).lexically_normal();
  if (isProgram(installed)) return installed;
  if (auto beside = appFolder / kAgentProgram; isProgram(beside)) return beside;
  return installed;
}

}  // namespace norv::app
