/*
 * Builds the breaks pane: the first box holds the on/off switch and the rows that depend on it
 * (duration, interval, mode with its description, and the image selector); the second box holds
 * the "wait while busy" switches and their notes. Each user action goes to a model setter. The
 * model's settingsChanged signal calls refresh, which rewrites every control from the model; the
 * constructor also calls refresh once to show the initial state. Each picker stores the enum value
 * as item data, so both the handlers and panes::showItem work with values rather than positions.
 */
#include "breaks/views/BreaksSettingsView.h"

#include "breaks/BreaksSettingsViewModel.h"
#include "breaks/views/BreakImageSelector.h"
#include "panes/PaneLayout.h"
#include "panes/PaneWidgets.h"
#include "ui/CoreTexts.h"
#include "ui/DesignTokens.h"
#include "ui/controls/Buttons.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace norv::breaks {
BreaksSettingsView::BreaksSettingsView(BreaksSettingsViewModel& model, BreakImageThumbnails& thumbnails,
                                       ImagePicker pickImage, QWidget* parent)
    : QWidget(parent), model_(model), thumbnails_(thumbnails), pickImage_(std::move(pickImage)) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(int(ui::Padding::xl));

  enable_ = new panes::SwitchRow(QStringLiteral("power-toggle"), tr("Take breaks"), QString());
  connect(enable_, &panes::SwitchRow::toggled, this, [this] {
    model_.toggleBreaks();
    // The switch is set back to the model's value after the toggle, so it always shows what the
    // model holds.
    enable_->setChecked(model_.isEnabled());
  });

  duration_ = panes::popUp();
  // QComboBox::activated fires only on user choices, so refresh selecting an item programmatically
  // never calls back into the model.
  for (auto d : core::kAllBreakDurations) duration_->addItem(ui::minutesText(core::rawValue(d)), int(d));
  connect(duration_, &QComboBox::activated, this,
          [this](int index) { model_.setBreakDuration(core::BreakDuration(duration_->itemData(index).toInt())); });
  QWidget* durationRow = panes::controlRow(QStringLiteral("stopwatch"), tr("Break duration"), duration_);

  interval_ = panes::popUp();
  for (auto i : core::kAllIntervalsBetweenBreaks) interval_->addItem(ui::hoursText(core::rawValue(i)), int(i));
  connect(interval_, &QComboBox::activated, this, [this](int index) {
    model_.setIntervalBetweenBreaks(core::IntervalBetweenBreaks(interval_->itemData(index).toInt()));
  });
  QWidget* intervalRow = panes::controlRow(QStringLiteral("clock-history"), tr("Time between breaks"), interval_);

  mode_ = panes::popUp();
  for (auto m : core::kAllBreakModes) mode_->addItem(ui::coreText(core::title(m)), int(m));
  connect(mode_, &QComboBox::activated, this,
          [this](int index) { model_.setMode(core::BreakMode(mode_->itemData(index).toInt())); });
  auto* modeBlock = new QWidget;
  auto* modeColumn = new QVBoxLayout(modeBlock);
  modeColumn->setContentsMargins(0, 0, 0, 0);
  modeColumn->setSpacing(int(ui::Padding::s));
  modeColumn->addWidget(panes::controlRow(QStringLiteral("clock-history"), tr("Mode"), mode_));
  description_ = panes::descriptionLabel(QString());
  description_->setContentsMargins(26, 0, 0, 0);  // under the title, past the symbol
  modeColumn->addWidget(description_);

  imageRow_ = new BreakImageSelector(thumbnails_);
  connect(imageRow_, &BreakImageSelector::selectRequested, this, [this] {
    // Without a picker nothing happens; a picker that returns no path, such as a cancelled dialog,
    // leaves the image unchanged.
    if (!pickImage_) return;
    if (auto path = pickImage_()) model_.setCustomImagePath(*path);
  });
  connect(imageRow_, &BreakImageSelector::removeRequested, this, [this] { model_.setCustomImagePath(std::nullopt); });
  column->addWidget(panes::paneBox({enable_, durationRow, intervalRow, modeBlock, imageRow_}));
  // The enable switch is left out, so it stays usable to turn breaks back on while the rows below
  // it are dimmed.
  dependents_ = {durationRow, intervalRow, modeBlock, imageRow_};

  using Cause = BreaksSettingsViewModel::WaitCause;
  // refresh reads waitRows_[i] as WaitCause(i), so the rows in this table must stay in the order
  // of the WaitCause values.
  const struct {
    Cause cause;
    const char* symbol;
    QString title;
    QString description;
  } waits[] = {
      {Cause::doNotDisturb, "moon-sleep", tr("Wait while Do Not Disturb is on"), QString()},
      {Cause::fullScreen, "view-fullscreen", tr("Wait while a window is full screen"),
       tr("A presentation, a film or a game.")},
      {Cause::call, "camera-video", tr("Wait during calls"),
       tr("While another app uses the camera or the microphone.")},
  };
  QList<QWidget*> waitBox;
  for (const auto& wait : waits) {
    auto* row = new panes::SwitchRow(QString::fromLatin1(wait.symbol), wait.title, wait.description);
    row->bind([this, cause = wait.cause] { return model_.waitsDuring(cause); },
              [this, cause = wait.cause](bool on) { model_.setWaitsDuring(cause, on); });
    waitRows_ << row;
    waitBox << row;
    // The films note is inserted only after the full-screen row, directly below it.
    if (wait.cause != Cause::fullScreen) continue;
    // Where nothing tells a film or slides, the switch says so rather than promise.
    filmsUntold_ = panes::descriptionLabel(
        tr("This desktop does not tell Norv when a film or slides play, so breaks come as usual then."));
    filmsUntold_->setContentsMargins(26, 0, 0, 0);  // under the title, past the symbol
    filmsUntold_->hide();
    waitBox << filmsUntold_;
  }
  // The schedule's longest wait (IBreakScheduler::kLongestWait) in words.
  auto* waitNote = panes::descriptionLabel(
      tr("A break that falls due then comes once it is over, after a short notice, and never more than half "
         "an hour late."));
  waitBox << waitNote;
  column->addWidget(panes::paneBox(waitBox, tr("While you are busy")));
  // The notes join the dependents, so they dim together with their switches.
  dependents_ << waitBox;
  column->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panes::paneScroll(content, this));
  connect(&model_, &BreaksSettingsViewModel::settingsChanged, this, &BreaksSettingsView::refresh);
  // Fills every control once before any change signal arrives.
  refresh();
}

void BreaksSettingsView::refresh() {
  enable_->setChecked(model_.isEnabled());
  panes::showItem(duration_, int(model_.breakDuration()));
  panes::showItem(interval_, int(model_.intervalBetweenBreaks()));
  panes::showItem(mode_, int(model_.mode()));
  description_->setText(ui::coreText(core::description(model_.mode())));
  imageRow_->setVisible(model_.showsImageRow());
  // The path is passed only while the row is visible, so a hidden row never loads a thumbnail.
  if (model_.showsImageRow()) imageRow_->showPath(model_.customImagePath());
  for (int i = 0; i < waitRows_.size(); ++i)
    waitRows_[i]->setChecked(model_.waitsDuring(BreaksSettingsViewModel::WaitCause(i)));
  // With breaks off, their settings are kept, dimmed.
  for (QWidget* row : dependents_) row->setEnabled(model_.isEnabled());
  const bool untold = model_.filmsTold() == false;
  filmsUntold_->setVisible(untold);
  // This must come after the dependents loop, which would otherwise re-enable the full-screen row.
  if (untold) waitRows_[int(BreaksSettingsViewModel::WaitCause::fullScreen)]->setEnabled(false);
}

}  // namespace norv::breaks
