#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <set>
#include <system_error>
#include <utility>

#include "core/fs/FileDescriptor.h"
#include "platform/DnsCacheFlusher.h"
#include "platform/linux/DnsFlushSteps.h"

namespace norv::platform {

namespace {

using norv::fs::FileDescriptor;

[[noreturn]] void fail(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

int openDirAt(int parent, const char* name) {
  return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

using FolderId = std::pair<dev_t, ino_t>;

// How deep the removal goes before it moves what lies deeper up to the top.
constexpr std::size_t kFlattenDepth = 64;

FolderId idOf(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return {0, 0};
  return {st.st_dev, st.st_ino};
}

// The names in an open folder, read afresh.
std::vector<std::string> namesIn(int dirFd) {
  std::vector<std::string> names;
  const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return names;
  DIR* dir = ::fdopendir(listFd);
  if (!dir) {
    ::close(listFd);
    return names;
  }
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  ::closedir(dir);
  return names;
}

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
    text += "stopped after " + std::to_string(maxSteps) + " entries or because a folder moved, the rest is left";
  else
    text += "left " + std::to_string(result.failed) + " that could not be removed";
  return text + ".";
}

}  // namespace

TreeRemoval removeTreeNoFollow(const std::filesystem::path& base, const std::filesystem::path& relative,
                               std::size_t maxSteps) {
  const FileDescriptor baseFd(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!baseFd) fail(errno, base.string());
  return removeTreeNoFollowAt(baseFd.get(), relative, maxSteps);
}

TreeRemoval removeTreeNoFollowAt(int baseFd, const std::filesystem::path& relative, std::size_t maxSteps) {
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

  // The way down, by name and identity; only the folder being emptied is open.
  struct Level {
    FolderId id;
    std::string name;
  };
  FileDescriptor current(openDirAt(top.get(), targetName.c_str()));
  if (!current) fail(errno, relative.string());
  // Where folders nested too deep are moved up to.
  const FileDescriptor target(::openat(current.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!target) fail(errno, relative.string());
  std::vector<Level> levels{{idOf(current.get()), targetName}};
  std::size_t moved = 0;
  // Folders that stayed after their contents were tried: never entered again.
  std::set<FolderId> stuck;
  std::size_t steps = 0;

  for (;;) {
    bool descended = false;
    for (const auto& name : namesIn(current.get())) {
      if (++steps > maxSteps) {
        result.finished = false;
        return result;
      }
      struct stat entry {};
      if (::fstatat(current.get(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (!S_ISDIR(entry.st_mode)) {
        if (::unlinkat(current.get(), name.c_str(), 0) == 0)
          ++result.removed;
        else if (errno != ENOENT)
          ++result.failed;
        continue;
      }
      if (stuck.count({entry.st_dev, entry.st_ino})) continue;
      if (::unlinkat(current.get(), name.c_str(), AT_REMOVEDIR) == 0) {
        ++result.removed;
        continue;
      }
      if (levels.size() >= kFlattenDepth) {
        // Each removal costs the kernel a walk up the path (its security checks
        // name the file): a deep chain is moved up, so no path grows long.
        bool movedUp = false;
        for (int attempt = 0; attempt < 8 && !movedUp; ++attempt) {
          const std::string up = ".removing-" + std::to_string(moved++);
          movedUp = ::renameat2(current.get(), name.c_str(), target.get(), up.c_str(), RENAME_NOREPLACE) == 0;
          if (!movedUp && errno != EEXIST) break;
        }
        if (movedUp) continue;
        ++result.failed;
        stuck.insert({entry.st_dev, entry.st_ino});
        continue;
      }
      FileDescriptor child(openDirAt(current.get(), name.c_str()));
      if (!child) {
        ++result.failed;
        stuck.insert({entry.st_dev, entry.st_ino});
        continue;
      }
      levels.push_back({idOf(child.get()), name});
      current = std::move(child);
      descended = true;
      break;
    }
    if (descended) continue;

    // Nothing more to do in this folder: back up one level and remove it.
    if (levels.size() == 1) {
      if (::unlinkat(top.get(), targetName.c_str(), AT_REMOVEDIR) == 0)
        ++result.removed;
      else
        ++result.failed;
      return result;
    }
    FileDescriptor parent(::openat(current.get(), "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!parent || idOf(parent.get()) != levels[levels.size() - 2].id) {
      // Moved while being emptied: its old parent is no longer above it.
      result.finished = false;
      return result;
    }
    const Level done = levels.back();
    levels.pop_back();
    current = std::move(parent);
    if (::unlinkat(current.get(), done.name.c_str(), AT_REMOVEDIR) == 0) {
      ++result.removed;
    } else {
      ++result.failed;
      stuck.insert(done.id);
    }
  }
}

void runFlushCommand(ICommandRunner& runner, const std::filesystem::path& program,
                     const std::vector<std::string>& arguments, const CommandOptions& options) {
  auto result = runner.run(program, arguments, options);
  if (result.exitStatus != 0)
    throw DNSCacheFlushError(commandLine(program, arguments), result.exitStatus, result.stderrText);
}

void finishFlush(const std::optional<std::filesystem::path>& home, const std::vector<std::string>& browserFolders,
                 const LogSink& log) {
  if (home)
    clearBrowserCaches(*home, browserFolders, log);
  else
    logTo(log, LogLevel::debug, "No console user home; browser caches left alone.");
  logTo(log, LogLevel::info, "DNS cache flush completed successfully");
}

void clearBrowserCaches(const std::filesystem::path& home, const std::vector<std::string>& relativeFolders,
                        const LogSink& log) {
  logTo(log, LogLevel::debug, "Clearing browser-specific DNS caches...");
  // Reached with the daemon's own rights; everything inside it with its owner's.
  const FileDescriptor homeFd(::open(home.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat owner {};
  if (!homeFd || ::fstat(homeFd.get(), &owner) != 0) {
    logTo(log, LogLevel::debug, "No home folder at " + home.string() + "; browser caches left alone.");
    return;
  }
  // On this thread only: the file-system ids are per thread, and given back at the end.
  const FileSystemIdentity asOwner(owner.st_uid, owner.st_gid);
  if (!asOwner.ok()) {
    logTo(log, LogLevel::error,
          "Could not take the rights of the owner of " + home.string() + "; browser caches left alone.");
    return;
  }
  constexpr std::size_t kMaxSteps = 200000;
  for (const auto& folder : relativeFolders) {
    try {
      const auto result = removeTreeNoFollowAt(homeFd.get(), folder, kMaxSteps);
      if (result.finished && result.failed == 0)
        logTo(log, LogLevel::debug, "Cleared cache at: " + folder);
      else
        logTo(log, LogLevel::error, describe(folder, result, kMaxSteps));
    } catch (const std::system_error& e) {
      logTo(log, LogLevel::debug, "Could not clear cache at " + folder + ": " + e.code().message());
    }
  }
}

}  // namespace norv::platform
