#include "core/fs/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <string>

namespace norv::core {

std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::size_t maxBytes, bool followSymlinks) {
  // Looked at first, opened for reading only once it is a regular file: a
  // path a user controls may lead to a device, and opening one can act on it.
  int pathFlags = O_PATH | O_CLOEXEC;
  if (!followSymlinks) pathFlags |= O_NOFOLLOW;
  const int handle = ::open(path.c_str(), pathFlags);
  if (handle < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(handle);
    return std::nullopt;
  }
  // The very file looked at, whatever its path points to by now.
  const std::string held = "/proc/self/fd/" + std::to_string(handle);
  const int fd = ::open(held.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  ::close(handle);
  if (fd < 0) return std::nullopt;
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
  if (data.size() > maxBytes) data.resize(maxBytes);
  return data;
}

}  // namespace norv::core
