/*
 * Builds the General settings pane: rows for running in the background, launch at login, automatic
 * restart, reset and camera choice, then an about row with the icon, version and a support button,
 * all inside the pane's scroll area. Each control passes the user's action straight to
 * GeneralSettingsViewModel. refresh redraws every control from the model whenever it emits
 * changed, with the switches' and picker's signals blocked so the model's values never come back
 * as user edits.
 */
#include "screens/general/GeneralSettingsView.h"

#include "screens/common/PaneWidgets.h"
#include "screens/general/GeneralSettingsViewModel.h"
#include "screens/settings/PaneLayout.h"
#include "ui/AppKitControls.h"
#include "ui/Buttons.h"
#include "ui/DesignTokens.h"
#include "ui/Form.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>

namespace norv::screens {
namespace {

// Stacks the label-and-control row over its grey description with no outer margins, so the pane's
// column alone sets the spacing between settings.
QWidget* settingRow(const QString& label, QWidget* control, const QString& description) {
  auto* row = new QWidget;
  auto* column = new QVBoxLayout(row);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(int(ui::Padding::s));
  column->addWidget(controlRow(QString(), label, control));
  column->addWidget(descriptionLabel(description));
  return row;
}

}  // namespace

GeneralSettingsView::GeneralSettingsView(GeneralSettingsViewModel& model, QString version,
                                         std::function<void()> openSupportPage,
                                         std::function<void(std::function<void()>)> confirmReset, QWidget* parent)
    : QWidget(parent), model_(model) {
  auto* rows = new QWidget;
  auto* stack = new QVBoxLayout(rows);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(int(ui::Padding::l));

  // Starts with empty text; refresh supplies the label and disables the button once the daemon
  // runs, so a click can only install while it is not running.
  background_ = new ui::SecondaryButton(QString(), [this] { model_.installDaemon(); });
  stack->addWidget(settingRow(QStringLiteral("Allow Norv to run in background"), background_,
                              QStringLiteral("If enabled, Norv will run in the background to enforce distractions "
                                             "blocking and curfews, even when the application is closed.")));
  stack->addWidget(divider());

  launch_ = new ui::Switch;
  launch_->setCursor(Qt::PointingHandCursor);
  // clicked fires only for the user's clicks, not for setChecked, so refresh writing the stored
  // value never toggles the model again.
  connect(launch_, &QAbstractButton::clicked, this, [this](bool on) { model_.toggleLaunchAtLogin(on); });
  stack->addWidget(
      settingRow(QStringLiteral("Start Norv at login"), launch_,
                 QStringLiteral("If enabled, Norv will automatically start when you log in to your computer.")));
  stack->addWidget(divider());

  restart_ = new ui::Switch;
  // This switch gets its cursor in refresh, because refresh also disables it while the model says
  // auto restart can't be changed.
  connect(restart_, &QAbstractButton::clicked, this, [this](bool on) { model_.toggleAutoRestart(on); });
  stack->addWidget(settingRow(
      QStringLiteral("Automatically restart if quit"), restart_,
      QStringLiteral("If enabled, Norv will automatically restart if it is quit or force-quit. This option can't be "
                     "changed when a deep work session is active. Norv must be running in background for this to "
                     "apply.")));
  stack->addWidget(divider());

  // An action like the others on the pane, in the colour of what it destroys.
  reset_ = new ui::SecondaryButton(
      QStringLiteral("Reset Settings"),
      [this, confirm = std::move(confirmReset)] {
        // The reset runs only if the confirmation callback calls it back; with no callback the
        // button does nothing.
        if (confirm) confirm([this] { model_.resetSettings(); });
      },
      ui::SecondaryButtonStyle::Role::destructive);
  stack->addWidget(
      settingRow(QStringLiteral("Reset Settings"), reset_, QStringLiteral("This action is not reversible.")));
  stack->addWidget(divider());

  camera_ = popUp();
  // activated fires only on the user's choice; the item data is the device id that refresh stored,
  // turned back into a std::string for the model.
  connect(camera_, &QComboBox::activated, this,
          [this](int index) { model_.selectCamera(camera_->itemData(index).toString().toStdString()); });
  stack->addWidget(settingRow(QStringLiteral("Camera"), camera_,
                              QStringLiteral("Select the camera that will be used during breaks and for posture "
                                             "monitoring.")));

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  column->addWidget(new ui::FormSection(textLabel(QStringLiteral("General Settings"), 13, QFont::DemiBold), rows));

  auto* about = new QWidget;
  auto* aboutRow = new QHBoxLayout(about);
  aboutRow->setContentsMargins(0, int(ui::Padding::m), 0, 0);
  aboutRow->setSpacing(int(ui::Padding::l));
  auto* icon = new QLabel;
  if (auto image = ui::namedImage(QStringLiteral("ApplicationIcon"), QSize(80, 80))) icon->setPixmap(*image);
  icon->setFixedSize(80, 80);
  aboutRow->addWidget(icon);
  auto* names = new QVBoxLayout;
  names->setSpacing(int(ui::Padding::xs));
  names->addStretch(1);
  names->addWidget(textLabel(QStringLiteral("Norv"), 24, QFont::DemiBold));
  names->addWidget(descriptionLabel(QStringLiteral("Version ") + version));
  names->addStretch(1);
  aboutRow->addLayout(names);
  aboutRow->addStretch(1);
  auto* support = new ui::SecondaryButton(QStringLiteral("Support"), [open = std::move(openSupportPage)] {
    if (open) open();
  });
  aboutRow->addWidget(support, 0, Qt::AlignVCenter);
  column->addWidget(about);
  column->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(paneScroll(content, this));
  connect(&model_, &GeneralSettingsViewModel::changed, this, &GeneralSettingsView::refresh);
  // Settles the camera choice before the first refresh, so the picker opens on a connected or
  // default device.
  model_.selectDefaultCameraIfNeeded();
  refresh();
}

void GeneralSettingsView::refresh() {
  const bool running = model_.isDaemonEnabled();
  // While the daemon runs, the button becomes a disabled status line instead of an action.
  background_->setText(running ? QStringLiteral("\u25CF Norv is running in background")
                               : QStringLiteral("Allow Norv to run in background"));
  background_->setEnabled(!running);
  background_->setCursor(running ? Qt::ArrowCursor : Qt::PointingHandCursor);
  {
    // The blocker lives only for this block, so the model's value is shown without signalling a
    // change.
    const QSignalBlocker quiet(launch_);
    launch_->setChecked(model_.launchAtLogin());
  }
  {
    const QSignalBlocker quiet(restart_);
    restart_->setChecked(model_.autoRestartOnQuit());
  }
  // canChangeAutoRestart is asked for both the enabled state and the cursor, so they always agree.
  restart_->setEnabled(model_.canChangeAutoRestart());
  restart_->setCursor(model_.canChangeAutoRestart() ? Qt::PointingHandCursor : Qt::ArrowCursor);
  reset_->setEnabled(model_.canReset());
  reset_->setCursor(model_.canReset() ? Qt::PointingHandCursor : Qt::ArrowCursor);

  // Held to the end of refresh, so clearing and refilling the list emits nothing while the items
  // are rebuilt.
  const QSignalBlocker quiet(camera_);
  camera_->clear();
  const auto devices = model_.cameraDevices();
  for (const auto& device : devices) camera_->addItem(device.name, QString::fromStdString(device.id));
  // Without a camera the picker says so instead of standing empty; the stored choice stays.
  if (devices.empty()) camera_->addItem(QStringLiteral("No camera found"));
  camera_->setEnabled(!devices.empty());
  camera_->setCursor(devices.empty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  // findData gives -1 when the stored id is not among the listed devices, which leaves the picker
  // with no current item.
  camera_->setCurrentIndex(devices.empty() ? 0 : camera_->findData(QString::fromStdString(model_.selectedCameraId())));
}

}  // namespace norv::screens
