#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <set>
#include <system_error>
#include <utility>

#include "core/fs/FileDescriptor.h"
#include "linux/DnsFlushSteps.h"
#include "ports/DnsCacheFlusher.h"

namespace norv::linux {

namespace {

using norv::core::FileDescriptor;

[[noreturn]] void fail(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

int openDirAt(int parent, const char* name) {
  return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// How deep the removal goes before it moves what lies deeper up to the top.
constexpr std::size_t kFlattenDepth = 64;

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};
using Dir = std::unique_ptr<DIR, DirCloser>;

// A folder below `parent`, opened for listing; never through a link.
Dir openListing(int parent, const char* name) {
  const int fd = openDirAt(parent, name);
  if (fd < 0) return nullptr;
  DIR* dir = ::fdopendir(fd);
  if (!dir) ::close(fd);
  return Dir(dir);
}

bool cancelled(const std::atomic<bool>* cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

// The calling thread's file-system identity, for as long as it lives: files
// are then opened and removed with that user's rights, not root's.
class FileSystemIdentity {
 public:
  FileSystemIdentity(uid_t uid, gid_t gid) : oldGid_(::setfsgid(gid)), oldUid_(::setfsuid(uid)) {
    // Both calls give the old value; asking with an invalid id tells the current one.
    ok_ = static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == uid &&
          static_cast<gid_t>(::setfsgid(static_cast<gid_t>(-1))) == gid;
  }
  ~FileSystemIdentity() {
    ::setfsuid(static_cast<uid_t>(oldUid_));
    ::setfsgid(static_cast<gid_t>(oldGid_));
  }
  FileSystemIdentity(const FileSystemIdentity&) = delete;
  FileSystemIdentity& operator=(const FileSystemIdentity&) = delete;
  bool ok() const { return ok_; }

 private:
  int oldGid_;
  int oldUid_;
  bool ok_ = false;
};

std::string describe(const std::string& folder, const TreeRemoval& result, std::size_t maxSteps) {
  std::string text = "Cleared " + std::to_string(result.removed) + " entries of the cache at " + folder + "; ";
  if (!result.finished)
    text += "stopped after " + std::to_string(maxSteps) + " entries, the rest is left";
  else
    text += "left " + std::to_string(result.failed) + " that could not be removed";
  return text + ".";
}

// The folder that holds `relative`'s last part, reached below `baseFd` without a link; that part
// in `name`. Throws std::system_error when a folder on the way cannot be reached.
FileDescriptor openParentOf(int baseFd, const std::filesystem::path& relative, std::string& name) {
  std::vector<std::string> parts;
  for (const auto& part : relative.relative_path()) {
    const std::string s = part.string();
    if (s.empty() || s == ".") continue;
    if (s == "..") fail(EINVAL, "'..' in " + relative.string());
    parts.push_back(s);
  }
  if (parts.empty()) fail(EINVAL, "nothing named");
  FileDescriptor at(::openat(baseFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!at) fail(errno, ".");
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    FileDescriptor next(openDirAt(at.get(), parts[i].c_str()));
    if (!next) fail(errno, parts[i]);
    at = std::move(next);
  }
  name = parts.back();
  return at;
}

// The home, opened without a link, with its owner; nothing when it cannot be had.
FileDescriptor openHome(const std::filesystem::path& home, struct stat& owner) {
  FileDescriptor homeFd(::open(home.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (homeFd && ::fstat(homeFd.get(), &owner) != 0) return FileDescriptor();
  return homeFd;
}

// A name no folder waiting for removal has yet: where it came from, and when.
std::string waitingNameOf(const std::string& relative, int attempt) {
  std::string name;
  for (const char c : relative) name += c == '/' ? '-' : c;
  while (!name.empty() && (name.front() == '.' || name.front() == '-')) name.erase(0, 1);
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return name + "." + std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) + "." +
         std::to_string(attempt);
}

}  // namespace

std::vector<std::string> moveBrowserCachesAside(const std::filesystem::path& home,
                                                const std::vector<std::string>& relativeFolders,
                                                const ports::LogSink& log) {
  struct stat owner {};
  const FileDescriptor homeFd = openHome(home, owner);
  if (!homeFd) {
    ports::logTo(log, ports::LogLevel::debug, "No home folder at " + home.string() + "; browser caches left alone.");
    return {};
  }
  // On this thread only, as for the clearing: everything below the home with its owner's rights.
  const FileSystemIdentity asOwner(owner.st_uid, owner.st_gid);
  if (!asOwner.ok()) {
    ports::logTo(log, ports::LogLevel::error,
                 "Could not take the rights of the owner of " + home.string() + "; browser caches left alone.");
    return {};
  }
  std::vector<std::string> left;
  FileDescriptor waiting;
  for (const auto& folder : relativeFolders) {
    std::string name;
    FileDescriptor parent;
    try {
      parent = openParentOf(homeFd.get(), folder, name);
    } catch (const std::system_error& e) {
      if (e.code().value() != ENOENT) left.push_back(folder);
      continue;
    }
    struct stat st {};
    if (::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) left.push_back(folder);
      continue;
    }
    // The waiting folder is made the first time a cache is there to move.
    if (!waiting) {
      std::string waitingName;
      try {
        const FileDescriptor cache = openParentOf(homeFd.get(), kClearedCachesFolder, waitingName);
        if (::mkdirat(cache.get(), waitingName.c_str(), 0700) != 0 && errno != EEXIST) fail(errno, waitingName);
        waiting = FileDescriptor(openDirAt(cache.get(), waitingName.c_str()));
        if (!waiting) fail(errno, waitingName);
      } catch (const std::system_error& e) {
        ports::logTo(log, ports::LogLevel::debug,
                     std::string("Cannot keep cleared caches at ") + kClearedCachesFolder + ": " + e.code().message() +
                         "; they are cleared where they are.");
        left.insert(left.end(), std::find(relativeFolders.begin(), relativeFolders.end(), folder),
                    relativeFolders.end());
        return left;
      }
    }
    bool moved = false;
    int error = 0;
    for (int attempt = 0; attempt < 8 && !moved; ++attempt) {
      moved = ::renameat2(parent.get(), name.c_str(), waiting.get(), waitingNameOf(folder, attempt).c_str(),
                          RENAME_NOREPLACE) == 0;
      error = moved ? 0 : errno;
      if (!moved && error != EEXIST) break;
    }
    if (moved)
      ports::logTo(log, ports::LogLevel::debug, "Took the cache at " + folder + " out of the browser's reach.");
    else if (error != ENOENT)
      left.push_back(folder);  // another file system, say: cleared where it is
  }
  return left;
}

bool clearedCachesWait(const std::filesystem::path& home) {
  struct stat st {};
  return ::lstat((home / kClearedCachesFolder).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool removeClearedCaches(const std::filesystem::path& home, const ports::LogSink& log,
                         const std::function<bool()>& pause, std::size_t namesPerStep,
                         const std::atomic<bool>* cancel) {
  struct stat owner {};
  const FileDescriptor homeFd = openHome(home, owner);
  if (!homeFd) return true;
  const FileSystemIdentity asOwner(owner.st_uid, owner.st_gid);
  if (!asOwner.ok()) {
    ports::logTo(log, ports::LogLevel::error,
                 "Could not take the rights of the owner of " + home.string() + "; cleared caches left.");
    return true;
  }
  std::string waitingName;
  FileDescriptor cache;
  try {
    cache = openParentOf(homeFd.get(), kClearedCachesFolder, waitingName);
  } catch (const std::system_error&) {
    return true;  // no folder of caches: nothing waits
  }
  const FileDescriptor waiting(openDirAt(cache.get(), waitingName.c_str()));
  if (!waiting) return true;
  // What could not be removed stays; the rest goes on around it.
  std::set<std::string> stuck;
  for (;;) {
    std::string next;
    {
      const Dir listing = openListing(cache.get(), waitingName.c_str());
      if (!listing) return true;
      for (const dirent* entry; next.empty() && (entry = ::readdir(listing.get()));) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != ".." && !stuck.count(std::string(name))) next = name;
      }
    }
    if (next.empty()) {
      if (!stuck.empty()) return true;
      if (::unlinkat(cache.get(), waitingName.c_str(), AT_REMOVEDIR) == 0)
        ports::logTo(log, ports::LogLevel::debug, "Removed the cleared browser caches.");
      return true;
    }
    TreeRemoval result;
    try {
      result = removeTreeNoFollowAt(waiting.get(), next, namesPerStep, cancel);
    } catch (const std::system_error&) {
      result.failed = 1;
    }
    if (result.cancelled) return false;
    if ((result.finished && result.failed > 0) || (!result.finished && result.removed == 0)) {
      stuck.insert(next);
      ports::logTo(log, ports::LogLevel::error,
                   "Left " + std::to_string(std::max<std::size_t>(result.failed, 1)) +
                       " entries of a cleared cache at " + kClearedCachesFolder + "/" + next +
                       " that could not be removed.");
    }
    if (!pause()) return false;
  }
}

TreeRemoval removeTreeNoFollow(const std::filesystem::path& base, const std::filesystem::path& relative,
                               std::size_t maxEntries, const std::atomic<bool>* cancel) {
  const FileDescriptor baseFd(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!baseFd) fail(errno, base.string());
  return removeTreeNoFollowAt(baseFd.get(), relative, maxEntries, cancel);
}

TreeRemoval removeTreeNoFollowAt(int baseFd, const std::filesystem::path& relative, std::size_t maxEntries,
                                 const std::atomic<bool>* cancel) {
  std::vector<std::string> parts;
  for (const auto& part : relative.relative_path()) {
    const std::string s = part.string();
    if (s.empty() || s == ".") continue;
    if (s == "..") fail(EINVAL, "'..' in " + relative.string());
    parts.push_back(s);
  }
  if (parts.empty()) fail(EINVAL, "nothing to remove");

  FileDescriptor top(::openat(baseFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!top) fail(errno, ".");
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    FileDescriptor next(openDirAt(top.get(), parts[i].c_str()));
    if (!next) fail(errno, parts[i]);
    top = std::move(next);
  }
  const std::string& targetName = parts.back();
  struct stat st {};
  if (::fstatat(top.get(), targetName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) fail(errno, relative.string());
  TreeRemoval result;
  if (!S_ISDIR(st.st_mode)) {
    if (::unlinkat(top.get(), targetName.c_str(), 0) != 0) fail(errno, relative.string());
    result.removed = 1;
    return result;
  }

  // The way down: each folder's listing stays open while the folders below it are
  // emptied, so every name is read once and nothing is listed again (but the top,
  // when deep folders were moved into it). At most kFlattenDepth listings are open.
  struct Level {
    Dir listing;
    std::string name;  // in the folder above
  };
  std::vector<Level> levels;
  levels.push_back({openListing(top.get(), targetName.c_str()), targetName});
  if (!levels.back().listing) fail(errno, relative.string());
  // Where folders nested too deep are moved up to.
  const int targetFd = ::dirfd(levels.front().listing.get());
  std::size_t moved = 0;
  bool movedUpSinceListed = false;
  std::size_t listed = 0;

  while (!levels.empty()) {
    if (cancelled(cancel)) {
      result.finished = false;
      result.cancelled = true;
      return result;
    }
    DIR* listing = levels.back().listing.get();
    const int dirFd = ::dirfd(listing);
    const dirent* entry = ::readdir(listing);
    if (!entry) {
      if (levels.size() == 1 && std::exchange(movedUpSinceListed, false)) {
        // What was moved up may have come after the listing passed its place.
        ::rewinddir(listing);
        continue;
      }
      // Listed to its end: remove it from the folder above.
      const std::string name = std::move(levels.back().name);
      levels.pop_back();
      const int parentFd = levels.empty() ? top.get() : ::dirfd(levels.back().listing.get());
      if (::unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) == 0)
        ++result.removed;
      else if (errno != ENOENT)
        ++result.failed;
      continue;
    }
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (++listed > maxEntries) {
      result.finished = false;
      return result;
    }
    bool folder = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN) {
      struct stat entryStat {};
      if (::fstatat(dirFd, entry->d_name, &entryStat, AT_SYMLINK_NOFOLLOW) != 0) continue;
      folder = S_ISDIR(entryStat.st_mode);
    }
    if (!folder) {
      if (::unlinkat(dirFd, entry->d_name, 0) == 0)
        ++result.removed;
      else if (errno != ENOENT)
        ++result.failed;
      continue;
    }
    if (levels.size() >= kFlattenDepth) {
      if (::unlinkat(dirFd, entry->d_name, AT_REMOVEDIR) == 0) {
        ++result.removed;
        continue;
      }
      // Each removal costs the kernel a walk up the path (its security checks
      // name the file): a deep chain is moved up, so no path grows long.
      bool movedUp = false;
      for (int attempt = 0; attempt < 8 && !movedUp; ++attempt) {
        const std::string up = ".removing-" + std::to_string(moved++);
        movedUp = ::renameat2(dirFd, entry->d_name, targetFd, up.c_str(), RENAME_NOREPLACE) == 0;
        if (!movedUp && errno != EEXIST) break;
      }
      if (movedUp)
        movedUpSinceListed = true;
      else
        ++result.failed;
      continue;
    }
    std::string childName(name);
    Dir child = openListing(dirFd, childName.c_str());
    if (!child) {
      if (errno != ENOENT) ++result.failed;
      continue;
    }
    levels.push_back({std::move(child), std::move(childName)});
  }
  return result;
}

void runFlushCommand(ports::ICommandRunner& runner, const std::filesystem::path& program,
                     const std::vector<std::string>& arguments, const ports::CommandOptions& options) {
  auto result = runner.run(program, arguments, options);
  if (result.exitStatus != 0)
    throw ports::DNSCacheFlushError(ports::commandLine(program, arguments), result.exitStatus, result.stderrText);
}

void finishFlush(const std::optional<std::filesystem::path>& home, const std::vector<std::string>& browserFolders,
                 const ports::LogSink& log) {
  if (home)
    clearBrowserCaches(*home, browserFolders, log);
  else
    ports::logTo(log, ports::LogLevel::debug, "No console user home; browser caches left alone.");
  ports::logTo(log, ports::LogLevel::info, "DNS cache flush completed successfully");
}

void clearBrowserCaches(const std::filesystem::path& home, const std::vector<std::string>& relativeFolders,
                        const ports::LogSink& log, const std::atomic<bool>* cancel) {
  ports::logTo(log, ports::LogLevel::debug, "Clearing browser-specific DNS caches...");
  // Reached with the daemon's own rights; everything inside it with its owner's.
  const FileDescriptor homeFd(::open(home.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat owner {};
  if (!homeFd || ::fstat(homeFd.get(), &owner) != 0) {
    ports::logTo(log, ports::LogLevel::debug, "No home folder at " + home.string() + "; browser caches left alone.");
    return;
  }
  // On this thread only: the file-system ids are per thread, and given back at the end.
  const FileSystemIdentity asOwner(owner.st_uid, owner.st_gid);
  if (!asOwner.ok()) {
    ports::logTo(log, ports::LogLevel::error,
                 "Could not take the rights of the owner of " + home.string() + "; browser caches left alone.");
    return;
  }
  constexpr std::size_t kMaxSteps = 200000;
  for (const auto& folder : relativeFolders) {
    try {
      const auto result = removeTreeNoFollowAt(homeFd.get(), folder, kMaxSteps, cancel);
      if (result.cancelled) {
        ports::logTo(
            log, ports::LogLevel::info,
            "Stopped clearing the cache at " + folder + " after " + std::to_string(result.removed) +
                " entries (the blocks changed, the console user left or the daemon stops); the rest is left to the next"
                " clearing.");
        return;
      }
      if (result.finished && result.failed == 0)
        ports::logTo(log, ports::LogLevel::debug, "Cleared cache at: " + folder);
      else
        ports::logTo(log, ports::LogLevel::error, describe(folder, result, kMaxSteps));
    } catch (const std::system_error& e) {
      ports::logTo(log, ports::LogLevel::debug, "Could not clear cache at " + folder + ": " + e.code().message());
    }
  }
}

}  // namespace norv::linux
