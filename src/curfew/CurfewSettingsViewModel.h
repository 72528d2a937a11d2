#pragma once

#include <QObject>

#include <cstdint>

namespace norv::core {
class AppState;
}
namespace norv::shell {
class IAlertManager;
}

namespace norv::curfew {

// The curfew's settings, each written as it is: no range check and no order
// between start and end. Whether now falls inside the window, and the reminder
// before any shutdown, stay with the curfew manager that re-reads them.
class CurfewSettingsViewModel : public QObject {
  Q_OBJECT
 public:
  enum class Field { isEnabled, showReminder, allowPostpone, allowCancel };
  enum class Time { startHour, startMinute, endHour, endMinute };

  CurfewSettingsViewModel(core::AppState& appState, shell::IAlertManager& alerts, QObject* parent = nullptr);

  bool flag(Field field) const;
  void setFlag(Field field, bool value);
  std::int64_t time(Time part) const;
  void setTime(Time part, std::int64_t value);

 signals:
  void settingsChanged();

 private:
  core::AppState& appState_;
  shell::IAlertManager& alerts_;
};

}  // namespace norv::curfew
