#include "daemon/ConsoleUser.h"
#include "daemon/DaemonProcess.h"
#include "daemon/support/SignalWatcher.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char** argv) {
  // Before any thread exists, so the signals only reach the event loop.
  norv::daemon::blockSignals({SIGTERM, SIGINT});
  QCoreApplication app(argc, argv);
  norv::daemon::LogindConsoleUserLookup consoleUserLookup;
  return norv::daemon::runDaemon(QCoreApplication::arguments(), consoleUserLookup);
}
