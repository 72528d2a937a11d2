#include "daemon/DaemonProcess.h"
#include "daemon/support/SignalWatcher.h"
#include "linux/LogindConsoleUserWatch.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <memory>

namespace {

// A system service often starts without a locale ("C", ASCII). Qt then switches to a UTF-8 one
// itself and says so in its own category, outside the daemon's; choosing C.UTF-8 first keeps
// every line of the daemon's log under the daemon's categories.
void useUtf8Locale() {
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  if (::strcasecmp(codeset, "UTF-8") == 0 || ::strcasecmp(codeset, "utf8") == 0) return;
  ::setenv("LC_ALL", "C.UTF-8", 1);
  std::setlocale(LC_ALL, "");
}

}  // namespace

int main(int argc, char** argv) {
  // Before any thread exists, so the signals only reach the event loop.
  norv::daemon::blockSignals({SIGTERM, SIGINT});
  useUtf8Locale();
  QCoreApplication app(argc, argv);
  return norv::daemon::runDaemon(QCoreApplication::arguments(), [](QDBusConnection systemBus) {
    return std::make_unique<norv::linux::LogindConsoleUserWatch>(std::move(systemBus));
  });
}
