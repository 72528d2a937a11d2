/*
 * Reads at most maxBytes of a regular file into a string. It gives nullopt when the file cannot be
 * opened, is not a regular file, or a read fails.
 */
#include "daemon/support/SmallFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norv::daemon {

std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         bool followSymlinks) {
  // O_NONBLOCK keeps open from waiting on a FIFO, which fstat then refuses as not regular.
  int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  if (!followSymlinks) flags |= O_NOFOLLOW;
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string data;
  char buffer[8192];
  while (data.size() < maxBytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // Reads come in 8192-byte chunks, so the last one can overshoot: with maxBytes 10000 the second
  // read leaves 16384 bytes, cut back to 10000.
  if (data.size() > maxBytes) data.resize(maxBytes);
  return data;
}

}  // namespace norv::daemon
