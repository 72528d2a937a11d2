#pragma once

// The per-user lock file that marks a running Norv app.
//
// The app, at start-up, opens the file with O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC and mode 0600
// (creating the folder with 0700 when it is missing), takes flock(LOCK_EX | LOCK_NB) on it and keeps the
// descriptor open for its whole life; when the lock is already taken another instance runs. Holding the
// lock, it truncates the file and writes formatAppLockFile(getpid()). The file is left behind on exit:
// a stale pid is harmless because readers check it against /proc (same user, the app's executable).
//
// Readers (the login agent) never lock the file, so they can't make a starting app believe another
// instance runs. They accept only a regular file owned by their own user, read without following links.
//
// Header only and plain C++: the login agent includes it without linking anything of the app.

#include <sys/types.h>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace norv::core {

inline constexpr std::string_view kAppLockFileName = "com.brindlelabs.norv.lock";
// Longest content a reader takes: a pid, its newline and some slack.
inline constexpr std::size_t kAppLockFileMaxSize = 64;

// Where the lock lives: the user's runtime folder (private, emptied at logout, so no stale file survives
// a reboot); without one, the user's state folder. Empty when neither can be named.
inline std::filesystem::path appLockFilePath(std::string_view xdgRuntimeDir, std::string_view xdgStateHome,
                                             std::string_view home) {
  // XDG rules: a relative path in these variables is to be ignored.
  auto absolute = [](std::string_view dir) { return !dir.empty() && dir.front() == '/'; };
  if (absolute(xdgRuntimeDir)) return std::filesystem::path(xdgRuntimeDir) / kAppLockFileName;
  if (absolute(xdgStateHome)) return std::filesystem::path(xdgStateHome) / kAppLockFileName;
  if (absolute(home)) return std::filesystem::path(home) / ".local/state" / kAppLockFileName;
  return {};
}

// The same, from this process's XDG_RUNTIME_DIR, XDG_STATE_HOME and HOME.
inline std::filesystem::path appLockFilePathFromEnvironment() {
  auto env = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string_view(value ? value : "");
  };
  return appLockFilePath(env("XDG_RUNTIME_DIR"), env("XDG_STATE_HOME"), env("HOME"));
}

// File content: the holder's pid in decimal, then a newline.
inline std::string formatAppLockFile(pid_t pid) { return std::to_string(pid) + "\n"; }

// The pid the file names, or nothing for anything but a positive decimal number with an optional
// trailing newline (a half-written file reads as empty and names nobody).
inline std::optional<pid_t> parseAppLockFile(std::string_view content) {
  if (!content.empty() && content.back() == '\n') content.remove_suffix(1);
  if (content.empty() || content.size() > 10) return std::nullopt;
  long long value = 0;
  const char* end = content.data() + content.size();
  auto [ptr, ec] = std::from_chars(content.data(), end, value);
  if (ec != std::errc() || ptr != end || value <= 0 || value > INT_MAX) return std::nullopt;
  return static_cast<pid_t>(value);
}

}  // namespace norv::core
