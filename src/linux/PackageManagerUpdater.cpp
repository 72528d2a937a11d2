#include "linux/PackageManagerUpdater.h"

namespace norv::platform {

PackageManagerUpdater::PackageManagerUpdater(Inform inform, LogSink log)
    : inform_(std::move(inform)), log_(std::move(log)) {}

void PackageManagerUpdater::start() { logTo(log_, LogLevel::info, "Updates are installed by the package manager"); }

void PackageManagerUpdater::checkForUpdates() {
  if (inform_) inform_(kTitle, kMessage);
}

}  // namespace norv::platform
