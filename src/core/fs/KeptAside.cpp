/*
 * Gives a file that could not be read a timestamped name beside itself: the name is built in UTC,
 * the rename happens inside an already open folder and never replaces a file, and the path form
 * only opens that folder and hands the work on.
 */
#include "core/fs/KeptAside.h"

#include <stdio.h>
#include <time.h>

#include <fcntl.h>

#include <cerrno>

#include <system_error>
#include "core/fs/FileDescriptor.h"

namespace norv::core {

std::string unreadableCopyName(std::string_view fileName, std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  // The stamp is 15 characters for a four-digit year, so 32 bytes leave room for the terminator.
  char stamp[32] = {};
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return std::string(fileName) + ".unreadable-" + stamp;
}

std::string moveAsideAt(int folderFd, std::string_view name, std::chrono::system_clock::time_point now) {
  const std::string from(name);
  const std::string base = unreadableCopyName(name, now);
  // Tries the plain name, then "-2" up to "-99"; EEXIST from RENAME_NOREPLACE only moves on to the
  // next name, and any other error stops at once.
  for (int attempt = 1; attempt < 100; ++attempt) {
    std::string to = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    if (::renameat2(folderFd, from.c_str(), folderFd, to.c_str(), RENAME_NOREPLACE) == 0) return to;
    if (errno != EEXIST) throw std::system_error(errno, std::generic_category(), "cannot keep " + from + " aside");
  }
  throw std::system_error(EEXIST, std::generic_category(), "cannot keep " + from + " aside");
}

std::filesystem::path keepAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now) {
  // A bare name such as "notes" has an empty parent, so the current folder is used.
  const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dir) throw std::system_error(errno, std::generic_category(), "cannot open " + folder.string());
  return folder / moveAsideAt(dir.get(), file.filename().string(), now);
}

}  // namespace norv::core
