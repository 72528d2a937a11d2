#pragma once

// The composition root: builds every long-lived object of the app once, in a
// fixed order, and returns them as Dependencies. The objects are owned by the
// ObjectStore given to build() and destroyed in the reverse order.

#include <QDBusConnection>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <typeindex>
#include <vector>

#include "app/root/Dependencies.h"

namespace norv::vision {
class IVideoFrameSource;
}  // namespace norv::vision
namespace norv::ports {
class IIdleTime;
class IDoNotDisturb;
class IFullScreenFocus;
class IIdleInhibit;
class ICaptureInUse;
}  // namespace norv::ports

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
    types_.emplace_back(typeid(T));
    return reference;
  }
  // Built like `make`, for an object that a worker may still hold when the store goes.
  template <class T, class... Args>
  std::shared_ptr<T> share(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    objects_.push_back(object);
    types_.emplace_back(typeid(T));
    return object;
  }
  std::size_t size() const { return objects_.size(); }
  // How many objects of exactly this type were built: what must be one is one.
  template <class T>
  std::size_t count() const {
    return static_cast<std::size_t>(std::count(types_.begin(), types_.end(), std::type_index(typeid(T))));
  }

 private:
  std::vector<std::shared_ptr<void>> objects_;
  std::vector<std::type_index> types_;
};

// Where the app finds its files, its daemon and its buses. Tests point these at temporary folders
// and private buses.
struct AssemblyEnvironment {
  std::filesystem::path home;
  // The app's own program, named in the autostart entries; empty: this process's.
  std::filesystem::path appPath;
  QString daemonSocket;
  std::filesystem::path machineIdFile = "/etc/machine-id";
  // Where the camera list is read: the kernel's video device class and the device nodes.
  std::filesystem::path videoDeviceClass = "/sys/class/video4linux";
  std::filesystem::path deviceFolder = "/dev";
  QDBusConnection systemBus{QStringLiteral("norv-no-system-bus")};
  QDBusConnection sessionBus{QStringLiteral("norv-no-session-bus")};
  // XDG_CURRENT_DESKTOP ("GNOME", "KDE"...): what the app tells a user whose desktop shows no status item.
  QString currentDesktop;
  // DISPLAY outside a Wayland session: the X server asked for the idle time when the desktop has no
  // idle service, and for the focused window's full screen; empty: none.
  QString x11Display;
  // WAYLAND_DISPLAY: the compositor asked for the idle time when the desktop has no idle service;
  // empty: none.
  QString waylandDisplay;
  // Where the processes are listed (the camera's users), and the sound server's client that lists
  // recording streams (empty: the microphone is not read).
  std::filesystem::path procRoot = "/proc";
  QString pactl;
  // GLib's settings tool, for GNOME's Do Not Disturb where the settings portal does not offer it
  // (empty: not asked).
  QString gsettings;
  // Where the Norv extension's native messaging hosts connect (empty: no browser is read).
  std::filesystem::path browserSocket;
  // Where the pose models are; empty for the app's own lookup (NORV_MODELS_DIR, the user's data
  // folder, the package's folder).
  std::filesystem::path modelsFolder;
  // The vision module (the camera, the pose pipelines); empty: the one beside this program.
  std::filesystem::path visionModule;
  // The system's edge, which tests replace with fakes; left empty, the app builds its own: the
  // system clock and event-loop timers, the Qt camera, the browsers' control (the extension's
  // socket above).
  core::IClock* clock = nullptr;
  core::ITimerFactory* timers = nullptr;
  vision::IVideoFrameSource* camera = nullptr;
  ports::IBrowserControl* browserControl = nullptr;
  // How long since the user's last input; left empty, the desktop's own (see linux/ChosenIdleTime.h).
  ports::IIdleTime* idleTime = nullptr;
  // What the user is busy with; each left empty, the desktop's own (see breaks/BusyCauses.h).
  ports::IDoNotDisturb* doNotDisturb = nullptr;
  ports::IFullScreenFocus* fullScreenFocus = nullptr;
  ports::ICaptureInUse* captureInUse = nullptr;
  ports::IIdleInhibit* idleInhibit = nullptr;

  // HOME, NORV_DAEMON_SOCKET (default /run/com.brindlelabs.norv.daemon.sock), XDG_RUNTIME_DIR
  // and the desktop's buses (systemd's manager on the system bus tells the
  // daemon's service state).
  // Stops the process when there is no home folder.
  static AssemblyEnvironment fromProcess();
};

namespace Assembly {
Dependencies build(ObjectStore& store, const AssemblyEnvironment& environment);
}

}  // namespace norv::app
