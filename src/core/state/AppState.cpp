#include "core/state/AppState.h"

#include <QCoreApplication>
#include <QThread>

namespace norv::core {

AppState::AppState(QObject* parent) : QObject(parent), settings_(Settings::defaults()) {}

AppState& AppState::shared() {
  static AppState* const instance = [] {
    auto* state = new AppState;  // lives for the whole process
    if (auto* app = QCoreApplication::instance(); app && state->thread() != app->thread())
      state->moveToThread(app->thread());
    return state;
  }();
  return *instance;
}

void AppState::setSettings(Settings settings) {
  settings_ = std::move(settings);
  emit settingsChanged();
}

void AppState::setIsDeepWorkSessionActive(bool active) {
  if (active == isDeepWorkSessionActive_) return;
  isDeepWorkSessionActive_ = active;
  emit isDeepWorkSessionActiveChanged(active);
}

void AppState::setIsMacLockedOrAsleep(bool lockedOrAsleep) {
  if (lockedOrAsleep == isMacLockedOrAsleep_) return;
  isMacLockedOrAsleep_ = lockedOrAsleep;
  emit isMacLockedOrAsleepChanged(lockedOrAsleep);
}

}  // namespace norv::core
