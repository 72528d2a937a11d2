#include "posture/PostureMonitoringSettingsViewModel.h"

#include "core/state/AppState.h"
#include "posture/IPostureAvailability.h"
#include "settings/panes/SettingsChange.h"

namespace norv::screens {

PostureMonitoringSettingsViewModel::PostureMonitoringSettingsViewModel(core::AppState& state,
                                                                       shell::IAlertManager& alerts,
                                                                       const breaks::IPostureAvailability* availability,
                                                                       std::function<void()> recalibrate,
                                                                       QObject* parent)
    : QObject(parent),
      state_(state),
      alerts_(alerts),
      availability_(availability),
      recalibrate_(std::move(recalibrate)) {
  connect(&state_, &core::AppState::settingsChanged, this, &PostureMonitoringSettingsViewModel::settingsChanged);
  if (availability_)
    connect(availability_, &breaks::IPostureAvailability::postureAvailabilityChanged, this,
            &PostureMonitoringSettingsViewModel::settingsChanged);
}

bool PostureMonitoringSettingsViewModel::isEnabled() const {
  return state_.settings().postureMonitoringSettings.isEnabled && unavailableNote().isEmpty();
}

bool PostureMonitoringSettingsViewModel::isSwitchedOn() const {
  return state_.settings().postureMonitoringSettings.isEnabled;
}

QString PostureMonitoringSettingsViewModel::unavailableNote() const {
  const auto& settings = state_.settings().postureMonitoringSettings;
  if (!settings.isEnabled || settings.mode == core::PostureMonitoringMode::reminder || !availability_) return {};
  const QString reason = availability_->postureUnavailableReason();
  if (reason.isEmpty()) return {};
  return tr("Posture monitoring is off: %1 Choose the reminder mode to be reminded without the camera.").arg(reason);
}

QString PostureMonitoringSettingsViewModel::framingNote() const {
  const auto& settings = state_.settings().postureMonitoringSettings;
  if (!settings.isEnabled || settings.mode == core::PostureMonitoringMode::reminder || !availability_ ||
      !unavailableNote().isEmpty())
    return {};
  return availability_->postureFramingAdvice();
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

bool PostureMonitoringSettingsViewModel::showsFrequency() const {
  return mode() == core::PostureMonitoringMode::reminder;
}

bool PostureMonitoringSettingsViewModel::showsPermissionBlock() const {
  return mode() != core::PostureMonitoringMode::strict;
}

std::optional<int> PostureMonitoringSettingsViewModel::reminderChoiceIndex() const {
  const auto seconds = reminderIntervalInSeconds();
  for (std::size_t i = 0; i < kReminderChoices.size(); ++i)
    if (kReminderChoices[i].seconds == seconds) return int(i);
  return std::nullopt;
}

QString PostureMonitoringSettingsViewModel::modeLabel(core::PostureMonitoringMode mode) {
  switch (mode) {
    case core::PostureMonitoringMode::simple:
      return tr("Simple", "posture monitoring mode");
    case core::PostureMonitoringMode::medium:
      return tr("Medium", "posture monitoring mode");
    case core::PostureMonitoringMode::strict:
      return tr("Strict", "posture monitoring mode");
    case core::PostureMonitoringMode::reminder:
      return tr("Reminder", "posture monitoring mode");
  }
  return {};
}

bool PostureMonitoringSettingsViewModel::showsRecalibrate() const {
  return recalibrate_ && state_.settings().postureMonitoringSettings.mode != core::PostureMonitoringMode::reminder;
}

void PostureMonitoringSettingsViewModel::recalibrate() {
  if (recalibrate_) recalibrate_();
}

}  // namespace norv::screens
