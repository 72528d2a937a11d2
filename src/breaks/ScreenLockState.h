#pragma once

#include <QObject>

#include "shell/SystemStateManager.h"

namespace norv::breaks {

// Whether the user can see the screens, from the system's sleep, wake, lock and
// unlock events. Locked and asleep are followed apart: a wake while the screen is
// still locked leaves it away. Breaks show nothing and use no camera while away.
class ScreenLockState final : public QObject {
  Q_OBJECT
 public:
  explicit ScreenLockState(shell::ISystemStateManager& systemState, QObject* parent = nullptr);

  bool isLocked() const { return locked_; }
  bool isAsleep() const { return asleep_; }
  bool isAway() const { return locked_ || asleep_; }

 signals:
  // After every event, once the state above follows it.
  void eventApplied(norv::shell::SystemStateEvent event);

 private:
  bool locked_ = false;
  bool asleep_ = false;
};

}  // namespace norv::breaks
