/*
 * Builds the General pane as a scrolled column: background service, login start, restart on quit,
 * reset and camera rows, then an about row with the version and support. Each user action calls
 * the view model. refresh alone writes widget state from the model, and it runs on every changed
 * signal. The reset and support actions are injected as functions, so the view opens no dialog or
 * page itself.
 */
#include "settings/views/GeneralSettingsView.h"

#include <QCoreApplication>

#include "panes/PaneLayout.h"
#include "panes/PaneWidgets.h"
#include "settings/GeneralSettingsViewModel.h"
#include "ui/DesignTokens.h"
#include "ui/SystemColors.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>

namespace norv::settings {
namespace {

// Stacks a control row with an empty first argument over its description. The description is also
// set as the control's accessible description for screen readers.
QWidget* settingRow(const QString& label, QWidget* control, const QString& description) {
  auto* row = new QWidget;
  auto* column = new QVBoxLayout(row);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(int(ui::Padding::s));
  column->addWidget(panes::controlRow(QString(), label, control));
  column->addWidget(panes::descriptionLabel(description));
  control->setAccessibleDescription(description);
  return row;
}

}  // namespace

GeneralSettingsView::GeneralSettingsView(GeneralSettingsViewModel& model, const QString& version,
                                         std::function<void()> openSupportPage,
                                         std::function<void(std::function<void()>)> confirmReset, QWidget* parent)
    : QWidget(parent), model_(model) {
  auto* rows = new QWidget;
  auto* stack = new QVBoxLayout(rows);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(int(ui::Padding::l));

  // While the service runs the row says so in words that read; the button only asks.
  background_ = new ui::SecondaryButton(QCoreApplication::translate("norv::settings::GeneralSettingsView", "Allow"),
                                        [this] { model_.installDaemon(); });
  background_->setAccessibleName(
      QCoreApplication::translate("norv::settings::GeneralSettingsView", "Allow Norv to run in the background"));
  backgroundStatus_ = panes::textLabel(QCoreApplication::translate("norv::settings::GeneralSettingsView", "● Running"),
                                       13, QFont::Medium);
  backgroundStatus_->setObjectName(QStringLiteral("background-status"));
  panes::setTextColor(backgroundStatus_, [] { return ui::successTextColor(); });
  auto* backgroundControl = new QWidget;
  auto* backgroundLine = new QHBoxLayout(backgroundControl);
  backgroundLine->setContentsMargins(0, 0, 0, 0);
  backgroundLine->addWidget(backgroundStatus_);
  backgroundLine->addWidget(background_);
  stack->addWidget(settingRow(
      QCoreApplication::translate("norv::settings::GeneralSettingsView", "Run in the background"), backgroundControl,
      QCoreApplication::translate("norv::settings::GeneralSettingsView",
                                  "Norv runs in the background to block distractions and keep the curfew, "
                                  "even when the app is closed.")));
  stack->addWidget(panes::divider());

  launch_ = new ui::Switch;
  launch_->setCursor(Qt::PointingHandCursor);
  // The clicked signal fires only on user action, so the model toggles only when the user flips
  // the switch.
  connect(launch_, &QAbstractButton::clicked, this, [this](bool on) { model_.toggleLaunchAtLogin(on); });
  stack->addWidget(
      settingRow(QCoreApplication::translate("norv::settings::GeneralSettingsView", "Start at login"), launch_,
                 QCoreApplication::translate("norv::settings::GeneralSettingsView", "Norv starts when you log in.")));
  stack->addWidget(panes::divider());

  restart_ = new ui::Switch;
  connect(restart_, &QAbstractButton::clicked, this, [this](bool on) { model_.toggleAutoRestart(on); });
  stack->addWidget(
      settingRow(QCoreApplication::translate("norv::settings::GeneralSettingsView", "Restart when quit"), restart_,
                 QCoreApplication::translate(
                     "norv::settings::GeneralSettingsView",
                     "Norv starts again when it is quit or ended. This can't be changed while a deep work session "
                     "runs. Norv must run in the background for this.")));
  stack->addWidget(panes::divider());

  // An action like the others on the pane, in the colour of what it destroys.
  reset_ = new ui::SecondaryButton(
      QCoreApplication::translate("norv::settings::GeneralSettingsView", "Reset settings"),
      [this, confirm = std::move(confirmReset)] {
        // The reset runs only when a confirm function was given and it calls back. Without one,
        // the button does nothing.
        if (confirm) confirm([this] { model_.resetSettings(); });
      },
      ui::SecondaryButtonStyle::Role::destructive);
  stack->addWidget(
      settingRow(QCoreApplication::translate("norv::settings::GeneralSettingsView", "Reset all settings"), reset_,
                 QCoreApplication::translate("norv::settings::GeneralSettingsView", "This can’t be undone.")));
  stack->addWidget(panes::divider());

  camera_ = panes::popUp();
  connect(camera_, &QComboBox::activated, this,
          [this](int index) { model_.selectCamera(camera_->itemData(index).toString().toStdString()); });
  stack->addWidget(
      settingRow(QCoreApplication::translate("norv::settings::GeneralSettingsView", "Camera"), camera_,
                 QCoreApplication::translate("norv::settings::GeneralSettingsView",
                                             "The camera used during breaks and for posture monitoring.")));

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  column->addWidget(new ui::FormSection(nullptr, rows));

  auto* about = new QWidget;
  auto* aboutRow = new QHBoxLayout(about);
  aboutRow->setContentsMargins(0, int(ui::Padding::m), 0, 0);
  aboutRow->setSpacing(int(ui::Padding::l));
  auto* icon = new QLabel;
  // Without the named image the label stays empty but keeps its 80 px size, so the row's layout
  // does not shift.
  if (auto image = ui::namedImage(QStringLiteral("ApplicationIcon"), QSize(80, 80))) icon->setPixmap(*image);
  icon->setFixedSize(80, 80);
  aboutRow->addWidget(icon);
  auto* names = new QVBoxLayout;
  names->setSpacing(int(ui::Padding::xs));
  names->addStretch(1);
  names->addWidget(panes::textLabel(QStringLiteral("Norv"), 24, QFont::DemiBold));
  names->addWidget(panes::descriptionLabel(
      QCoreApplication::translate("norv::settings::GeneralSettingsView", "Version %1").arg(version)));
  names->addStretch(1);
  aboutRow->addLayout(names);
  aboutRow->addStretch(1);
  auto* support = new ui::SecondaryButton(QCoreApplication::translate("norv::settings::GeneralSettingsView", "Support"),
                                          [open = std::move(openSupportPage)] {
                                            // An empty function makes the button do nothing.
                                            if (open) open();
                                          });
  aboutRow->addWidget(support, 0, Qt::AlignVCenter);
  column->addWidget(about);
  column->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panes::paneScroll(content, this));
  // Connected before selectDefaultCameraIfNeeded, because a default it writes comes back through
  // changed.
  connect(&model_, &GeneralSettingsViewModel::changed, this, &GeneralSettingsView::refresh);
  // Picks a camera before the first fill, so the picker opens on a connected device.
  model_.selectDefaultCameraIfNeeded();
  refresh();
}

void GeneralSettingsView::refresh() {
  const bool running = model_.isDaemonEnabled();
  // Exactly one of the "Allow" button and the running label shows at a time.
  background_->setVisible(!running);
  background_->setEnabled(!running);
  backgroundStatus_->setVisible(running);
  {
    // Blocked so writing the stored value raises no signal from the switch.
    const QSignalBlocker quiet(launch_);
    launch_->setChecked(model_.launchAtLogin());
  }
  {
    const QSignalBlocker quiet(restart_);
    restart_->setChecked(model_.autoRestartOnQuit());
  }
  // Disabled during a deep work session, matching the model's guard.
  restart_->setEnabled(model_.canChangeAutoRestart());
  restart_->setCursor(model_.canChangeAutoRestart() ? Qt::PointingHandCursor : Qt::ArrowCursor);
  reset_->setEnabled(model_.canReset());
  reset_->setCursor(model_.canReset() ? Qt::PointingHandCursor : Qt::ArrowCursor);

  // Blocked for the rest of refresh, so clearing and refilling the list raises no signals from the
  // picker.
  const QSignalBlocker quiet(camera_);
  camera_->clear();
  const auto devices = model_.cameraDevices();
  for (const auto& device : devices) camera_->addItem(device.name, QString::fromStdString(device.id));
  // Without a camera the picker says so instead of standing empty; the stored choice stays.
  if (devices.empty())
    camera_->addItem(QCoreApplication::translate("norv::settings::GeneralSettingsView", "No camera found"));
  camera_->setEnabled(!devices.empty());
  camera_->setCursor(devices.empty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  // findData gives −1 when the stored id is not listed, which leaves the picker with no current
  // item. With no devices, index 0 is the placeholder.
  camera_->setCurrentIndex(devices.empty() ? 0 : camera_->findData(QString::fromStdString(model_.selectedCameraId())));
}

}  // namespace norv::settings
