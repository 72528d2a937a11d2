// The console user's settings as the daemon runs on them: mended as the app mends them,
// and the settings read last kept when the file cannot be read.
#include "daemon/Daemon.h"

#include "core/domain/DecodeError.h"
#include "core/domain/Settings.h"
#include "core/domain/SettingsRepair.h"
#include "core/logging/LogText.h"
#include "core/storage/DiskStorage.h"
#include "core/usecases/SettingsUseCases.h"
#include "daemon/support/Log.h"

#include <exception>
#include <system_error>

namespace norv::daemon {

std::optional<core::Settings> Daemon::readSettings() {
  std::string reason;
  try {
    auto settings = services_.loadSettingsUseCase.execute();
    // What the app would mend on loading it (a break's length among its choices, ids
    // used twice) the daemon runs on mended as well.
    core::repairSettings(settings);
    lastRead_ = std::make_unique<core::Settings>(settings);
    unreadableSaid_.clear();
    return settings;
  } catch (const std::system_error& error) {
    // No file: a user who has not started Norv yet, or has removed it. Nothing is asked for.
    if (core::isNoSuchFile(error)) {
      lastRead_.reset();
      return std::nullopt;
    }
    reason = error.what();
  } catch (const std::exception& error) {
    reason = error.what();
  }
  // Never in silence, once for each reason; never as "no settings", which would lift the blocks.
  if (reason != unreadableSaid_) {
    unreadableSaid_ = reason;
    // The reason may quote the user's file.
    qCCritical(daemonLog, "Cannot read the console user's settings (%s); %s", core::escapedForLog(reason).c_str(),
               lastRead_ ? "the settings read last stay in force." : "none were read before.");
  }
  if (!lastRead_) return std::nullopt;
  return *lastRead_;
}

}  // namespace norv::daemon
