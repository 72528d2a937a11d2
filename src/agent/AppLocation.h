#pragma once

#include <filesystem>
#include <string_view>

namespace norv::agent {

inline constexpr std::string_view kAppExecutableName = "Norv";
// Folder name that marks the agent as installed with the app's helper programs, <prefix>/libexec,
// while the app itself lives in <prefix>/bin.
inline constexpr std::string_view kHelperFolderName = "libexec";
inline constexpr std::string_view kAppFolderName = "bin";

// Where the app is expected, given the folder that holds the agent's executable: beside the agent
// (the build tree's bin folder, or both installed in one folder), or <prefix>/bin/Norv for an agent in
// <prefix>/libexec.
std::filesystem::path appPathForAgentFolder(const std::filesystem::path& agentFolder);

// The folder of this process's executable, from /proc/self/exe. Empty when it can't be read.
std::filesystem::path currentExecutableFolder();

}  // namespace norv::agent
