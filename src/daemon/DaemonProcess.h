#pragma once

#include <QDBusConnection>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace norv::ports {
class IConsoleUserWatch;
}  // namespace norv::ports

namespace norv::daemon {

struct DaemonOptions {
  std::filesystem::path root = "/";
  std::optional<std::string> consoleUser;
  // Lift everything the daemon put in place, then end (for the package's removal).
  bool clear = false;
};

// "--root DIR", "--console-user NAME" (also as "--opt=value") and "--clear".
// Gives the options or an error text.
std::variant<DaemonOptions, std::string> parseDaemonOptions(const QStringList& arguments);

// Builds the watch that tells who sits at the console, on the system bus; asked
// only when no console user is named on the command line.
using ConsoleUserWatchFactory = std::function<std::unique_ptr<ports::IConsoleUserWatch>(QDBusConnection systemBus)>;

// The whole daemon process after QCoreApplication exists: waits for a console
// user, serves them (and whoever takes the console after them), until SIGTERM
// or SIGINT. SIGTERM and SIGINT must already be blocked (blockSignals) in
// every thread. Returns the exit status. The system bus is the machine's; under
// another root, the one DBUS_SYSTEM_BUS_ADDRESS names, else the root's own socket.
int runDaemon(const QStringList& arguments, const ConsoleUserWatchFactory& makeWatch);

}  // namespace norv::daemon
