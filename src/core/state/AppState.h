#pragma once

#include <QObject>

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/Settings.h"
#include "core/state/SettingsStore.h"
#endif

#include <memory>
#include <utility>

namespace norv::core {

// The application's live configuration and two global conditions. Main thread only.
// The settings are the settings store's (see SettingsStore.h): reading them reads the
// store, changing them changes and saves the store's document, and `settingsChanged`
// fires after every saved change of that document, made here or anywhere else (also
// an identical document). The flags notify only on a real change.
class AppState : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isDeepWorkSessionActive READ isDeepWorkSessionActive WRITE setIsDeepWorkSessionActive NOTIFY
                 isDeepWorkSessionActiveChanged)
  Q_PROPERTY(bool isScreenLockedOrAsleep READ isScreenLockedOrAsleep WRITE setIsScreenLockedOrAsleep NOTIFY
                 isScreenLockedOrAsleepChanged)

 public:
  // The app's state, over the app's one settings store.
  explicit AppState(ISettingsStore& store, QObject* parent = nullptr);
  // A state with a store of its own whose settings live in memory only (previews, tests).
  explicit AppState(QObject* parent = nullptr);
  ~AppState() override;

  ISettingsStore& store() const { return *store_; }
  const Settings& settings() const { return store_->settings(); }
  // Both save through the store and pass its failures on (the settings then stay as they were).
  void setSettings(Settings settings);
  // Changes the settings in place, reported once around the whole edit; an edit that
  // throws changes nothing.
  template <typename Edit>
  void editSettings(Edit&& edit) {
    store_->update([&](Settings& settings) { std::forward<Edit>(edit)(settings); });
  }

  bool isDeepWorkSessionActive() const { return isDeepWorkSessionActive_; }
  void setIsDeepWorkSessionActive(bool active);
  bool isScreenLockedOrAsleep() const { return isScreenLockedOrAsleep_; }
  void setIsScreenLockedOrAsleep(bool lockedOrAsleep);
  // While the settings file is read at start-up the store holds the defaults, not the
  // user's document: nothing may show them or save them over the file.
  bool isReadingSettings() const { return isReadingSettings_; }
  void setReadingSettings(bool reading);

 signals:
  void settingsChanged();
  void isDeepWorkSessionActiveChanged(bool active);
  void isScreenLockedOrAsleepChanged(bool lockedOrAsleep);
  void isReadingSettingsChanged(bool reading);

 private:
  std::unique_ptr<ISettingsStore> ownStore_;
  ISettingsStore* store_;
  Subscription settingsSubscription_;
  bool isDeepWorkSessionActive_ = false;
  bool isScreenLockedOrAsleep_ = false;
  bool isReadingSettings_ = false;
};

}  // namespace norv::core
