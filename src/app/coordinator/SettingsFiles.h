#pragma once

// The coordinator's first step, before anything of the app writes: what
// interrupted writes left goes, a shared defaults file that cannot be read is kept
// aside, and the settings document is loaded (the defaults at the first launch; an
// unreadable file is kept aside and the app runs on the defaults). The document is
// read and decoded on a worker thread: a file of several MiB would hold the status
// menu for the time it takes.

#include <QFuture>

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/domain/Settings.h"
#include "core/state/SettingsStore.h"
#include "core/time/Clock.h"

namespace norv::core {
class AppState;
class ISharedDefaults;
}  // namespace norv::core
namespace norv::ports {
class ICrashReporter;
}  // namespace norv::ports
namespace norv::shell {
class IAlertManager;
}

namespace norv::app {

class SettingsFiles {
 public:
  struct Services {
    core::AppState& state;
    core::ISharedDefaults& sharedDefaults;
    shell::IAlertManager& alertManager;
    ports::ICrashReporter& crashReporter;
    const core::IClock& clock;
    // The settings file, copied aside when it cannot be read.
    std::filesystem::path settingsFile;
  };

  // What the worker read: the document, or why there is none.
  struct Read {
    std::optional<core::ISettingsStore::FileDocument> document;
    std::exception_ptr failure;
  };

  explicit SettingsFiles(Services services) : s_(std::move(services)) {}
  // Waits for a read in flight: the worker reads through the settings store.
  ~SettingsFiles();
  SettingsFiles(const SettingsFiles&) = delete;
  SettingsFiles& operator=(const SettingsFiles&) = delete;

  // The quick steps, at once: leftovers of interrupted writes go, an unreadable shared defaults file is kept aside.
  void tidy();
  // Reads, decodes and mends the settings file on a worker thread; nothing of the store changes.
  QFuture<std::shared_ptr<Read>> read();
  // On the main thread: what was read becomes the store's document, mended where needed
  // (a missing file gives the defaults, written; an unreadable one is kept aside and
  // the app runs on the defaults).
  void adopt(Read read);

 private:
  void removeLeftoverTemporaryFiles();
  void keepUnreadableDefaultsFile();
  void keepUnreadableSettingsFile(const std::string& reason);
  void saveHeldChanges();

  Services s_;
  QFuture<std::shared_ptr<Read>> reading_;
};

}  // namespace norv::app
