#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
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

// Where the caches cleared wait for their removal, below the home: a folder of Norv's own in the
// user's cache, on the caches' file system. Removing Norv leaves nothing here for long: the daemon
// empties it as it goes and removes it once empty, and what a stop left is removed at its next start.
inline constexpr const char* kClearedCachesFolder = ".cache/com.brindlelabs.norv.cleared";

// Takes each folder out of the browsers' reach at once: one rename into kClearedCachesFolder each
// (made when missing, 0700), with the rights of the home's owner, never through a link and never
// over anything there. Returns the folders that could not be moved (another file system, the
// waiting folder not to be had), for the caller to clear where they are; logs each one moved.
std::vector<std::string> moveBrowserCachesAside(const std::filesystem::path& home,
                                                const std::vector<std::string>& relativeFolders,
                                                const ports::LogSink& log);

// Whether something waits in kClearedCachesFolder below `home` (looked at with no link followed).
bool clearedCachesWait(const std::filesystem::path& home);

// Removes what waits in kClearedCachesFolder, then the folder itself, with the rights of the home's
// owner and as removeTreeNoFollow does, `namesPerStep` names at a time; between steps `pause` is
// called, and the removal stops when it answers false or at the next entry once `cancel` is set.
// False when stopped so; what could not be removed is left and logged.
bool removeClearedCaches(const std::filesystem::path& home, const ports::LogSink& log,
                         const std::function<bool()>& pause, std::size_t namesPerStep = 2000,
                         const std::atomic<bool>* cancel = nullptr);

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
