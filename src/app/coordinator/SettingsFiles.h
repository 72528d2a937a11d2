#pragma once

// The coordinator's first step, before anything of the app writes: what
// interrupted writes left goes, a shared defaults file that cannot be read is kept
// aside, and the settings document is loaded (the defaults at the first launch; an
// unreadable file is kept aside and the app runs on the defaults).

#include <filesystem>
#include <optional>
#include <string>

#include "core/domain/Settings.h"
#include "core/time/Clock.h"

namespace norv::core {
class AppState;
class IUserDefaults;
}  // namespace norv::core
namespace norv::platform {
class ICrashReporter;
}
namespace norv::shell {
class IAlertManager;
}

namespace norv::app {

class SettingsFiles {
 public:
  struct Services {
    core::AppState& state;
    core::IUserDefaults& userDefaults;
    shell::IAlertManager& alertManager;
    platform::ICrashReporter& crashReporter;
    const core::IClock& clock;
    // The settings file, copied aside when it cannot be read.
    std::filesystem::path settingsFile;
  };

  explicit SettingsFiles(Services services) : s_(std::move(services)) {}

  // The document loaded from the file, mended where needed; none when the file was
  // missing or could not be read (the app then runs on the defaults).
  std::optional<core::Settings> prepare();

 private:
  void removeLeftoverTemporaryFiles();
  void keepUnreadableDefaultsFile();
  std::optional<core::Settings> loadSettings();
  void keepUnreadableSettingsFile(const std::string& reason);

  Services s_;
};

}  // namespace norv::app
