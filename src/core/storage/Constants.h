#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace norv::core {

inline constexpr std::string_view kAppId = "com.brindlelabs.norv";
inline constexpr std::string_view kAppGroupSuiteName = "group.com.brindlelabs.norv";

// The largest files the daemon reads; the app reads and writes within the same
// limits, so a document the daemon would refuse never becomes the app's.
inline constexpr std::size_t kMaxSettingsFileBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxSharedDefaultsFileBytes = 1024 * 1024;

// No home folder to put the application's data in.
class ApplicationSupportError : public std::runtime_error {
 public:
  ApplicationSupportError() : std::runtime_error("Unable to find the Application Support directory.") {}
  std::string_view domain() const { return kAppId; }
  int code() const { return 1; }
};

// Where the application keeps its files. `home` is the user's home folder;
// without it the process's own ($HOME, else the password database) is used.
// Fixed below the home folder (not XDG_*_HOME) so the root daemon finds the
// same paths under the console user's home. Nothing is created on disk.
struct Constants {
  // <home>/.local/share/com.brindlelabs.norv
  static std::filesystem::path applicationSupportDirectory(const std::optional<std::filesystem::path>& home = {});
  // <home>/.local/share/com.brindlelabs.norv/.settings.json
  static std::filesystem::path settingsFile(const std::optional<std::filesystem::path>& home = {});
  // <home>/.config/group.com.brindlelabs.norv/defaults.json
  static std::filesystem::path sharedDefaultsFile(const std::optional<std::filesystem::path>& home = {});
  // The process's home folder; throws ApplicationSupportError when there is none.
  static std::filesystem::path currentHome();
};

}  // namespace norv::core
