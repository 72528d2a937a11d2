#include "app/coordinator/SettingsFiles.h"

#include <QCoreApplication>

#include <QtConcurrent/QtConcurrentRun>

#include <system_error>

#include "core/fs/AtomicFile.h"
#include "core/fs/KeptAside.h"
#include "core/state/AppState.h"
#include "core/storage/SharedDefaults.h"
#include "ports/CrashReporter.h"
#include "shell/AlertManager.h"
#include "shell/AppLog.h"

namespace norv::app {

SettingsFiles::~SettingsFiles() { reading_.waitForFinished(); }

void SettingsFiles::tidy() {
  removeLeftoverTemporaryFiles();
  keepUnreadableDefaultsFile();
}

QFuture<std::shared_ptr<SettingsFiles::Read>> SettingsFiles::read() {
  // A change made meanwhile is made again on the document read.
  s_.state.store().holdChanges();
  reading_ = QtConcurrent::run([&store = s_.state.store()] {
    auto read = std::make_shared<Read>();
    try {
      read->document = store.readFile();
    } catch (...) {
      read->failure = std::current_exception();
    }
    return read;
  });
  return reading_;
}

void SettingsFiles::removeLeftoverTemporaryFiles() {
  const std::size_t removed =
      core::removeTemporaryFilesOf(s_.settingsFile) + s_.sharedDefaults.removeStaleTemporaryFiles();
  if (removed > 0) qCInfo(lcNorvApp, "Removed %zu temporary files left by interrupted writes.", removed);
}

void SettingsFiles::keepUnreadableDefaultsFile() {
  const auto kept = s_.sharedDefaults.keepUnreadableFileAside();
  if (!kept) return;
  qCWarning(lcNorvApp, "The shared defaults file cannot be read: it was kept as %s", kept->c_str());
  s_.alertManager.showAlert(
      QCoreApplication::translate("norv::app::SettingsFiles", "Norv's saved state could not be read."),
      QCoreApplication::translate("norv::app::SettingsFiles",
                                  "Norv started as it does the first time. Your previous file was kept as %1.")
          .arg(QString::fromStdString(kept->string())),
      shell::AlertStyle::warning);
}

void SettingsFiles::adopt(Read read) {
  try {
    if (read.failure) std::rethrow_exception(read.failure);
    // Moved, not copied: a large document costs its copy in time and memory.
    for (const auto& repair : s_.state.store().adopt(std::move(*read.document)))
      qCWarning(lcNorvApp, "The settings file was mended: %s", repair.c_str());
    return;
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory) {
      // The first launch: the defaults become the file, with what was changed meanwhile.
      s_.state.store().release();
      try {
        s_.state.setSettings(s_.state.settings());
      } catch (const std::exception& writeError) {
        qCWarning(lcNorvApp, "Could not write the default settings: %s", writeError.what());
        s_.crashReporter.report(std::string("Writing the default settings failed: ") + writeError.what());
      }
      return;
    }
    keepUnreadableSettingsFile(error.what());
  } catch (const std::exception& error) {
    keepUnreadableSettingsFile(error.what());
  }
  saveHeldChanges();
}

void SettingsFiles::saveHeldChanges() {
  // The unreadable file is aside by now: the defaults and what was changed meanwhile replace it.
  if (!s_.state.store().release()) return;
  try {
    s_.state.setSettings(s_.state.settings());
  } catch (const std::exception& error) {
    qCWarning(lcNorvApp, "Could not save the settings: %s", error.what());
  }
}

void SettingsFiles::keepUnreadableSettingsFile(const std::string& reason) {
  // The next saved change writes the whole document: keep the user's file first,
  // by a rename in its folder (never a copy: the file may be huge, or a link).
  qCWarning(lcNorvApp, "The settings file cannot be read (%s): Norv runs on the defaults", reason.c_str());
  QString message;
  try {
    const auto kept = core::keepAside(s_.settingsFile, s_.clock.wallNow());
    message = QCoreApplication::translate("norv::app::SettingsFiles",
                                          "Norv started with its default settings. Your previous file was kept as %1.")
                  .arg(QString::fromStdString(kept.string()));
  } catch (const std::system_error& failed) {
    qCWarning(lcNorvApp, "Could not keep the settings file aside: %s", failed.what());
    message =
        QCoreApplication::translate("norv::app::SettingsFiles",
                                    "Norv started with its default settings. The file could not be kept aside and "
                                    "will be replaced by your next change.");
  }
  s_.alertManager.showAlert(QCoreApplication::translate("norv::app::SettingsFiles", "Your settings could not be read."),
                            message, shell::AlertStyle::warning);
}

}  // namespace norv::app
