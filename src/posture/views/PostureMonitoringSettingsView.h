#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QProgressBar;

namespace norv::panes {
class SwitchRow;
}  // namespace norv::panes

namespace norv::posture {

class PostureMonitoringSettingsViewModel;

// Whether the app may post notifications, as the permission block needs it.
enum class NotificationPermission { notDetermined, denied, authorized };
struct NotificationAccess {
  using Answer = std::function<void(NotificationPermission)>;
  // Asks for the permission and calls `answer` once, now or when the answer comes.
  std::function<void(Answer)> status;
  // Ask for the permission, or take the user where it is given; `done` runs once that is over.
  std::function<void(std::function<void()> done)> request;
  std::function<void(std::function<void()> done)> openSystemSettings;
};

// The "Posture Monitoring" pane.
class PostureMonitoringSettingsView : public QWidget {
  Q_OBJECT
 public:
  PostureMonitoringSettingsView(PostureMonitoringSettingsViewModel& model, NotificationAccess notifications,
                                QWidget* parent = nullptr);

  panes::SwitchRow* enableRow() const { return enable_; }
  QComboBox* modePicker() const { return mode_; }
  QComboBox* frequencyPicker() const { return frequency_; }
  QWidget* frequencyRow() const { return frequencyRow_; }
  QWidget* recalibrateRow() const { return recalibrateRow_; }
  // The rows that follow the switch: dimmed while it is off.
  const QList<QWidget*>& dependentRows() const { return dependents_; }
  QWidget* permissionBlock() const { return permission_; }
  QAbstractButton* permissionButton() const { return permissionButton_; }
  NotificationPermission permission() const { return permissionStatus_; }
  QLabel* unavailableNote() const { return unavailable_; }
  QLabel* framingNote() const { return framing_; }
  // The calibration the user runs: the camera's picture, what to do, how far it has come, and
  // the buttons of its step.
  QWidget* calibrationPanel() const { return calibrationPanel_; }
  QWidget* cameraPreview() const { return preview_; }
  QLabel* calibrationInstruction() const { return calibrationInstruction_; }
  QLabel* calibrationStatus() const { return calibrationStatus_; }
  QProgressBar* calibrationProgress() const { return calibrationProgress_; }
  QAbstractButton* recalibrateButton() const { return recalibrateButton_; }
  QAbstractButton* cancelCalibrationButton() const { return cancelCalibration_; }
  QAbstractButton* tryAgainButton() const { return tryAgain_; }
  QAbstractButton* keepCalibrationButton() const { return keepCalibration_; }

 private:
  void refresh();
  QWidget* makeCalibrationPanel();
  void refreshCalibration();
  // Asks for the permission; the block follows the answer whenever it comes.
  void askPermission();
  void showPermission(NotificationPermission status);

  PostureMonitoringSettingsViewModel& model_;
  NotificationAccess notifications_;
  panes::SwitchRow* enable_ = nullptr;
  QComboBox* mode_ = nullptr;
  QLabel* description_ = nullptr;
  QLabel* unavailable_ = nullptr;  // why the switch shows off
  QLabel* framing_ = nullptr;      // what keeps the camera's picture from being scored
  QWidget* frequencyRow_ = nullptr;
  QWidget* recalibrateRow_ = nullptr;  // "Sit up straight, then choose Recalibrate"
  QList<QWidget*> dependents_;
  QAbstractButton* recalibrateButton_ = nullptr;
  QWidget* calibrationPanel_ = nullptr;
  QWidget* previewFrame_ = nullptr;  // holds the preview while measuring
  QWidget* preview_ = nullptr;
  QLabel* calibrationInstruction_ = nullptr;
  QLabel* calibrationStatus_ = nullptr;
  QProgressBar* calibrationProgress_ = nullptr;
  QAbstractButton* cancelCalibration_ = nullptr;
  QAbstractButton* tryAgain_ = nullptr;
  QAbstractButton* keepCalibration_ = nullptr;
  int shownStep_ = -1;  // the calibration step the panel was last laid out for

  QComboBox* frequency_ = nullptr;
  QWidget* permission_ = nullptr;
  QAbstractButton* permissionButton_ = nullptr;
  NotificationPermission permissionStatus_ = NotificationPermission::notDetermined;
};

}  // namespace norv::posture
