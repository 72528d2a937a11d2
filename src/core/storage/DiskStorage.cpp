/*
 * Writes and reads whole files under DiskStorageOptions. A write checks the size limit, creates
 * missing folders with the folder mode, then replaces the file atomically with the file mode. A
 * read passes the required owner and size limit to readFileNoFollow.
 */
#include "core/storage/DiskStorage.h"

#include "core/fs/AtomicFile.h"

#include <sys/stat.h>

#include <cerrno>

namespace norv::core {

namespace {

// Like create_directories, with `mode` for each folder it makes.
void createFolders(const std::filesystem::path& folder, mode_t mode) {
  if (folder.empty() || std::filesystem::is_directory(folder)) return;
  // Parents are made first, recursing until a path that is a folder or is empty.
  createFolders(folder.parent_path(), mode);
  // EEXIST is tolerated because the folder may appear meanwhile; the check below still refuses a
  // non-folder of that name.
  if (::mkdir(folder.c_str(), mode) != 0 && errno != EEXIST)
    throw std::system_error(errno, std::generic_category(), "cannot create folder " + folder.string());
  if (!std::filesystem::is_directory(folder))
    throw std::system_error(std::make_error_code(std::errc::not_a_directory),
                            "cannot create folder " + folder.string());
}

}  // namespace

void DiskStorage::checkSize(std::size_t bytes) const {
  if (options_.maxFileBytes && bytes > *options_.maxFileBytes)
    throw std::system_error(EFBIG, std::generic_category(),
                            "the file would be larger than " + std::to_string(*options_.maxFileBytes) + " bytes");
}

void DiskStorage::write(std::string_view data, const std::filesystem::path& path) {
  // Checked before any folder is made, so an oversized document leaves the disk untouched.
  checkSize(data.size());
  createFolders(path.parent_path(), options_.folderMode);
  // Written whole and renamed over: a reader (the daemon) never sees half a document.
  core::writeFileAtomically(path, data, {.mode = options_.fileMode, .forceMode = true});
}

std::string DiskStorage::read(const std::filesystem::path& path) {
  return core::readFileNoFollow(path, options_.requiredOwner, options_.maxFileBytes);
}

}  // namespace norv::core
