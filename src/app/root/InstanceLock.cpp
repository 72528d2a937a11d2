/*
 * Keeps one process-wide lock through an exclusive, non-blocking flock on a per-user file. acquire
 * makes the folder if needed, opens the file without following a link, checks it, locks it, then
 * writes this pid into it. On success the open descriptor stays in the returned object, and the
 * lock lasts until that object is destroyed. When another process holds it, the holder's pid is
 * read back. Any other failure leaves the outcome unavailable, with the reason in detail.
 */
#include "app/root/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "core/instance/AppInstanceLock.h"

namespace norv::app {

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

// The moved-from object gets -1, so only one destructor closes the descriptor and releases the
// lock.
InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), outcome_(other.outcome_), detail_(std::move(other.detail_)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    outcome_ = other.outcome_;
    detail_ = std::move(other.detail_);
  }
  return *this;
}

InstanceLock InstanceLock::acquire(const std::filesystem::path& path, pid_t pid) {
  InstanceLock lock;
  if (path.empty()) {
    lock.detail_ = "no runtime, state or home folder to keep the lock in";
    return lock;
  }
  const std::filesystem::path folder = path.parent_path();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    // create_directories returns false with no error when the folder already exists, for example
    // when another process made it meanwhile. Only a real error stops here.
    if (!std::filesystem::create_directories(folder, error) && error) {
      lock.detail_ = folder.string() + ": " + error.message();
      return lock;
    }
    // Only a folder made here is narrowed to owner access; an existing folder keeps its
    // permissions.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
  }
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    lock.detail_ = path.string() + ": " + std::strerror(errno);
    return lock;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
    // Something else was put in its place (a FIFO, another user's file): never lock through it.
    lock.detail_ = path.string() + ": not a regular file of this user";
    ::close(fd);
    return lock;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int lockError = errno;
    if (lockError == EWOULDBLOCK) {
      // A failed or empty pread gives an empty view, which parses as no holder, so detail reads
      // "unknown".
      char text[norv::core::kAppLockFileMaxSize + 1] = {};
      const ssize_t n = ::pread(fd, text, norv::core::kAppLockFileMaxSize, 0);
      const auto holder = norv::core::parseAppLockFile(std::string_view(text, n > 0 ? std::size_t(n) : 0));
      lock.outcome_ = Outcome::heldByAnother;
      lock.detail_ = holder ? std::to_string(*holder) : "unknown";
    } else {
      lock.detail_ = path.string() + ": " + std::strerror(lockError);
    }
    ::close(fd);
    return lock;
  }
  const std::string content = norv::core::formatAppLockFile(pid);
  // Truncating first keeps a longer earlier pid from leaking through: writing "987" over "12345"
  // would otherwise leave "98745".
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, content.data(), content.size(), 0) != ssize_t(content.size())) {
    // The lock is ours even if the pid could not be written; readers treat the file as naming nobody.
    lock.detail_ = std::string("cannot write the pid: ") + std::strerror(errno);
  }
  lock.fd_ = fd;
  lock.outcome_ = Outcome::acquired;
  return lock;
}

}  // namespace norv::app
