#include "linux/FileSecretStore.h"

#include "core/fs/AtomicFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace norv::linux {

namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kSecretMode = 0600;

[[noreturn]] void throwErrno(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

// Creates the folder (and missing parents) for the user alone; an existing
// folder must be a real folder owned by the user, and is narrowed to 0700.
void ensurePrivateFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder.parent_path(), error);
  if (::mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) throwErrno("mkdir " + folder.string());
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) throwErrno("lstat " + folder.string());
  if (!S_ISDIR(info.st_mode)) throw std::system_error(ENOTDIR, std::generic_category(), folder.string());
  if (info.st_uid != ::getuid()) throw std::system_error(EPERM, std::generic_category(), folder.string());
  if ((info.st_mode & 07777) != kFolderMode && ::chmod(folder.c_str(), kFolderMode) != 0)
    throwErrno("chmod " + folder.string());
}

}  // namespace

FileSecretStore::FileSecretStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path FileSecretStore::fileFor(std::string_view key) const {
  // Keys are fixed names of the app; anything that could leave the folder is refused.
  if (key.empty() || key == "." || key == ".." || key.find('/') != std::string_view::npos ||
      key.find('\0') != std::string_view::npos)
    throw std::system_error(EINVAL, std::generic_category(), "invalid secret name");
  return folder_ / std::string(key);
}

std::optional<std::string> FileSecretStore::read(std::string_view key) const {
  try {
    return core::readFileNoFollow(fileFor(key), ::getuid());
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
    throw;
  }
}

void FileSecretStore::write(std::string_view key, std::string_view secret) {
  const auto file = fileFor(key);
  ensurePrivateFolder(folder_);
  // A file left by someone else would keep its owner across the write; it is
  // replaced by one of our own instead.
  struct stat info {};
  if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid != ::getuid()) {
    if (::unlink(file.c_str()) != 0) throwErrno("unlink " + file.string());
  }
  // 0600 always, whatever mode the old file had been given.
  core::writeFileAtomically(file, secret,
                            core::AtomicWriteOptions{kSecretMode, std::nullopt, std::nullopt, /*forceMode=*/true});
}

void FileSecretStore::remove(std::string_view key) {
  const auto file = fileFor(key);
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) throwErrno("unlink " + file.string());
}

std::filesystem::path secretStoreFolder(const std::filesystem::path& home) {
  return home / ".config" / "com.brindlelabs.norv";
}

}  // namespace norv::linux
