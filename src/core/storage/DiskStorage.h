#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace norv::core {

// Never raised by the storage itself; kept for callers that name the case.
enum class StorageError { fileNotFound };

// The settings are a person's own (sessions, blocked sites, allowances): other local
// accounts may not read them. The root daemon reads them all the same.
struct DiskStorageOptions {
  // Reading a user's file as root: it must be a regular file owned by this uid.
  std::optional<uid_t> requiredOwner;
  // Mode of every file written, also one that was there with another mode.
  mode_t fileMode = 0600;
  // Mode of each folder created on the way.
  mode_t folderMode = 0700;
  // A larger file is refused unread, and is never written (EFBIG, see core::isTooLarge).
  std::optional<std::size_t> maxFileBytes;
};

// Reads and writes whole files. Failures are std::system_error; a missing file
// reads as ENOENT (see isNoSuchFile), which callers use to spot a first launch.
class DiskStorage final {
 public:
  explicit DiskStorage(DiskStorageOptions options = {}) : options_(options) {}
  // Creates the missing folders, then replaces the file atomically.
  void write(std::string_view data, const std::filesystem::path& path);
  std::string read(const std::filesystem::path& path);
  // Throws std::system_error (EFBIG) when a file of `bytes` is more than may be written.
  void checkSize(std::size_t bytes) const;

 private:
  DiskStorageOptions options_;
};

inline bool isNoSuchFile(const std::system_error& error) {
  return error.code() == std::errc::no_such_file_or_directory;
}

}  // namespace norv::core
