#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ports/CommandRunner.h"
#include "ports/Log.h"

// The steps of a DNS flush around the resolver's own command: clearing the browsers' caches, running the
// command, the completion line.
namespace norv::linux {

// Removes home/relative for every relative folder, in order, with the rights of
// the home's owner (their home is theirs: root acting in it invites link races),
// never following a symlink. Logs "Cleared cache at: <folder>", what was left
// and why, or "Could not clear cache at <folder>: <why>". Once `cancel` is set it
// stops at the next entry and leaves the rest.
void clearBrowserCaches(const std::filesystem::path& home, const std::vector<std::string>& relativeFolders,
                        const ports::LogSink& log, const std::atomic<bool>* cancel = nullptr);

struct TreeRemoval {
  std::size_t removed = 0;  // files, links and folders
  std::size_t failed = 0;   // entries that could not be removed (and the folders holding them)
  // False when the limit or a cancel stopped the work early.
  bool finished = true;
  bool cancelled = false;
};

// Removes `relative` below the folder `base` with everything in it, without
// following symlinks (a symlink is removed, not its target) and without
// recursion. Each name is listed once (the top folder again after deep folders
// were moved into it); memory and open folders grow with the depth, at most a
// few dozen levels (what lies deeper is moved up into `relative` first), never
// with a folder's width. Lists no more than `maxEntries` names, and stops at the
// next entry once `cancel` is set. Throws std::system_error when `relative`
// cannot be reached; what is left inside it is counted instead.
TreeRemoval removeTreeNoFollow(const std::filesystem::path& base, const std::filesystem::path& relative,
                               std::size_t maxEntries = 200000, const std::atomic<bool>* cancel = nullptr);
// The same below the open folder `baseFd`.
TreeRemoval removeTreeNoFollowAt(int baseFd, const std::filesystem::path& relative, std::size_t maxEntries = 200000,
                                 const std::atomic<bool>* cancel = nullptr);

// Runs one flush command; a non-zero exit throws DNSCacheFlushError.
void runFlushCommand(ports::ICommandRunner& runner, const std::filesystem::path& program,
                     const std::vector<std::string>& arguments, const ports::CommandOptions& options = {});

// The last steps of every flush: the browser folders below the console user's
// home (without one they are left alone), then the completion line.
void finishFlush(const std::optional<std::filesystem::path>& home, const std::vector<std::string>& browserFolders,
                 const ports::LogSink& log);

}  // namespace norv::linux
