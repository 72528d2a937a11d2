#include "app/coordinator/SettingsFiles.h"

#include <system_error>

#include "core/fs/AtomicFile.h"
#include "core/fs/KeptAside.h"
#include "core/state/AppState.h"
#include "core/storage/UserDefaults.h"
#include "platform/CrashReporter.h"
#include "shell/services/AlertManager.h"
#include "shell/services/AppLog.h"

namespace norv::app {

std::optional<core::Settings> SettingsFiles::prepare() {
  removeLeftoverTemporaryFiles();
  keepUnreadableDefaultsFile();
  return loadSettings();
}

void SettingsFiles::removeLeftoverTemporaryFiles() {
  const std::size_t removed = fs::removeTemporaryFilesOf(s_.settingsFile) + s_.userDefaults.removeStaleTemporaryFiles();
  if (removed > 0) qCInfo(lcNorvApp, "Removed %zu temporary files left by interrupted writes.", removed);
}

void SettingsFiles::keepUnreadableDefaultsFile() {
  const auto kept = s_.userDefaults.keepUnreadableFileAside();
  if (!kept) return;
  qCWarning(lcNorvApp, "The shared defaults file cannot be read: it was kept as %s", kept->c_str());
  s_.alertManager.showAlert(QStringLiteral("Norv's saved state could not be read."),
                            QStringLiteral("Norv started as it does the first time. Your previous file was kept as %1.")
                                .arg(QString::fromStdString(kept->string())),
                            shell::AlertStyle::warning);
}

std::optional<core::Settings> SettingsFiles::loadSettings() {
  try {
    for (const auto& repair : s_.state.store().reload())
      qCWarning(lcNorvApp, "The settings file was mended: %s", repair.c_str());
    return s_.state.settings();
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory) {
      // The first launch: the defaults become the file.
      try {
        s_.state.setSettings(core::Settings::defaults());
      } catch (const std::exception& writeError) {
        qCWarning(lcNorvApp, "Could not write the default settings: %s", writeError.what());
        s_.crashReporter.report(std::string("Writing the default settings failed: ") + writeError.what());
      }
      return std::nullopt;
    }
    keepUnreadableSettingsFile(error.what());
  } catch (const std::exception& error) {
    keepUnreadableSettingsFile(error.what());
  }
  return std::nullopt;
}

void SettingsFiles::keepUnreadableSettingsFile(const std::string& reason) {
  // The next saved change writes the whole document: keep the user's file first.
  qCWarning(lcNorvApp, "The settings file cannot be read (%s): Norv runs on the defaults", reason.c_str());
  const auto copy =
      s_.settingsFile.parent_path() / fs::unreadableCopyName(s_.settingsFile.filename().string(), s_.clock.wallNow());
  std::error_code failed;
  std::filesystem::copy_file(s_.settingsFile, copy, std::filesystem::copy_options::overwrite_existing, failed);
  QString message = QStringLiteral("Norv started with its default settings.");
  if (failed) {
    qCWarning(lcNorvApp, "Could not keep a copy of the settings file: %s", failed.message().c_str());
    message += QStringLiteral(" The file could not be copied aside and will be replaced by your next change.");
  } else {
    message += QStringLiteral(" Your previous file was kept as %1.").arg(QString::fromStdString(copy.string()));
  }
  s_.alertManager.showAlert(QStringLiteral("Your settings could not be read."), message, shell::AlertStyle::warning);
}

}  // namespace norv::app
