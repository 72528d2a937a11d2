#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/CommandRunner.h"
#include "platform/Log.h"

// The steps of a DNS flush around the resolver's own command: clearing the browsers' caches, running the
// command, the completion line.
namespace norv::platform {

// Removes home/relative for every relative folder, in order, never following a
// symlink on the way (a link in the user's home could point anywhere). Logs
// "Cleared cache at: <folder>" or "Could not clear cache at <folder>: <why>".
void clearBrowserCaches(const std::filesystem::path& home, const std::vector<std::string>& relativeFolders,
                        const LogSink& log);

// Removes `relative` below the folder `base` with everything in it, without
// following symlinks (a symlink is removed, not its target). Throws std::system_error.
void removeTreeNoFollow(const std::filesystem::path& base, const std::filesystem::path& relative);

// Runs one flush command; a non-zero exit throws DNSCacheFlushError.
void runFlushCommand(ICommandRunner& runner, const std::filesystem::path& program,
                     const std::vector<std::string>& arguments, const CommandOptions& options = {});

// The last steps of every flush: the browser folders below the console user's
// home (without one they are left alone), then the completion line.
void finishFlush(const std::optional<std::filesystem::path>& home, const std::vector<std::string>& browserFolders,
                 const LogSink& log);

}  // namespace norv::platform
