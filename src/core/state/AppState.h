#pragma once

#include <QObject>

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/Settings.h"
#endif

#include <exception>
#include <utility>

namespace norv::core {

// The application's live configuration and two global conditions. Main thread only.
// `settingsChanged` fires on every assignment (also of an identical document) and
// once per in-place edit; the flags notify only on a real change.
class AppState : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isDeepWorkSessionActive READ isDeepWorkSessionActive WRITE setIsDeepWorkSessionActive NOTIFY
                 isDeepWorkSessionActiveChanged)
  Q_PROPERTY(
      bool isMacLockedOrAsleep READ isMacLockedOrAsleep WRITE setIsMacLockedOrAsleep NOTIFY isMacLockedOrAsleepChanged)

 public:
  explicit AppState(QObject* parent = nullptr);

  // The application-wide instance, created once even when first uses race;
  // it lives on the application's main thread for the whole process.
  static AppState& shared();

  const Settings& settings() const { return settings_; }
  void setSettings(Settings settings);

  // Changes the settings in place, reported once around the whole edit.
  template <typename Edit>
  void editSettings(Edit&& edit) {
    try {
      std::forward<Edit>(edit)(settings_);
    } catch (...) {
      emit settingsChanged();  // part of the edit may have happened
      throw;
    }
    emit settingsChanged();
  }

  bool isDeepWorkSessionActive() const { return isDeepWorkSessionActive_; }
  void setIsDeepWorkSessionActive(bool active);
  bool isMacLockedOrAsleep() const { return isMacLockedOrAsleep_; }
  void setIsMacLockedOrAsleep(bool lockedOrAsleep);

 signals:
  void settingsChanged();
  void isDeepWorkSessionActiveChanged(bool active);
  void isMacLockedOrAsleepChanged(bool lockedOrAsleep);

 private:
  Settings settings_;
  bool isDeepWorkSessionActive_ = false;
  bool isMacLockedOrAsleep_ = false;
};

}  // namespace norv::core
