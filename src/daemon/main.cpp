#include "daemon/DaemonProcess.h"
#include "daemon/linux/LogindConsoleUserWatch.h"
#include "daemon/support/SignalWatcher.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <csignal>
#include <memory>

int main(int argc, char** argv) {
  // Before any thread exists, so the signals only reach the event loop.
  norv::daemon::blockSignals({SIGTERM, SIGINT});
  QCoreApplication app(argc, argv);
  return norv::daemon::runDaemon(QCoreApplication::arguments(), [] {
    return std::make_unique<norv::daemon::LogindConsoleUserWatch>(QDBusConnection::systemBus());
  });
}
