/*
 * Builds the app's file paths under a home folder. A given home must be non-empty and absolute;
 * without one, $HOME or the password entry of the effective uid is used. Any failure throws
 * ApplicationSupportError.
 */
#include "core/storage/Constants.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace norv::core {
namespace {

std::filesystem::path homeOrCurrent(const std::optional<std::filesystem::path>& home) {
  if (!home) return Constants::currentHome();
  if (home->empty() || !home->is_absolute()) throw ApplicationSupportError();
  return *home;
}

}  // namespace

std::filesystem::path Constants::currentHome() {
  // $HOME counts only when absolute; an empty or relative value falls through to the password
  // database.
  if (const char* env = std::getenv("HOME"); env && env[0] == '/') return env;
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it sets no limit, so 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* result = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir &&
      result->pw_dir[0] == '/')
    return result->pw_dir;
  throw ApplicationSupportError();
}

std::filesystem::path Constants::applicationSupportDirectory(const std::optional<std::filesystem::path>& home) {
  return homeOrCurrent(home) / ".local" / "share" / std::string(kAppId);
}

std::filesystem::path Constants::settingsFile(const std::optional<std::filesystem::path>& home) {
  return applicationSupportDirectory(home) / ".settings.json";
}

std::filesystem::path Constants::sharedDefaultsFile(const std::optional<std::filesystem::path>& home) {
  return homeOrCurrent(home) / ".config" / std::string(kAppGroupSuiteName) / "defaults.json";
}

}  // namespace norv::core
