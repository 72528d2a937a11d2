#pragma once

// The composition root: builds every long-lived object of the app once, in a
// fixed order, and returns them as Dependencies. The objects are owned by the
// ObjectStore given to build() and destroyed in the reverse order.

#include <QDBusConnection>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/root/Dependencies.h"

namespace norv::app {

// Owns what the composition root built; the last built goes first.
class ObjectStore {
 public:
  ObjectStore() = default;
  ~ObjectStore() {
    while (!objects_.empty()) objects_.pop_back();
  }
  ObjectStore(const ObjectStore&) = delete;
  ObjectStore& operator=(const ObjectStore&) = delete;

  template <class T, class... Args>
  T& make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    T& reference = *object;
    objects_.push_back(std::move(object));
    return reference;
  }
  std::size_t size() const { return objects_.size(); }

 private:
  std::vector<std::shared_ptr<void>> objects_;
};

// Where the app finds its files, its daemon and its buses. Tests point these at temporary folders
// and private buses.
struct AssemblyEnvironment {
  std::filesystem::path home;
  QString daemonSocket;
  std::filesystem::path machineIdFile = "/etc/machine-id";
  QDBusConnection systemBus{QStringLiteral("norv-no-system-bus")};
  QDBusConnection sessionBus{QStringLiteral("norv-no-session-bus")};
  // Where Chromium-family browsers answer the DevTools protocol on loopback.
  std::vector<std::uint16_t> browserDebugPorts = {9222};

  // HOME, NORV_DAEMON_SOCKET (default /run/com.brindlelabs.norv.daemon.sock), NORV_BROWSER_DEBUG_PORTS
  // and the desktop's buses (systemd's manager on the system bus tells the daemon's service state).
  // Stops the process when there is no home folder.
  static AssemblyEnvironment fromProcess();
};

namespace Assembly {
Dependencies build(ObjectStore& store, const AssemblyEnvironment& environment);
}

}  // namespace norv::app
