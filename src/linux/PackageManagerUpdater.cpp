/*
 * Stands in for an updater where the package manager does the updating: start only logs, and a
 * check shows a translated title and message through the inform callback, if one was given.
 */
#include "linux/PackageManagerUpdater.h"

#include <QCoreApplication>

namespace norv::linux {

PackageManagerUpdater::PackageManagerUpdater(Inform inform, ports::LogSink log)
    : inform_(std::move(inform)), log_(std::move(log)) {}

void PackageManagerUpdater::start() {
  ports::logTo(log_, ports::LogLevel::info, "Updates are installed by the package manager");
}

void PackageManagerUpdater::checkForUpdates() {
  // The context given to translate must equal the one in QT_TRANSLATE_NOOP, or no translation is
  // found and the English text is shown.
  if (inform_)
    inform_(QCoreApplication::translate("norv::linux::PackageManagerUpdater", kTitle).toStdString(),
            QCoreApplication::translate("norv::linux::PackageManagerUpdater", kMessage).toStdString());
}

}  // namespace norv::linux
