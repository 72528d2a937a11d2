/*
 * Follows the system's events in two flags, each event setting or clearing one flag. It then
 * re-announces the event, so listeners already see the new state.
 */
#include "breaks/manager/ScreenLockState.h"

namespace norv::breaks {

ScreenLockState::ScreenLockState(app::ISystemStateManager& systemState, QObject* parent) : QObject(parent) {
  connect(&systemState, &app::ISystemStateManager::event, this, [this](app::SystemStateEvent event) {
    switch (event) {
      case app::SystemStateEvent::systemWillSleep:
        asleep_ = true;
        break;
      case app::SystemStateEvent::systemDidWake:
        asleep_ = false;
        break;
      case app::SystemStateEvent::systemDidLock:
        locked_ = true;
        break;
      case app::SystemStateEvent::systemDidUnlock:
        locked_ = false;
        break;
    }
    // Emitted after the switch, so a handler reading the flags sees this event applied.
    emit eventApplied(event);
  });
}

}  // namespace norv::breaks
