#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace norv::core {

// Reads a whole small file that someone else may control (a user's folder,
// /proc of a user's process). Never opens a FIFO or device (not even to
// look), never reads more than `maxBytes` (the rest is cut), and gives
// nothing unless the path is a regular file. With `followSymlinks` false a
// symlink gives nothing.
std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         bool followSymlinks = true);

}  // namespace norv::core
