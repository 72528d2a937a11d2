/*
 * Builds the posture pane and keeps it in step with its view model. Every widget is made once in
 * the constructor. After that, refresh and refreshCalibration set texts, visibility, enabled state
 * and focus from the model whenever it emits settingsChanged or calibrationChanged. refresh ends
 * by calling refreshCalibration, so a settings change also lays out the calibration panel again.
 * The notification block depends on an answer that may come later through
 * NotificationAccess::status; showPermission stores that answer and runs refresh again.
 */
#include "posture/views/PostureMonitoringSettingsView.h"

#include "panes/PaneLayout.h"
#include "panes/PaneWidgets.h"
#include "posture/PostureMonitoringSettingsViewModel.h"
#include "ui/CoreTexts.h"
#include "ui/DesignTokens.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/MessageViews.h"
#include "ui/effects/WidgetEffects.h"
#include "vision/views/CameraPreviewView.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>

namespace norv::posture {

PostureMonitoringSettingsView::PostureMonitoringSettingsView(PostureMonitoringSettingsViewModel& model,
                                                             NotificationAccess notifications, QWidget* parent)
    : QWidget(parent), model_(model), notifications_(std::move(notifications)) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(int(ui::Padding::xl));

  enable_ = new panes::SwitchRow(QStringLiteral("power-toggle"), tr("Watch posture"), QString());
  enable_->bind([this] { return model_.isEnabled(); }, [this](bool on) { model_.setIsEnabled(on); });
  // Why camera monitoring cannot run, when it cannot (no usable models, no camera).
  unavailable_ = panes::descriptionLabel(QString());
  panes::setTextColor(unavailable_, panes::warningTitleColor);
  // Monitoring runs but cannot score the picture (the shoulders out of it): what to change.
  framing_ = panes::descriptionLabel(QString());
  framing_->setObjectName(QStringLiteral("postureFramingNote"));
  panes::setTextColor(framing_, panes::warningTitleColor);

  auto* section = new QWidget;
  auto* rows = new QVBoxLayout(section);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(int(ui::Padding::m));
  mode_ = panes::popUp();
  // Each item carries the mode's integer value as its data, so the handler below maps the chosen
  // index back to a mode.
  for (auto m : core::kAllPostureMonitoringModes)
    mode_->addItem(PostureMonitoringSettingsViewModel::modeLabel(m), int(m));
  // activated fires only on a choice the user makes, so refresh selecting an item itself does not
  // write back to the model.
  connect(mode_, &QComboBox::activated, this,
          [this](int index) { model_.setMode(core::PostureMonitoringMode(mode_->itemData(index).toInt())); });
  auto* modeRow = panes::controlRow(QString(), tr("Mode"), mode_);
  rows->addWidget(modeRow);
  description_ = panes::descriptionLabel(QString());
  rows->addWidget(description_);
  frequency_ = panes::popUp();
  // The interval in seconds is stored as a qlonglong, and refresh looks the item up by that same
  // value.
  for (const auto& choice : kReminderChoices) frequency_->addItem(tr(choice.label), qlonglong(choice.seconds));
  connect(frequency_, &QComboBox::activated, this,
          [this](int index) { model_.setReminderIntervalInSeconds(frequency_->itemData(index).toLongLong()); });
  frequencyRow_ = panes::controlRow(QString(), tr("Reminder frequency"), frequency_);
  rows->addWidget(frequencyRow_);
  // The camera modes measure against the user's own upright pose.
  auto* recalibrate = new ui::SecondaryButton(tr("Recalibrate"), [this] { model_.recalibrate(); });
  recalibrate->setObjectName(QStringLiteral("recalibratePosture"));
  recalibrateButton_ = recalibrate;
  recalibrateRow_ = panes::controlRow(QString(), tr("Sit up straight, then choose Recalibrate"), recalibrate);
  rows->addWidget(recalibrateRow_);
  rows->addWidget(makeCalibrationPanel());
  // These four rows are enabled and disabled together by refresh according to isSwitchedOn. The
  // permission block is not among them.
  dependents_ = {modeRow, description_, frequencyRow_, recalibrateRow_};

  // Linux asks no permission for notifications: the block says so only when no notification
  // service answers, and looks again on request.
  permission_ = new QWidget;
  auto* block = new QVBoxLayout(permission_);
  block->setContentsMargins(0, 0, 0, 0);
  block->setSpacing(12);
  auto* title = panes::textLabel(tr("Posture alerts need notifications"), 13, QFont::Medium);
  panes::setTextColor(title, panes::warningTitleColor);
  block->addWidget(title);
  block->addWidget(panes::descriptionLabel(
      tr("Posture alerts are shown as notifications, and no notification service answers on this "
         "desktop. Start one (most desktops have one built in), then check again.")));
  permissionButton_ = new ui::SecondaryButton(tr("Check again"), [this] { askPermission(); });
  block->addWidget(permissionButton_, 0, Qt::AlignLeft);
  rows->addWidget(permission_);
  column->addWidget(panes::paneBox({enable_, unavailable_, framing_, section}));

  auto* tip = panes::descriptionLabel(tr("Posture is read best when the camera sees you from the side."));
  column->addWidget(new ui::InfoView(tr("Tip"), tip));
  column->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panes::paneScroll(content, this));
  connect(&model_, &PostureMonitoringSettingsViewModel::settingsChanged, this, &PostureMonitoringSettingsView::refresh);
  connect(&model_, &PostureMonitoringSettingsViewModel::calibrationChanged, this,
          &PostureMonitoringSettingsView::refreshCalibration);
  // Starting as notDetermined keeps the block hidden until an answer says denied. askPermission
  // then asks, and its answer may come at once or later.
  showPermission(NotificationPermission::notDetermined);
  refresh();
  askPermission();
}

void PostureMonitoringSettingsView::askPermission() {
  // Without a status function the status stays notDetermined, so the block is never shown.
  if (!notifications_.status) return;
  // The answer can arrive after the pane is destroyed. The QPointer is null by then, so a late
  // answer is dropped instead of reaching a deleted view.
  QPointer<PostureMonitoringSettingsView> self(this);
  notifications_.status([self](NotificationPermission status) {
    if (self) self->showPermission(status);
  });
}

void PostureMonitoringSettingsView::showPermission(NotificationPermission status) {
  permissionStatus_ = status;
  refresh();
}

void PostureMonitoringSettingsView::refresh() {
  enable_->setChecked(model_.isEnabled());
  unavailable_->setText(model_.unavailableNote());
  unavailable_->setVisible(!model_.unavailableNote().isEmpty());
  framing_->setText(model_.framingNote());
  framing_->setVisible(!model_.framingNote().isEmpty());
  panes::showItem(mode_, int(model_.mode()));
  description_->setText(ui::coreText(core::description(model_.mode())));
  frequencyRow_->setVisible(model_.showsFrequency());
  recalibrateRow_->setVisible(model_.showsRecalibrate());
  panes::showItem(frequency_, qlonglong(model_.reminderIntervalInSeconds()));
  // Switched off, its settings are kept, dimmed. Switched on without a camera they stay usable: the
  // note above asks for the reminder mode. The notice about notifications is about the desktop.
  for (QWidget* row : dependents_) row->setEnabled(model_.isSwitchedOn());
  // On this system "denied" means no notification service answered; before the answer, nothing.
  permission_->setVisible(model_.showsPermissionBlock() && permissionStatus_ == NotificationPermission::denied);
  // The panel's visibility also depends on showsRecalibrate, which can change with the settings,
  // so the calibration part is laid out again here too.
  refreshCalibration();
}

QWidget* PostureMonitoringSettingsView::makeCalibrationPanel() {
  // This fills the fields that refreshCalibration reads. It must therefore run before the first
  // refresh, as it does in the constructor.
  calibrationPanel_ = new QWidget;
  calibrationPanel_->setObjectName(QStringLiteral("postureCalibration"));
  calibrationPanel_->setAccessibleName(tr("Posture calibration"));
  auto* column = new QVBoxLayout(calibrationPanel_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(int(ui::Padding::m));
  // The camera's picture while measuring, so the user sees what the camera sees of them.
  previewFrame_ = new QWidget;
  auto* previewLayout = new QVBoxLayout(previewFrame_);
  previewLayout->setContentsMargins(0, 0, 0, 0);
  column->addWidget(previewFrame_, 0, Qt::AlignHCenter);
  calibrationInstruction_ = panes::textLabel(QString(), 13, QFont::Medium);
  calibrationInstruction_->setWordWrap(true);
  column->addWidget(calibrationInstruction_);
  calibrationStatus_ = panes::descriptionLabel(QString());
  calibrationStatus_->setObjectName(QStringLiteral("postureCalibrationStatus"));
  column->addWidget(calibrationStatus_);
  calibrationProgress_ = new QProgressBar;
  // The model reports progress as a percentage, so the bar runs from 0 to 100.
  calibrationProgress_->setRange(0, 100);
  calibrationProgress_->setTextVisible(false);
  calibrationProgress_->setFixedHeight(6);
  calibrationProgress_->setAccessibleName(tr("Calibration progress"));
  column->addWidget(calibrationProgress_);
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 0, 0, 0);
  tryAgain_ = new ui::SecondaryButton(tr("Try again"), [this] { model_.recalibrate(); });
  keepCalibration_ = new ui::SecondaryButton(tr("Keep this pose"), [this] { model_.keepCalibration(); });
  cancelCalibration_ = new ui::SecondaryButton(tr("Cancel"), [this] { model_.cancelCalibration(); });
  for (auto* button : {tryAgain_, keepCalibration_, cancelCalibration_}) buttons->addWidget(button);
  buttons->addStretch(1);
  column->addLayout(buttons);
  return calibrationPanel_;
}

void PostureMonitoringSettingsView::refreshCalibration() {
  using Step = PostureMonitoringSettingsViewModel::CalibrationStep;
  const Step step = model_.calibrationStep();
  const bool measuring = step == Step::measuring;
  // The panel shows only outside the idle step, and only in modes that offer recalibration.
  calibrationPanel_->setVisible(step != Step::idle && model_.showsRecalibrate());
  // Recalibrate cannot restart a measurement that is already running.
  recalibrateButton_->setEnabled(!measuring);
  calibrationInstruction_->setText(model_.calibrationInstruction());
  calibrationStatus_->setText(model_.calibrationStatus());
  calibrationProgress_->setVisible(measuring);
  if (calibrationProgress_->value() != model_.calibrationPercent())
    calibrationProgress_->setValue(model_.calibrationPercent());
  // The buttons per step are: measuring shows Cancel; questioned shows Try again and Keep this
  // pose; failed shows Cancel and Try again; any other step shows none.
  cancelCalibration_->setVisible(measuring || step == Step::failed);
  tryAgain_->setVisible(step == Step::questioned || step == Step::failed);
  keepCalibration_->setVisible(step == Step::questioned);
  // The preview lives only while measuring: each frame it shows is converted.
  if (measuring && !preview_ && model_.cameraFrames()) {
    auto* preview = new vision::CameraPreviewView(*model_.cameraFrames());
    preview->setFixedSize(320, 240);
    preview->setAccessibleName(tr("Camera preview"));
    preview_ = preview;
    auto* clipped = ui::roundedCorner(preview, 8);
    previewFrame_->layout()->addWidget(clipped);
  } else if (!measuring && preview_) {
    // The only item in the frame's layout is the rounded wrapper added above, which holds the
    // preview. Discarding the wrapper removes the preview with it.
    panes::discard(previewFrame_->layout()->itemAt(0)->widget());
    preview_ = nullptr;
  }
  previewFrame_->setVisible(preview_ != nullptr);
  // The keyboard follows the step: the button that answers it takes the focus.
  if (static_cast<int>(step) != shownStep_) {
    // On that first pass hadFocus is false, so laying the panel out for the first time never moves
    // the focus to Recalibrate.
    const bool hadFocus = shownStep_ >= 0 && calibrationPanel_->isAncestorOf(QApplication::focusWidget());
    shownStep_ = static_cast<int>(step);
    // When the step changes, the focus moves as follows. Measuring gives it to Cancel. Questioned
    // or failed gives it to Try again. Any other step gives it to Recalibrate, but only if the
    // focus was inside the panel, so that the focus does not vanish with the hidden buttons.
    // Otherwise the focus is left where it is.
    QWidget* next = measuring                                          ? cancelCalibration_
                    : step == Step::questioned || step == Step::failed ? tryAgain_
                    : hadFocus                                         ? recalibrateButton_
                                                                       : nullptr;
    if (next) next->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace norv::posture
