#pragma once

// One stream of system events for the features that pause on sleep or lock:
// `event(SystemStateEvent)` is emitted on the GUI thread once startMonitoring()
// has run (nothing before; no replay for late listeners). The manager itself
// pauses nothing. One instance, built by the composition root; the coordinator
// starts it. Tests drive it with a fake ports::ISystemEventSource.

#include <QObject>

#include "ports/SystemEvents.h"

namespace norv::shell {

enum class SystemStateEvent { systemWillSleep, systemDidWake, systemDidLock, systemDidUnlock };

// The signal `event` hides QObject::event(QEvent*), which Qt still calls through the base;
// clang says so (-Woverloaded-virtual), GCC's -Wall does not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
class ISystemStateManager : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~ISystemStateManager() override = default;
  // Harmless when already monitoring.
  virtual void startMonitoring() = 0;

 signals:
  void event(norv::shell::SystemStateEvent event);
};
#pragma GCC diagnostic pop

class SystemStateManager final : public ISystemStateManager {
  Q_OBJECT
 public:
  explicit SystemStateManager(ports::ISystemEventSource& source, QObject* parent = nullptr);

  void startMonitoring() override;
  bool isMonitoring() const { return isMonitoring_; }

 private:
  void handle(ports::SystemEvent event);

  ports::ISystemEventSource& source_;
  bool isMonitoring_ = false;
};

}  // namespace norv::shell

Q_DECLARE_METATYPE(norv::shell::SystemStateEvent)
