/*
 * Carries out the steps around a DNS flush. runFlushCommand turns a non-zero exit into
 * DNSCacheFlushError. finishFlush clears browser cache folders below the user's home and logs
 * completion, and clearBrowserCaches removes each folder through removeTreeNoFollow, logging
 * failures instead of throwing. The removal walks down from an opened base one component at a time
 * with O_NOFOLLOW directory descriptors and *at calls, so no path is resolved twice and a symlink
 * on the way stops the walk.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <system_error>

#include "platform/DnsCacheFlusher.h"
#include "platform/linux/DnsFlushSteps.h"

namespace norv::platform {

namespace {

[[noreturn]] void fail(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

// Owns one descriptor and closes it on scope exit, including when fail throws; a negative
// descriptor is held but never closed.
class Dir {
 public:
  explicit Dir(int fd) : fd_(fd) {}
  Dir(const Dir&) = delete;
  Dir& operator=(const Dir&) = delete;
  ~Dir() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

int openDirAt(int parent, const char* name) {
  return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// All names are read before any is unlinked, because whether readdir sees entries removed during
// the walk is unspecified.
void removeContents(int dirFd) {
  // fdopendir takes over the descriptor it gets and closedir closes it, so a duplicate is used and
  // dirFd stays open for the unlinks.
  int listFd = ::dup(dirFd);
  if (listFd < 0) fail(errno, "dup");
  DIR* dir = ::fdopendir(listFd);
  if (!dir) {
    ::close(listFd);
    fail(errno, "fdopendir");
  }
  std::vector<std::string> names;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  ::closedir(dir);
  for (const auto& name : names) {
    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      // A name gone since it was listed is skipped; any other error stops the whole removal.
      if (errno == ENOENT) continue;
      fail(errno, name);
    }
    // Directories are emptied through a no-follow descriptor and then removed; fstatat reports a
    // symlink as a link, which is unlinked itself.
    if (S_ISDIR(st.st_mode)) {
      Dir child(openDirAt(dirFd, name.c_str()));
      if (child.fd() < 0) fail(errno, name);
      removeContents(child.fd());
      if (::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) fail(errno, name);
    } else if (::unlinkat(dirFd, name.c_str(), 0) != 0 && errno != ENOENT) {
      fail(errno, name);
    }
  }
}

}  // namespace

void removeTreeNoFollow(const std::filesystem::path& base, const std::filesystem::path& relative) {
  std::vector<std::string> parts;
  // relative_path drops any root, so "/a/b" is taken as "a/b"; "." pieces are skipped and ".." is
  // refused to keep the walk below base. For example, "./.cache/x" gives {.cache, x}.
  for (const auto& part : relative.relative_path()) {
    const std::string s = part.string();
    if (s.empty() || s == ".") continue;
    if (s == "..") fail(EINVAL, "'..' in " + relative.string());
    parts.push_back(s);
  }
  if (parts.empty()) fail(EINVAL, "nothing to remove below " + base.string());

  // base is opened with O_NOFOLLOW as well, so a base that is a symlink fails.
  auto current = std::make_unique<Dir>(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (current->fd() < 0) fail(errno, base.string());
  // Every part but the last is entered as a directory; a symlink or missing folder there throws.
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    auto next = std::make_unique<Dir>(openDirAt(current->fd(), parts[i].c_str()));
    if (next->fd() < 0) fail(errno, parts[i]);
    current = std::move(next);
  }
  const char* last = parts.back().c_str();
  struct stat st {};
  // Unlike inside removeContents, a missing target throws here, so clearBrowserCaches logs it as
  // not cleared.
  if (::fstatat(current->fd(), last, &st, AT_SYMLINK_NOFOLLOW) != 0) fail(errno, relative.string());
  if (S_ISDIR(st.st_mode)) {
    Dir target(openDirAt(current->fd(), last));
    if (target.fd() < 0) fail(errno, relative.string());
    removeContents(target.fd());
    if (::unlinkat(current->fd(), last, AT_REMOVEDIR) != 0) fail(errno, relative.string());
  } else if (::unlinkat(current->fd(), last, 0) != 0) {
    fail(errno, relative.string());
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
  // Logged whether or not caches were cleared, since clearing failures are logged, not thrown.
  logTo(log, LogLevel::info, "DNS cache flush completed successfully");
}

void clearBrowserCaches(const std::filesystem::path& home, const std::vector<std::string>& relativeFolders,
                        const LogSink& log) {
  logTo(log, LogLevel::debug, "Clearing browser-specific DNS caches...");
  for (const auto& folder : relativeFolders) {
    try {
      removeTreeNoFollow(home, folder);
      logTo(log, LogLevel::debug, "Cleared cache at: " + folder);
    } catch (const std::system_error& e) {
      logTo(log, LogLevel::debug, "Could not clear cache at " + folder + ": " + e.code().message());
    }
  }
}

}  // namespace norv::platform
