#pragma once

// On Linux the package manager updates the app: there is nothing to download
// here, and a check tells the user where updates come from.

#include <QtGlobal>

#include <functional>
#include <string>

#include "ports/Log.h"
#include "ports/Updater.h"

namespace norv::linux {

class PackageManagerUpdater final : public ports::IUpdater {
 public:
  // Shows a title and a message to the user (an informational alert in the app).
  using Inform = std::function<void(const std::string& title, const std::string& message)>;

  static constexpr const char* kTitle =
      QT_TRANSLATE_NOOP("norv::linux::PackageManagerUpdater", "Updates come from your package manager");
  static constexpr const char* kMessage = QT_TRANSLATE_NOOP(
      "norv::linux::PackageManagerUpdater",
      "Norv is installed and updated by your system's package manager. Use your software updater to get the "
      "latest version.");

  PackageManagerUpdater(Inform inform, ports::LogSink log = {});

  void start() override;
  void checkForUpdates() override;

 private:
  Inform inform_;
  ports::LogSink log_;
};

}  // namespace norv::linux
