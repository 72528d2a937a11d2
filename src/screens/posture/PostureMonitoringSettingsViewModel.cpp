/*
 * Gives the pane the posture monitoring part of the stored settings. Getters read straight from
 * AppState, and each setter writes one field through changeSettings together with the alert
 * manager. AppState's settingsChanged is re-emitted as this model's own signal so the view can
 * refresh, and which rows the pane shows is derived from the mode.
 */
#include "screens/posture/PostureMonitoringSettingsViewModel.h"

#include "core/state/AppState.h"
#include "screens/SettingsChange.h"

namespace norv::screens {

PostureMonitoringSettingsViewModel::PostureMonitoringSettingsViewModel(core::AppState& state,
                                                                       shell::IAlertManager& alerts, QObject* parent)
    : QObject(parent), state_(state), alerts_(alerts) {
  // Forwards every settings change, including ones made from other screens, so the pane always
  // redraws from the stored values.
  connect(&state_, &core::AppState::settingsChanged, this, &PostureMonitoringSettingsViewModel::settingsChanged);
}

bool PostureMonitoringSettingsViewModel::isEnabled() const {
  return state_.settings().postureMonitoringSettings.isEnabled;
}

void PostureMonitoringSettingsViewModel::setIsEnabled(bool enabled) {
  changeSettings(state_, alerts_, [&](core::Settings& s) { s.postureMonitoringSettings.isEnabled = enabled; });
}

core::PostureMonitoringMode PostureMonitoringSettingsViewModel::mode() const {
  return state_.settings().postureMonitoringSettings.mode;
}

void PostureMonitoringSettingsViewModel::setMode(core::PostureMonitoringMode mode) {
  changeSettings(state_, alerts_, [&](core::Settings& s) { s.postureMonitoringSettings.mode = mode; });
}

std::int64_t PostureMonitoringSettingsViewModel::reminderIntervalInSeconds() const {
  return state_.settings().postureMonitoringSettings.reminderIntervalInSeconds;
}

void PostureMonitoringSettingsViewModel::setReminderIntervalInSeconds(std::int64_t seconds) {
  changeSettings(state_, alerts_,
                 [&](core::Settings& s) { s.postureMonitoringSettings.reminderIntervalInSeconds = seconds; });
}

// The reminder frequency only matters in reminder mode.
bool PostureMonitoringSettingsViewModel::showsFrequency() const {
  return mode() == core::PostureMonitoringMode::reminder;
}

// Every mode except strict shows the notification permission block.
bool PostureMonitoringSettingsViewModel::showsPermissionBlock() const {
  return mode() != core::PostureMonitoringMode::strict;
}

// Finds the picker position of the stored interval; a value not in kReminderChoices gives nullopt
// instead of a wrong index.
std::optional<int> PostureMonitoringSettingsViewModel::reminderChoiceIndex() const {
  const auto seconds = reminderIntervalInSeconds();
  for (std::size_t i = 0; i < kReminderChoices.size(); ++i)
    if (kReminderChoices[i].seconds == seconds) return int(i);
  return std::nullopt;
}

QString PostureMonitoringSettingsViewModel::modeLabel(core::PostureMonitoringMode mode) {
  // Stored in lower case ("reminder"), shown titled like every other choice.
  const auto raw = core::rawValue(mode);
  // Only the first letter changes; an empty raw value gives an empty label.
  const QString text = QString::fromUtf8(raw.data(), qsizetype(raw.size()));
  return text.left(1).toUpper() + text.mid(1);
}

}  // namespace norv::screens
