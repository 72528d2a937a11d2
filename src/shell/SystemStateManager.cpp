/*
 * Turns the platform's system events into the shell's SystemStateEvent signal. startMonitoring
 * starts the event source once, and each event the source delivers is logged and emitted again as
 * the matching enum value. A second call only logs and returns, so the source never gets two
 * callbacks from here.
 */
#include "shell/SystemStateManager.h"

#include <QPointer>

#include "shell/AppLog.h"

namespace norv::shell {

SystemStateManager::SystemStateManager(ports::ISystemEventSource& source, QObject* parent)
    : ISystemStateManager(parent), source_(source) {}

void SystemStateManager::startMonitoring() {
  if (isMonitoring_) {
    qCInfo(lcNorvApp) << "SystemStateManager: Already monitoring system state changes";
    return;
  }
  isMonitoring_ = true;
  // The callback holds a QPointer, so events the source delivers after this manager is destroyed
  // are dropped rather than reaching a deleted object.
  QPointer<SystemStateManager> self(this);
  source_.start([self](ports::SystemEvent event) {
    if (self) self->handle(event);
  });
  qCInfo(lcNorvApp) << "SystemStateManager: Started monitoring system state changes";
}

void SystemStateManager::handle(ports::SystemEvent event) {
  switch (event) {
    case ports::SystemEvent::willSleep:
      qCInfo(lcNorvApp) << "SystemStateManager: System will sleep - pausing all services";
      // this-> is needed to reach the signal, because the parameter named event hides it.
      emit this->event(SystemStateEvent::systemWillSleep);
      break;
    case ports::SystemEvent::didWake:
      qCInfo(lcNorvApp) << "SystemStateManager: System did wake - resuming all services";
      emit this->event(SystemStateEvent::systemDidWake);
      break;
    case ports::SystemEvent::didLock:
      qCInfo(lcNorvApp) << "SystemStateManager: Screen locked - pausing all services";
      emit this->event(SystemStateEvent::systemDidLock);
      break;
    case ports::SystemEvent::didUnlock:
      qCInfo(lcNorvApp) << "SystemStateManager: Screen unlocked - resuming all services";
      emit this->event(SystemStateEvent::systemDidUnlock);
      break;
  }
}

}  // namespace norv::shell
