/*
 * Loads the charts module with dlopen on the first call to module() and hands out its interface.
 * Either the pointer or the reason for failure is cached in module_ or error_, so later calls
 * return the same result without touching the disk again.
 */
#include "history/charts/ChartsLibrary.h"

#include <dlfcn.h>

#include "core/logging/Logging.h"

namespace norv::history {

IChartsModule* ChartsLibrary::module() {
  if (tried_) return module_;
  tried_ = true;
  void* handle = ::dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    error_ = QString::fromLocal8Bit(why ? why : file_.c_str());
    qCWarning(lcNorvApp, "The history's plots cannot be shown: %s", qPrintable(error_));
    return nullptr;
  }
  auto entry = reinterpret_cast<IChartsModule::EntryPoint>(::dlsym(handle, IChartsModule::kEntryPoint));
  // The module's entry point returns null for any version but its own, so an older library fails
  // here rather than at a later call.
  module_ = entry ? entry(IChartsModule::kInterfaceVersion) : nullptr;
  if (!module_) {
    error_ = QStringLiteral("%1 is not a module of this version of Norv").arg(QString::fromStdString(file_.string()));
    qCWarning(lcNorvApp, "The history's plots cannot be shown: %s", qPrintable(error_));
  }
  return module_;
}

std::filesystem::path ChartsLibrary::besideBinary(const std::filesystem::path& binaryFolder) {
  return (binaryFolder / NORV_HISTORY_CHARTS_FROM_BINDIR / "libnorv_history_charts.so").lexically_normal();
}

}  // namespace norv::history
