#include "core/storage/DiskStorage.h"

#include "core/fs/AtomicFile.h"

namespace norv::core {

void DiskStorage::write(std::string_view data, const std::filesystem::path& path) {
  const auto folder = path.parent_path();
  if (!folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot create folder " + folder.string());
  }
  // Written whole and renamed over: a reader (the daemon) never sees half a document.
  fs::writeFileAtomically(path, data, {.mode = options_.newFileMode});
}

std::string DiskStorage::read(const std::filesystem::path& path) {
  return fs::readFileNoFollow(path, options_.requiredOwner, options_.maxFileBytes);
}

}  // namespace norv::core
