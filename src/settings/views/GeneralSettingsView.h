#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;

namespace norv::settings {

class GeneralSettingsViewModel;

// The "General" pane: background daemon, autostart entry, auto restart, reset and
// camera, then the about block.
class GeneralSettingsView : public QWidget {
  Q_OBJECT
 public:
  // `confirmReset` asks the user and runs its argument on "Reset".
  GeneralSettingsView(GeneralSettingsViewModel& model, const QString& version, std::function<void()> openSupportPage,
                      std::function<void(std::function<void()>)> confirmReset, QWidget* parent = nullptr);

  // "Allow" while the service is off; the status "Running" while it runs.
  QAbstractButton* backgroundButton() const { return background_; }
  QLabel* backgroundStatus() const { return backgroundStatus_; }
  QAbstractButton* launchAtLoginSwitch() const { return launch_; }
  QAbstractButton* autoRestartSwitch() const { return restart_; }
  QAbstractButton* resetButton() const { return reset_; }
  QComboBox* cameraPicker() const { return camera_; }

 private:
  void refresh();

  GeneralSettingsViewModel& model_;
  QAbstractButton* background_ = nullptr;
  QLabel* backgroundStatus_ = nullptr;
  QAbstractButton* launch_ = nullptr;
  QAbstractButton* restart_ = nullptr;
  QAbstractButton* reset_ = nullptr;
  QComboBox* camera_ = nullptr;
};

}  // namespace norv::settings
