/*
 * Declares the Posture Monitoring pane, which edits a PostureMonitoringSettingsViewModel and uses
 * the NotificationAccess callbacks to read the notification permission, request it or open the
 * system settings.
 */
#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;

namespace norv::screens {

class PostureMonitoringSettingsViewModel;
class SwitchRow;

// Whether the app may post notifications, as the permission block needs it.
enum class NotificationPermission { notDetermined, denied, authorized };
// Three callbacks so the pane can check the permission, ask for it, and send the user to the
// system settings.
struct NotificationAccess {
  std::function<NotificationPermission()> status;
  std::function<void()> request;
  std::function<void()> openSystemSettings;
};

// The "Posture Monitoring" pane.
class PostureMonitoringSettingsView : public QWidget {
  Q_OBJECT
 public:
  PostureMonitoringSettingsView(PostureMonitoringSettingsViewModel& model, NotificationAccess notifications,
                                QWidget* parent = nullptr);

  // These return the pane's child controls; each pointer stays null until the pane has built that
  // control.
  SwitchRow* enableRow() const { return enable_; }
  QComboBox* modePicker() const { return mode_; }
  QComboBox* frequencyPicker() const { return frequency_; }
  QWidget* frequencyRow() const { return frequencyRow_; }
  QWidget* permissionBlock() const { return permission_; }
  QAbstractButton* permissionButton() const { return permissionButton_; }

 private:
  // Brings every control and the visible rows in line with the model.
  void refresh();

  PostureMonitoringSettingsViewModel& model_;
  NotificationAccess notifications_;
  SwitchRow* enable_ = nullptr;
  QComboBox* mode_ = nullptr;
  QLabel* description_ = nullptr;
  QWidget* frequencyRow_ = nullptr;
  QComboBox* frequency_ = nullptr;
  QWidget* permission_ = nullptr;
  QAbstractButton* permissionButton_ = nullptr;
};

}  // namespace norv::screens
