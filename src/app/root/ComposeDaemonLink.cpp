/*
 * Builds the daemon link. A systemd unit status watcher and a unit registration are made over the
 * system bus for the same unit name, and a client is made on the daemon's socket. All three go
 * into one DaemonManager, along with the foundation's shared defaults, windows, alerts and crash
 * reporter.
 */
#include "app/root/Compositions.h"
#include "core/storage/SharedDefaults.h"
#include "daemonlink/DaemonLinkClient.h"
#include "daemonlink/DaemonManager.h"
#include "linux/SystemdDaemonServiceRegistration.h"
#include "linux/SystemdDaemonServiceStatus.h"
#include "shell/AlertManager.h"
#include "shell/AppLog.h"
#include "shell/WindowManager.h"

namespace norv::app {

daemonlink::DaemonManager& composeDaemonLink(ObjectStore& store, const AssemblyEnvironment& environment,
                                             const Foundation& f) {
  // Only the status watcher takes the app's log sink; the registration and the client get none.
  const ports::LogSink log = shell::appLogSink();
  auto& status = store.make<linux::SystemdDaemonServiceStatus>(environment.systemBus,
                                                               QString::fromLatin1(ports::kDaemonUnitName), log);
  auto& registration = store.make<linux::SystemdDaemonServiceRegistration>(environment.systemBus,
                                                                           QString::fromLatin1(ports::kDaemonUnitName));
  auto& connection = store.make<daemonlink::DaemonLinkClient>(f.timers, environment.daemonSocket);
  // Services is filled by position, so these arguments must follow the order of its members.
  return store.make<daemonlink::DaemonManager>(daemonlink::DaemonManager::Services{
      connection, status, registration, f.sharedDefaults, f.windows, f.alerts, f.crashReporter});
}

}  // namespace norv::app
