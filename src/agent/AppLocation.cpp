/*
 * Derives where the app executable should be from the agent's own folder, sending a libexec folder
 * to its sibling bin.
 */
#include "agent/AppLocation.h"

#include <system_error>

namespace norv::agent {

std::filesystem::path appPathForAgentFolder(const std::filesystem::path& agentFolder) {
  std::filesystem::path folder = agentFolder;
  // "/opt/norv/libexec/" and "/opt/norv/libexec" are the same folder.
  if (!folder.empty() && !folder.has_filename()) folder = folder.parent_path();
  if (folder.filename() == kHelperFolderName) folder = folder.parent_path() / kAppFolderName;
  return folder / kAppExecutableName;
}

std::filesystem::path currentExecutableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path();
}

}  // namespace norv::agent
