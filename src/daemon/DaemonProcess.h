#pragma once

#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace norv::daemon {

class IConsoleUserLookup;

struct DaemonOptions {
  std::filesystem::path root = "/";
  std::optional<std::string> consoleUser;
  // Lift everything the daemon put in place, then end (for the package's removal).
  bool clear = false;
};

// "--root DIR", "--console-user NAME" (also as "--opt=value") and "--clear".
// Gives the options or an error text.
std::variant<DaemonOptions, std::string> parseDaemonOptions(const QStringList& arguments);

// The whole daemon process after QCoreApplication exists: finds the console
// user's files, builds and starts the Daemon, serves until SIGTERM or SIGINT.
// SIGTERM and SIGINT must already be blocked (blockSignals) in every thread.
// Returns the exit status.
int runDaemon(const QStringList& arguments, IConsoleUserLookup& consoleUserLookup);

}  // namespace norv::daemon
