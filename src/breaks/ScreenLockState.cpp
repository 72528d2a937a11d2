/*
 * Follows the system's events in two flags, each event setting or clearing one flag. It then
 * re-announces the event, so listeners already see the new state.
 */
#include "breaks/ScreenLockState.h"

namespace norv::breaks {

ScreenLockState::ScreenLockState(shell::ISystemStateManager& systemState, QObject* parent) : QObject(parent) {
  connect(&systemState, &shell::ISystemStateManager::event, this, [this](shell::SystemStateEvent event) {
    switch (event) {
      case shell::SystemStateEvent::systemWillSleep:
        asleep_ = true;
        break;
      case shell::SystemStateEvent::systemDidWake:
        asleep_ = false;
        break;
      case shell::SystemStateEvent::systemDidLock:
        locked_ = true;
        break;
      case shell::SystemStateEvent::systemDidUnlock:
        locked_ = false;
        break;
    }
    // Emitted after the switch, so a handler reading isAway() sees this event applied.
    emit eventApplied(event);
  });
}

}  // namespace norv::breaks
