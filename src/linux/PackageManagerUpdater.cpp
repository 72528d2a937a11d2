#include "linux/PackageManagerUpdater.h"

#include <QCoreApplication>

namespace norv::platform {

PackageManagerUpdater::PackageManagerUpdater(Inform inform, LogSink log)
    : inform_(std::move(inform)), log_(std::move(log)) {}

void PackageManagerUpdater::start() { logTo(log_, LogLevel::info, "Updates are installed by the package manager"); }

void PackageManagerUpdater::checkForUpdates() {
  if (inform_)
    inform_(QCoreApplication::translate("norv::platform::PackageManagerUpdater", kTitle).toStdString(),
            QCoreApplication::translate("norv::platform::PackageManagerUpdater", kMessage).toStdString());
}

}  // namespace norv::platform
