#pragma once

#include "core/domain/Enumerations.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

#include "core/time/Clock.h"

namespace norv::core {
class AppState;
}
namespace norv::shell {
class IAlertManager;
}
namespace norv::posture {
class IPostureAvailability;
class IPostureCalibration;
}  // namespace norv::posture
namespace norv::vision {
class FramePublisher;
}  // namespace norv::vision

namespace norv::posture {

struct ReminderChoice {
  const char* label;
  std::int64_t seconds;
};

inline constexpr std::array<ReminderChoice, 8> kReminderChoices{
    {{QT_TRANSLATE_NOOP("norv::posture::PostureMonitoringSettingsView", "Every 5 minutes"), 300},
     {QT_TRANSLATE_NOOP("norv::posture::PostureMonitoringSettingsView", "Every 10 minutes"), 600},
     {QT_TRANSLATE_NOOP("norv::posture::PostureMonitoringSettingsView", "Every 15 minutes"), 900},
     {QT_TRANSLATE_NOOP("norv::posture::PostureMonitoringSettingsView", "Every 30 minutes"), 1800},
     {QT_TRANSLATE_NOOP("norv::posture::PostureMonitoringSettingsView", "Every 45 minutes"), 2700},
     {QT_TRANSLATE_NOOP("norv::posture::PostureMonitoringSettingsView", "Every hour"), 3600},
     {QT_TRANSLATE_NOOP("norv::posture::PostureMonitoringSettingsView", "Every 90 minutes"), 5400},
     {QT_TRANSLATE_NOOP("norv::posture::PostureMonitoringSettingsView", "Every 2 hours"), 7200}}};

// The global posture monitoring settings. What the section below the mode
// picker shows follows the mode.
class PostureMonitoringSettingsViewModel : public QObject {
  Q_OBJECT
 public:
  // `availability`, when given, tells why camera monitoring cannot run; `calibration`, when
  // given (with `timers`), lets the user take their upright pose again.
  PostureMonitoringSettingsViewModel(core::AppState& state, shell::IAlertManager& alerts,
                                     const posture::IPostureAvailability* availability = nullptr,
                                     posture::IPostureCalibration* calibration = nullptr,
                                     core::ITimerFactory* timers = nullptr, QObject* parent = nullptr);

  // The switch: on only while posture monitoring is switched on and can run (the reminders
  // need no camera; the other modes do).
  bool isEnabled() const;
  // The user's choice, whether or not monitoring can run: what the pane's rows follow, so that
  // a mode that needs no camera can still be chosen while the camera is missing.
  bool isSwitchedOn() const;
  // Why the switch shows off although it was turned on; empty otherwise.
  QString unavailableNote() const;
  // While monitoring runs in a camera mode but the picture keeps posture from being scored: what
  // the user can change. Empty otherwise.
  QString framingNote() const;
  void setIsEnabled(bool enabled);
  core::PostureMonitoringMode mode() const;
  void setMode(core::PostureMonitoringMode mode);
  std::int64_t reminderIntervalInSeconds() const;
  void setReminderIntervalInSeconds(std::int64_t seconds);

  // The frequency row shows for the reminder mode only; the permission block for
  // every mode that speaks through notifications.
  bool showsFrequency() const;
  bool showsPermissionBlock() const;
  // The camera modes measure posture against the user's own upright pose: "Recalibrate" takes
  // it again.
  bool showsRecalibrate() const;

  // The calibration's steps as the pane shows them. `noPicture` is a failure of its own: no frame
  // came from the camera for kNoPictureTimeout.
  enum class CalibrationStep { idle, measuring, questioned, failed, done };
  static constexpr std::chrono::seconds kNoPictureTimeout{10};
  // How long "Calibrated" stays before the pane goes back to its rows.
  static constexpr std::chrono::seconds kDoneShown{5};
  CalibrationStep calibrationStep() const;
  int calibrationPercent() const;
  // Measuring: what to do, then what holds the measure back right now. Questioned, failed and
  // done: what came of it.
  QString calibrationInstruction() const;
  QString calibrationStatus() const;
  vision::FramePublisher* cameraFrames() const;
  void recalibrate();
  void cancelCalibration();
  void keepCalibration();
  // The index of the stored interval among the choices; none when it is none of them.
  std::optional<int> reminderChoiceIndex() const;
  // The mode's label in the menu: its stored raw value, in lower case.
  static QString modeLabel(core::PostureMonitoringMode mode);

 signals:
  void settingsChanged();
  void calibrationChanged();

 private:
  void followCalibration();

  core::AppState& state_;
  shell::IAlertManager& alerts_;
  const posture::IPostureAvailability* availability_;
  posture::IPostureCalibration* calibration_;
  core::ITimerFactory* timers_;
  bool noPicture_ = false;
  bool doneShown_ = false;
  core::Timer watchdog_, doneTimer_;
};

}  // namespace norv::posture
