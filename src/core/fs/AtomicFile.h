#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace norv::core {

struct AtomicWriteOptions {
  std::optional<mode_t> mode;     // mode of a NEW file (default 0644); an existing file keeps its mode
  std::optional<uid_t> ownerUid;  // owner of a NEW file; an existing file keeps its owner
  std::optional<gid_t> ownerGid;
  bool forceMode = false;  // an existing file gets `mode` too, instead of keeping its own
  // An existing file's owner and group are not kept: the new file is the writer's (or
  // ownerUid/ownerGid's), as a file of the writer's own that another group was given must be.
  bool forceOwner = false;
};

// Writes a temp file in the same folder, fsyncs it, gives it its mode and owner,
// renames it over `path` and fsyncs the folder, so readers see either the old or
// the new content. Refuses (throws) when `path` is a symlink. Throws
// std::system_error on any failure; the old file is then intact.
void writeFileAtomically(const std::filesystem::path& path, std::string_view data,
                         const AtomicWriteOptions& options = {});

// The same with the content given in pieces, written one after the other.
void writeFileAtomically(const std::filesystem::path& path, const std::vector<std::string_view>& pieces,
                         const AtomicWriteOptions& options = {});

// Reads the whole file, opened with O_NOFOLLOW. Only regular files are read; with
// `requiredOwner` the file must also be owned by that uid; with `maxBytes` a
// larger file is refused (EFBIG) before it is read. Throws std::system_error
// (ENOENT for a missing file).
std::string readFileNoFollow(const std::filesystem::path& path, std::optional<uid_t> requiredOwner = std::nullopt,
                             std::optional<std::size_t> maxBytes = std::nullopt);

// The same two for the file `name` (a plain file name, no "/") inside the folder
// open as `folderFd`. Nothing is looked up by path again, so a folder that was
// checked once (its owner, say) cannot be swapped for another before the write.
void writeFileAtomicallyAt(int folderFd, std::string_view name, std::string_view data,
                           const AtomicWriteOptions& options = {});
std::string readFileNoFollowAt(int folderFd, std::string_view name, std::optional<uid_t> requiredOwner = std::nullopt,
                               std::optional<std::size_t> maxBytes = std::nullopt);

// Whether `name` is a temporary file that an atomic write of `fileName` creates
// (and leaves behind when the writer dies before its rename).
bool isTemporaryFileOf(std::string_view name, std::string_view fileName);
// Removes, in the open folder, the temporary files of these file names; gives how many.
std::size_t removeTemporaryFilesOf(int folderFd, const std::vector<std::string>& fileNames);
// The same for one file, beside it: only for a file whose writers cannot be at work (the
// app's own settings, which nothing else writes). Nothing when the folder is missing.
std::size_t removeTemporaryFilesOf(const std::filesystem::path& file);

inline bool isTooLarge(const std::system_error& error) { return error.code() == std::errc::file_too_large; }

}  // namespace norv::core
