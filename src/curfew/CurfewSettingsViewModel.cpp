/*
 * Exposes the curfew's flags and times to the settings pane, each chosen by an enum value. Reads
 * go straight to the current settings, while writes go through panes::changeSettings with a lambda
 * that edits the one field in place. The app state's settingsChanged is relayed as this object's
 * own signal so the view can refresh.
 */
#include "curfew/CurfewSettingsViewModel.h"

#include "core/state/AppState.h"
#include "panes/SettingsChange.h"

namespace norv::curfew {
namespace {

// A template so one switch serves both the const settings that flag() reads and the mutable
// settings that setFlag() edits. allowCancel breaks out of the switch and is returned after it, so
// every path returns a reference; any other enum value lands there too.
template <typename Settings>
auto& flagOf(Settings& curfew, CurfewSettingsViewModel::Field field) {
  using F = CurfewSettingsViewModel::Field;
  switch (field) {
    case F::isEnabled:
      return curfew.isEnabled;
    case F::showReminder:
      return curfew.showReminder;
    case F::allowPostpone:
      return curfew.allowPostpone;
    case F::allowCancel:
      break;
  }
  return curfew.allowCancel;
}

template <typename Settings>
auto& timeOf(Settings& curfew, CurfewSettingsViewModel::Time part) {
  using T = CurfewSettingsViewModel::Time;
  switch (part) {
    case T::startHour:
      return curfew.startTime.hour;
    case T::startMinute:
      return curfew.startTime.minute;
    case T::endHour:
      return curfew.endTime.hour;
    case T::endMinute:
      break;
  }
  return curfew.endTime.minute;
}

}  // namespace

CurfewSettingsViewModel::CurfewSettingsViewModel(core::AppState& appState, shell::IAlertManager& alerts,
                                                 QObject* parent)
    : QObject(parent), appState_(appState), alerts_(alerts) {
  connect(&appState_, &core::AppState::settingsChanged, this, &CurfewSettingsViewModel::settingsChanged);
}

bool CurfewSettingsViewModel::flag(Field field) const { return flagOf(appState_.settings().curfewSettings, field); }

void CurfewSettingsViewModel::setFlag(Field field, bool value) {
  panes::changeSettings(appState_, alerts_, [&](core::Settings& s) { flagOf(s.curfewSettings, field) = value; });
}

std::int64_t CurfewSettingsViewModel::time(Time part) const {
  return timeOf(appState_.settings().curfewSettings, part);
}

void CurfewSettingsViewModel::setTime(Time part, std::int64_t value) {
  panes::changeSettings(appState_, alerts_, [&](core::Settings& s) { timeOf(s.curfewSettings, part) = value; });
}

}  // namespace norv::curfew
