#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/CommandRunner.h"
#include "platform/Log.h"

// The steps of a DNS flush around the resolver's own command: clearing the browsers' caches, running the
// command, the completion line.
namespace norv::platform {

// Removes home/relative for every relative folder, in order, with the rights of
// the home's owner (their home is theirs: root acting in it invites link races),
// never following a symlink. Logs "Cleared cache at: <folder>", what was left
// and why, or "Could not clear cache at <folder>: <why>".
void clearBrowserCaches(const std::filesystem::path& home, const std::vector<std::string>& relativeFolders,
                        const LogSink& log);

struct TreeRemoval {
  std::size_t removed = 0;  // files, links and folders
  std::size_t failed = 0;   // entries that could not be removed (and the folders holding them)
  // False when the limit, or a folder moved away meanwhile, stopped the work early.
  bool finished = true;
};

// Removes `relative` below the folder `base` with everything in it, without
// following symlinks (a symlink is removed, not its target), without recursion
// and with three folders open at a time, whatever the depth (what lies deeper
// than a few dozen levels is moved up into `relative` first). Looks at no more
// than `maxSteps` entries. Throws std::system_error when `relative` cannot be
// reached; what is left inside it is counted instead.
TreeRemoval removeTreeNoFollow(const std::filesystem::path& base, const std::filesystem::path& relative,
                               std::size_t maxSteps = 200000);
// The same below the open folder `baseFd`.
TreeRemoval removeTreeNoFollowAt(int baseFd, const std::filesystem::path& relative, std::size_t maxSteps = 200000);

// Runs one flush command; a non-zero exit throws DNSCacheFlushError.
void runFlushCommand(ICommandRunner& runner, const std::filesystem::path& program,
                     const std::vector<std::string>& arguments, const CommandOptions& options = {});

// The last steps of every flush: the browser folders below the console user's
// home (without one they are left alone), then the completion line.
void finishFlush(const std::optional<std::filesystem::path>& home, const std::vector<std::string>& browserFolders,
                 const LogSink& log);

}  // namespace norv::platform
