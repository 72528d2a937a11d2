#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace norv::core {

// The name a file that cannot be read is kept under, beside itself, so that
// writing a good document in its place loses nothing of the user's:
// "<name>.unreadable-YYYYMMDD-HHMMSS" (UTC).
std::string unreadableCopyName(std::string_view fileName, std::chrono::system_clock::time_point now);

// Renames the file `name` of the open folder to its unreadable copy's name (with
// "-2", "-3"... when that is taken; nothing is ever replaced) and gives the new
// name. Throws std::system_error.
std::string moveAsideAt(int folderFd, std::string_view name, std::chrono::system_clock::time_point now);

// The same for `file` by its path: its folder is opened without following a
// link, and the file (or a link in its place) is renamed there, never copied.
// Gives the new path. Throws std::system_error.
std::filesystem::path keepAside(const std::filesystem::path& file, std::chrono::system_clock::time_point now);

}  // namespace norv::core
