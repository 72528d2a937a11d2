#pragma once

#include "core/fs/RootPaths.h"
#include "ports/AppIdentity.h"

#include <sys/types.h>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norv::linux {

// Linux: the identifier is the desktop-file ID without ".desktop"
// ("org.mozilla.firefox"). Tried in order: the process's systemd scope or
// service, GIO_LAUNCHED_DESKTOP_FILE, Flatpak's .flatpak-info, and the one
// desktop entry whose Exec program is the process's executable.
class LinuxAppIdentityResolver final : public ports::IAppIdentityResolver {
 public:
  struct Config {
    core::RootPaths root;            // where the folders below are read
    std::filesystem::path procRoot;  // already resolved, e.g. "/proc"
    // Applications folders as the system sees them, highest precedence first.
    std::vector<std::filesystem::path> applicationFolders;
    // Folders searched for an Exec program given without a folder.
    std::vector<std::filesystem::path> executableSearchPath;
  };

  explicit LinuxAppIdentityResolver(Config config);

  void beginPass() override;
  std::optional<std::string> applicationId(pid_t pid) override;

  // The usual folders for a user whose home is `home`.
  static std::vector<std::filesystem::path> defaultApplicationFolders(const std::filesystem::path& home);
  static std::vector<std::filesystem::path> defaultExecutableSearchPath();

 private:
  std::optional<std::string> fromCgroup(pid_t pid) const;
  std::optional<std::string> fromLaunchEnvironment(pid_t pid) const;
  std::optional<std::string> fromFlatpakInfo(pid_t pid) const;
  std::optional<std::string> fromExecutable(pid_t pid);
  void buildExecutableMap();
  std::optional<std::filesystem::path> resolveProgram(const std::string& program) const;

  Config config_;
  bool executableMapBuilt_ = false;
  std::map<std::string, std::string> idByExecutable_;
};

// The application ID inside a systemd unit name that follows the XDG
// convention: "app[-<launcher>]-<id>-<random>.scope" or
// "app[-<launcher>]-<id>[@<random>].service", with "-" in <id> escaped.
std::optional<std::string> applicationIdFromUnitName(std::string_view unit);

}  // namespace norv::linux
