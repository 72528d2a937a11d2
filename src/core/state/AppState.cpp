/*
 * AppState's setters send settings changes through the store, whose observer re-emits
 * settingsChanged; each flag setter stores and signals only on a real change.
 */
#include "core/state/AppState.h"

namespace norv::core {

AppState::AppState(ISettingsStore& store, QObject* parent) : QObject(parent), store_(&store) {
  // Kept as a member, so the callback capturing `this` ends with the object.
  settingsSubscription_ = store_->observe([this](const Settings&) { emit settingsChanged(); });
}

// The new store passes to ownStore_ after delegation; the subscription, declared later, is
// destroyed before it.
AppState::AppState(QObject* parent) : AppState(*new SettingsStore(nullptr), parent) { ownStore_.reset(store_); }

AppState::~AppState() = default;

void AppState::setSettings(Settings settings) { store_->replace(std::move(settings)); }

void AppState::setIsDeepWorkSessionActive(bool active) {
  if (active == isDeepWorkSessionActive_) return;
  isDeepWorkSessionActive_ = active;
  emit isDeepWorkSessionActiveChanged(active);
}

void AppState::setIsScreenLockedOrAsleep(bool lockedOrAsleep) {
  if (lockedOrAsleep == isScreenLockedOrAsleep_) return;
  isScreenLockedOrAsleep_ = lockedOrAsleep;
  emit isScreenLockedOrAsleepChanged(lockedOrAsleep);
}

void AppState::setReadingSettings(bool reading) {
  if (reading == isReadingSettings_) return;
  isReadingSettings_ = reading;
  emit isReadingSettingsChanged(reading);
}

}  // namespace norv::core
