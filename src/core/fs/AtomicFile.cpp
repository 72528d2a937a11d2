/*
 * Replaces files by writing a randomly named hidden temporary file in the target's folder, syncing
 * it, then renaming it over the target, so the target holds either the old or the new content.
 * Reads open without following symlinks, accept only regular files, and can demand an owner and a
 * size limit. Both directions come as a path form and a form relative to an open folder
 * descriptor, where the name must be a plain file name. Leftover temporary files are recognised by
 * their name pattern and can be removed.
 */
#include "core/fs/AtomicFile.h"

#include "core/fs/FileDescriptor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

namespace norv::core {
namespace {

// Used when the target does not exist yet and no mode is asked; an existing file keeps its own
// mode unless forceMode is set.
constexpr mode_t kDefaultMode = 0644;

[[noreturn]] void throwErrno(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

constexpr char kSuffixChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 8;

// Example: for settings.json the temporary names are .settings.json.tmp- followed by eight suffix
// characters; the leading dot hides them from plain listings.
std::string temporaryPrefix(std::string_view fileName) { return "." + std::string(fileName) + ".tmp-"; }

std::string randomSuffix() {
  static thread_local std::mt19937_64 engine{std::random_device{}()};
  static constexpr const char* kChars = kSuffixChars;
  std::string suffix(kSuffixLength, 'x');
  // sizeof counts the terminating zero, hence the minus one, so indices cover the 36 letters and
  // digits only.
  for (auto& c : suffix) c = kChars[engine() % (sizeof(kSuffixChars) - 1)];
  return suffix;
}

// write may take fewer bytes than asked, so it loops until everything is written, and it retries
// calls interrupted by a signal.
void writeAll(int fd, std::string_view data, const std::string& what) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throwErrno(errno, what);
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
}

// A plain name inside one folder; anything else would leave that folder.
void checkFileName(std::string_view name, const std::string& where) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
    throwErrno(EINVAL, "no file name in " + where);
}

void writeAt(int dir, const std::string& fileName, const std::vector<std::string_view>& pieces,
             const AtomicWriteOptions& options, const std::string& where) {
  // Only the permission bits of the asked mode are kept, including set-id and sticky.
  mode_t mode = options.mode.value_or(kDefaultMode) & 07777;
  std::optional<uid_t> uid = options.ownerUid;
  std::optional<gid_t> gid = options.ownerGid;

  struct stat existing {};
  // An existing target lends its mode and owner unless these are forced, so replacing it keeps
  // them. A symlink or non-regular file there is refused rather than replaced.
  if (::fstatat(dir, fileName.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISLNK(existing.st_mode)) throwErrno(ELOOP, "refusing to replace symlink " + where);
    if (!S_ISREG(existing.st_mode)) throwErrno(EINVAL, "not a regular file: " + where);
    if (!options.forceMode) mode = existing.st_mode & 07777;
    if (!options.forceOwner) {
      uid = existing.st_uid;
      gid = existing.st_gid;
    }
  } else if (errno != ENOENT) {
    throwErrno(errno, "cannot inspect " + where);
  }

  std::string tempName;
  FileDescriptor temp;
  // Up to 100 names are tried. O_EXCL makes creation fail on a name that already exists instead of
  // reusing it, and O_NOFOLLOW refuses a symlink planted under that name.
  for (int attempt = 0; attempt < 100 && temp.get() < 0; ++attempt) {
    tempName = temporaryPrefix(fileName) + randomSuffix();
    // Created 0600 so nobody else can read it while the content is incomplete; the final mode is
    // set below.
    temp.reset(::openat(dir, tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (temp.get() < 0 && errno != EEXIST) throwErrno(errno, "cannot create temp file for " + where);
  }
  if (temp.get() < 0) throwErrno(EEXIST, "cannot create temp file for " + where);

  try {
    for (const auto piece : pieces) writeAll(temp.get(), piece, "cannot write " + where);

    struct stat tempStat {};
    if (::fstat(temp.get(), &tempStat) != 0) throwErrno(errno, "cannot inspect temp file for " + where);
    // Without a wanted owner, the temporary file's own owner counts. fchown runs only when
    // something would change, so a writer keeping its own ownership needs no privilege.
    const uid_t wantUid = uid.value_or(tempStat.st_uid);
    const gid_t wantGid = gid.value_or(tempStat.st_gid);
    if ((wantUid != tempStat.st_uid || wantGid != tempStat.st_gid) && ::fchown(temp.get(), wantUid, wantGid) != 0)
      throwErrno(errno, "cannot set owner of " + where);
    // After chown, which may clear set-id bits.
    if (::fchmod(temp.get(), mode) != 0) throwErrno(errno, "cannot set mode of " + where);
    // The data must reach the disk before the rename, or a crash could leave the target name
    // pointing at empty or partial content.
    if (::fsync(temp.get()) != 0) throwErrno(errno, "cannot sync " + where);
    if (temp.closeChecked() != 0) throwErrno(errno, "cannot close " + where);
    if (::renameat(dir, tempName.c_str(), dir, fileName.c_str()) != 0) throwErrno(errno, "cannot replace " + where);
  } catch (...) {
    // On any failure the temporary file is closed and removed so nothing half-written stays
    // behind, and the target is left as it was.
    temp.reset();
    ::unlinkat(dir, tempName.c_str(), 0);
    throw;
  }
  // The new content is in place; a failed folder sync only weakens durability.
  ::fsync(dir);
}

std::string readOpened(FileDescriptor& fd, std::optional<uid_t> requiredOwner, std::optional<std::size_t> maxBytes,
                       const std::string& where) {
  if (fd.get() < 0) throwErrno(errno, "cannot open " + where);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throwErrno(errno, "cannot inspect " + where);
  if (!S_ISREG(st.st_mode)) throwErrno(EINVAL, "not a regular file: " + where);
  if (requiredOwner && st.st_uid != *requiredOwner) throwErrno(EPERM, "unexpected owner of " + where);

  const std::size_t limit = maxBytes.value_or(std::string().max_size());
  // A sparse file costs its owner no disk space and the reader all of its size.
  auto refuse = [&] { throwErrno(EFBIG, where + " is larger than " + std::to_string(limit) + " bytes"); };
  if (static_cast<std::size_t>(st.st_size) > limit) refuse();

  std::string content;
  content.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      throwErrno(errno, "cannot read " + where);
    }
    if (n == 0) break;
    content.append(buffer, static_cast<size_t>(n));
    if (content.size() > limit) refuse();  // grew while being read
  }
  return content;
}

// O_NONBLOCK so a FIFO planted at the path cannot hang the reader.
constexpr int kReadFlags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;

}  // namespace

bool isTemporaryFileOf(std::string_view name, std::string_view fileName) {
  const std::string prefix = temporaryPrefix(fileName);
  // Example: for settings.json, .settings.json.tmp-ab12cd34 matches, but a suffix of another
  // length or with other characters does not.
  if (name.size() != prefix.size() + kSuffixLength || !name.starts_with(prefix)) return false;
  return name.substr(prefix.size()).find_first_not_of(kSuffixChars) == std::string_view::npos;
}

// Best effort: a folder that cannot be opened or listed gives 0 rather than an error.
std::size_t removeTemporaryFilesOf(int folderFd, const std::vector<std::string>& fileNames) {
  const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return 0;
  DIR* dir = ::fdopendir(listFd);
  if (!dir) {
    ::close(listFd);
    return 0;
  }
  // Names are gathered first and removed only after the listing is closed, so unlinking never
  // disturbs the directory walk.
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir)) {
    for (const auto& fileName : fileNames)
      if (isTemporaryFileOf(entry->d_name, fileName)) stale.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  std::size_t removed = 0;
  for (const auto& name : stale) {
    struct stat st {};
    // Only a plain file: never follow or remove anything else of that name.
    if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::unlinkat(folderFd, name.c_str(), 0) == 0) ++removed;
  }
  return removed;
}

std::size_t removeTemporaryFilesOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dir) return 0;
  return removeTemporaryFilesOf(dir.get(), {file.filename().string()});
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view data, const AtomicWriteOptions& options) {
  writeFileAtomically(path, std::vector<std::string_view>{data}, options);
}

void writeFileAtomically(const std::filesystem::path& path, const std::vector<std::string_view>& pieces,
                         const AtomicWriteOptions& options) {
  const std::string where = path.string();
  const std::filesystem::path fileName = path.filename();
  checkFileName(fileName.native(), where);
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";

  // One folder descriptor anchors the temporary file, the rename and the folder sync in the same
  // folder, even if the path changes meanwhile.
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) throwErrno(errno, "cannot open folder of " + where);
  writeAt(dir.get(), fileName.string(), pieces, options, where);
}

void writeFileAtomicallyAt(int folderFd, std::string_view name, std::string_view data,
                           const AtomicWriteOptions& options) {
  const std::string fileName(name);
  checkFileName(name, fileName);
  writeAt(folderFd, fileName, {data}, options, fileName);
}

std::string readFileNoFollow(const std::filesystem::path& path, std::optional<uid_t> requiredOwner,
                             std::optional<std::size_t> maxBytes) {
  // O_NOFOLLOW makes opening a symlink fail, so only a file at the path itself is read.
  FileDescriptor fd(::open(path.c_str(), kReadFlags));
  return readOpened(fd, requiredOwner, maxBytes, path.string());
}

std::string readFileNoFollowAt(int folderFd, std::string_view name, std::optional<uid_t> requiredOwner,
                               std::optional<std::size_t> maxBytes) {
  const std::string fileName(name);
  checkFileName(name, fileName);
  FileDescriptor fd(::openat(folderFd, fileName.c_str(), kReadFlags));
  return readOpened(fd, requiredOwner, maxBytes, fileName);
}

}  // namespace norv::core
