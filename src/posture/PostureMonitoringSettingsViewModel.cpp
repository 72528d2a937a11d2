/*
 * Backs the posture monitoring settings pane. It reads the posture settings from AppState, writes
 * changes through panes::changeSettings, and turns the availability and calibration interfaces
 * into the notes, steps and texts the pane shows. Settings and availability changes are re-emitted
 * as settingsChanged. Calibration changes pass through followCalibration, which adds two timers: a
 * watchdog that fails a stalled measurement, and a short spell during which a finished calibration
 * reads as done before the pane returns to idle. Availability and calibration are both optional;
 * without them no notes or calibration are shown.
 */
#include "posture/PostureMonitoringSettingsViewModel.h"

#include "core/state/AppState.h"
#include "panes/SettingsChange.h"
#include "posture/IPostureAvailability.h"
#include "posture/IPostureCalibration.h"

#include <algorithm>
#include <cmath>

namespace norv::posture {

PostureMonitoringSettingsViewModel::PostureMonitoringSettingsViewModel(
    core::AppState& state, shell::IAlertManager& alerts, const posture::IPostureAvailability* availability,
    posture::IPostureCalibration* calibration, core::ITimerFactory* timers, QObject* parent)
    : QObject(parent),
      state_(state),
      alerts_(alerts),
      availability_(availability),
      calibration_(timers ? calibration : nullptr),
      timers_(timers) {
  connect(&state_, &core::AppState::settingsChanged, this, &PostureMonitoringSettingsViewModel::settingsChanged);
  if (availability_)
    connect(availability_, &posture::IPostureAvailability::postureAvailabilityChanged, this,
            &PostureMonitoringSettingsViewModel::settingsChanged);
  if (calibration_)
    connect(calibration_, &posture::IPostureCalibration::calibrationChanged, this,
            &PostureMonitoringSettingsViewModel::followCalibration);
}

bool PostureMonitoringSettingsViewModel::isEnabled() const {
  // A switched-on setting blocked by an unavailable reason reads as disabled here, while
  // isSwitchedOn still reports the stored choice.
  return state_.settings().postureMonitoringSettings.isEnabled && unavailableNote().isEmpty();
}

bool PostureMonitoringSettingsViewModel::isSwitchedOn() const {
  return state_.settings().postureMonitoringSettings.isEnabled;
}

QString PostureMonitoringSettingsViewModel::unavailableNote() const {
  const auto& settings = state_.settings().postureMonitoringSettings;
  // No note when switched off, in reminder mode (which needs no camera), or without availability
  // information.
  if (!settings.isEnabled || settings.mode == core::PostureMonitoringMode::reminder || !availability_) return {};
  const QString reason = availability_->postureUnavailableReason();
  if (reason.isEmpty()) return {};
  return tr("Posture monitoring is off: %1 Choose the reminder mode to be reminded without the camera.").arg(reason);
}

QString PostureMonitoringSettingsViewModel::framingNote() const {
  const auto& settings = state_.settings().postureMonitoringSettings;
  // Framing advice is withheld while an unavailable note shows, so the pane never shows both.
  if (!settings.isEnabled || settings.mode == core::PostureMonitoringMode::reminder || !availability_ ||
      !unavailableNote().isEmpty())
    return {};
  return availability_->postureFramingAdvice();
}

void PostureMonitoringSettingsViewModel::setIsEnabled(bool enabled) {
  panes::changeSettings(state_, alerts_, [&](core::Settings& s) { s.postureMonitoringSettings.isEnabled = enabled; });
}

core::PostureMonitoringMode PostureMonitoringSettingsViewModel::mode() const {
  return state_.settings().postureMonitoringSettings.mode;
}

void PostureMonitoringSettingsViewModel::setMode(core::PostureMonitoringMode mode) {
  panes::changeSettings(state_, alerts_, [&](core::Settings& s) { s.postureMonitoringSettings.mode = mode; });
}

std::int64_t PostureMonitoringSettingsViewModel::reminderIntervalInSeconds() const {
  return state_.settings().postureMonitoringSettings.reminderIntervalInSeconds;
}

void PostureMonitoringSettingsViewModel::setReminderIntervalInSeconds(std::int64_t seconds) {
  panes::changeSettings(state_, alerts_,
                        [&](core::Settings& s) { s.postureMonitoringSettings.reminderIntervalInSeconds = seconds; });
}

bool PostureMonitoringSettingsViewModel::showsFrequency() const {
  return mode() == core::PostureMonitoringMode::reminder;
}

bool PostureMonitoringSettingsViewModel::showsPermissionBlock() const {
  return mode() != core::PostureMonitoringMode::strict;
}

// An interval matching no choice exactly gives none, not the nearest choice.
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
  // Reached only for a value outside the enum.
  return {};
}

bool PostureMonitoringSettingsViewModel::showsRecalibrate() const {
  // Recalibration needs the camera, so reminder mode hides it.
  return calibration_ && state_.settings().postureMonitoringSettings.mode != core::PostureMonitoringMode::reminder;
}

// Runs on every calibrationChanged of the session. While measuring, each call sets the watchdog
// anew, so it fires once kNoPictureTimeout passes with no further notice from the session. Any
// other step stops the watchdog.
void PostureMonitoringSettingsViewModel::followCalibration() {
  using Step = posture::IPostureCalibration::Step;
  // Each frame the pipeline measures says so: a camera that sends none is told apart.
  if (calibration_->calibrationStep() == Step::measuring)
    watchdog_ = timers_->singleShot(kNoPictureTimeout, [this] {
      // Set before the session's cancel, whose calibrationChanged then already reads as failed;
      // the session is called directly because this class's cancelCalibration would clear the
      // flag.
      noPicture_ = true;
      calibration_->cancelCalibration();
    });
  else
    watchdog_.cancel();
  // doneShown_ keeps repeated done notices from restarting the spell. Once kDoneShown has passed,
  // calibrationStep reads idle although the session stays done.
  if (calibration_->calibrationStep() == Step::done && !doneShown_) {
    doneShown_ = true;
    doneTimer_ = timers_->singleShot(kDoneShown, [this] {
      doneShown_ = false;
      emit calibrationChanged();
    });
  }
  emit calibrationChanged();
}

PostureMonitoringSettingsViewModel::CalibrationStep PostureMonitoringSettingsViewModel::calibrationStep() const {
  using Step = posture::IPostureCalibration::Step;
  if (!calibration_) return CalibrationStep::idle;
  // noPicture_ outranks the session's step, which is idle after the watchdog's cancel.
  if (noPicture_) return CalibrationStep::failed;
  switch (calibration_->calibrationStep()) {
    case Step::measuring:
      return CalibrationStep::measuring;
    case Step::questioned:
      return CalibrationStep::questioned;
    case Step::failed:
    case Step::unavailable:
      return CalibrationStep::failed;
    case Step::done:
      return doneShown_ ? CalibrationStep::done : CalibrationStep::idle;
    case Step::idle:
      break;
  }
  return CalibrationStep::idle;
}

int PostureMonitoringSettingsViewModel::calibrationPercent() const {
  if (!calibration_) return 0;
  // Clamped, then rounded: a fraction of 0.456 gives 46, and 1.2 gives 100.
  return static_cast<int>(std::lround(100 * std::clamp(calibration_->calibrationProgress().fraction, 0.0, 1.0)));
}

QString PostureMonitoringSettingsViewModel::calibrationInstruction() const {
  switch (calibrationStep()) {
    case CalibrationStep::measuring:
      return tr("Sit up straight, as you would like to sit, and look at the screen.");
    case CalibrationStep::questioned:
      return tr("This doesn't look like an upright pose");
    case CalibrationStep::failed:
      return tr("Norv couldn't calibrate");
    case CalibrationStep::done:
      return tr("Calibrated");
    case CalibrationStep::idle:
      break;
  }
  return {};
}

QString PostureMonitoringSettingsViewModel::calibrationStatus() const {
  using Hold = vision::PostureCalibrationHold;
  switch (calibrationStep()) {
    case CalibrationStep::measuring:
      // calibration_ is non-null here, since calibrationStep returns idle without it.
      switch (calibration_->calibrationProgress().hold) {
        case Hold::none:
          return tr("Hold still for a few seconds.");
        case Hold::notSeen:
          return tr("Norv can't see you. Sit in front of the camera.");
        case Hold::notStill:
          return tr("Hold still.");
        case Hold::shouldersOutOfView:
          return tr("Your shoulders are out of the camera's view. Tilt the screen towards you or sit further back.");
        case Hold::lookingAway:
          return tr("Look at the screen.");
      }
      // Reached only for a hold outside the enum.
      return {};
    case CalibrationStep::questioned:
      return calibration_->calibrationDoubt() == vision::PostureCalibrationDoubt::headLow
                 ? tr("Your head seems low between your shoulders. Norv measures your posture against the pose you "
                      "calibrate, so sit up straight and try again, or keep this pose if it is how you sit upright.")
                 : tr("Your head seems to be forward. Norv measures your posture against the pose you calibrate, so "
                      "sit up straight and try again, or keep this pose if it is how you sit upright.");
    case CalibrationStep::failed:
      // Order of causes: no picture first, then monitoring not running, then the session's own
      // failure reason.
      if (noPicture_)
        return tr("No picture came from the camera. Check that no other app is using it, then try again.");
      if (calibration_->calibrationStep() == posture::IPostureCalibration::Step::unavailable)
        return tr("Posture monitoring isn't running, so the camera can't see you. Turn it on, then try again.");
      switch (calibration_->calibrationFailure()) {
        case Hold::notSeen:
          return tr("Norv couldn't see you. Sit in front of the camera, then try again.");
        case Hold::shouldersOutOfView:
          return tr(
              "Your shoulders were out of the camera's view. Tilt the screen towards you or sit further back, "
              "then try again.");
        case Hold::lookingAway:
          return tr("You were looking away from the screen. Look at it, then try again.");
        case Hold::notStill:
        // none shares the text for moving too much.
        case Hold::none:
          return tr("You moved too much. Hold still for a few seconds, then try again.");
      }
      return {};
    case CalibrationStep::done:
      return tr("Norv now measures your posture against this pose.");
    case CalibrationStep::idle:
      break;
  }
  return {};
}

vision::FramePublisher* PostureMonitoringSettingsViewModel::cameraFrames() const {
  return calibration_ ? calibration_->cameraFrames() : nullptr;
}

void PostureMonitoringSettingsViewModel::recalibrate() {
  if (!calibration_) return;
  // Both flags are cleared first, so an earlier no-picture failure or done spell does not mask the
  // new run.
  noPicture_ = false;
  doneShown_ = false;
  calibration_->startCalibration();
}

void PostureMonitoringSettingsViewModel::cancelCalibration() {
  if (!calibration_) return;
  // Clears the no-picture failure too, so cancelling from that failed state returns the pane to
  // idle.
  noPicture_ = false;
  calibration_->cancelCalibration();
}

void PostureMonitoringSettingsViewModel::keepCalibration() {
  // PostureCalibrationSession ignores this outside the questioned step.
  if (calibration_) calibration_->keepCalibration();
}

}  // namespace norv::posture
