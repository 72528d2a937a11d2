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

DaemonManager& composeDaemonLink(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f) {
  const platform::LogSink log = shell::appLogSink();
  auto& status = store.make<platform::SystemdDaemonServiceStatus>(environment.systemBus,
                                                                  QString::fromLatin1(platform::kDaemonUnitName), log);
  auto& registration = store.make<platform::SystemdDaemonServiceRegistration>(
      environment.systemBus, QString::fromLatin1(platform::kDaemonUnitName));
  auto& connection = store.make<ipc::DaemonLinkClient>(f.timers, environment.daemonSocket);
  return store.make<DaemonManager>(DaemonManager::Services{connection, status, registration, f.sharedDefaults,
                                                           f.windows, f.alerts, f.crashReporter});
}

}  // namespace norv::app
