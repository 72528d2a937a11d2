/*
 * Builds the curfew pane: an on/off switch, hour and minute drop-downs for the start and end,
 * three reminder switches and a warning box, stacked in a scrolling column. Each control writes
 * through the view model as the user changes it. On every settingsChanged, refresh() reads all
 * values back into the controls and hides the postpone and cancel rows while the reminder is off.
 */
#include "curfew/views/CurfewSettingsView.h"

#include "panes/PaneLayout.h"
#include "panes/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/controls/AccessibleTraits.h"
#include "ui/controls/Form.h"
#include "ui/controls/MessageViews.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTime>

namespace norv::curfew {

using Field = CurfewSettingsViewModel::Field;
using Time = CurfewSettingsViewModel::Time;

namespace {

// An hour as the locale writes a time's hour ("6 PM" in en_US, "18" in de_DE, "٦ م" in ar_EG): its
// short time format without the minutes and seconds.
QString hourText(const QLocale& locale, int hour) {
  // Drops each minutes or seconds field together with the separators and spaces before it, but
  // only where no letter follows the field. For example "HH:mm" becomes "HH", and "h:mm AP"
  // becomes "h AP", so the hour keeps the locale's own digits and day-period marker.
  static const QRegularExpression minutes(QStringLiteral("[\\s:.,]*(mm?|ss?)(?![A-Za-z])"));
  const QString format = locale.timeFormat(QLocale::ShortFormat).remove(minutes).trimmed();
  return locale.toString(QTime(hour, 0), format);
}

// Two digits of the locale ("07", "٠٧").
QString minuteText(const QLocale& locale, int minute) {
  return locale.toString(QTime(0, minute), QStringLiteral("mm"));
}

}  // namespace

CurfewSettingsView::CurfewSettingsView(CurfewSettingsViewModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(int(ui::Padding::xl));

  enable_ = new panes::SwitchRow(QStringLiteral("moon-sleep"), tr("Shut down every evening"), QString());
  enable_->bind([this] { return model_.flag(Field::isEnabled); },
                [this](bool on) { model_.setFlag(Field::isEnabled, on); });
  column->addWidget(panes::paneBox({enable_}));

  auto* times = new QWidget;
  auto* timeRows = new QVBoxLayout(times);
  timeRows->setContentsMargins(0, 0, 0, 0);
  timeRows->setSpacing(int(ui::Padding::m));
  // Builds one labelled row holding an hour picker of 24 items and a minute picker of 60, and
  // records both in pickers_ under their Time parts so refresh() and timePicker() can reach them.
  auto timeRow = [&](const QString& label, const QString& spoken, Time hour, Time minute) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = panes::textLabel(label, 13);
    title->setFixedWidth(80);
    layout->addWidget(title);
    layout->addStretch(1);
    for (auto [part, count, name] :
         {std::tuple{hour, 24, tr("%1, hour", "a time picker's spoken name").arg(spoken)},
          std::tuple{minute, 60, tr("%1, minute", "a time picker's spoken name").arg(spoken)}}) {
      auto* box = panes::popUp();
      ui::nameDropDown(box, name);
      box->setFixedWidth(120);
      const QLocale locale;
      // Each item carries its numeric value as item data, which the activation handler stores and
      // panes::showItem is given in refresh(); the visible text is only the locale's rendering of
      // it.
      for (int i = 0; i < count; ++i)
        box->addItem(part == Time::startHour || part == Time::endHour ? hourText(locale, i) : minuteText(locale, i), i);
      // QComboBox::activated fires only on a user's choice, so the programmatic selection in
      // refresh() does not write back into the settings. The structured binding is captured by
      // copy (part = part) because C++17 lambdas cannot capture structured bindings directly.
      connect(box, &QComboBox::activated, this,
              [this, box, part = part](int index) { model_.setTime(part, box->itemData(index).toLongLong()); });
      pickers_[part] = box;
      layout->addWidget(box);
    }
    timeRows->addWidget(row);
  };
  timeRow(tr("Start"), tr("Curfew starts"), Time::startHour, Time::startMinute);
  timeRow(tr("End"), tr("Curfew ends"), Time::endHour, Time::endMinute);
  column->addWidget(new ui::FormSection(panes::textLabel(tr("Time"), 13, QFont::DemiBold), times));

  auto* reminders = new QWidget;
  auto* options = new QVBoxLayout(reminders);
  options->setContentsMargins(0, 0, 0, 0);
  options->setSpacing(int(ui::Padding::l));
  for (auto [field, title, text] :
       {std::tuple{Field::showReminder, tr("Remind me"),
                   tr("A reminder shows a minute before the computer shuts down.")},
        std::tuple{Field::allowPostpone, tr("Allow postponing"),
                   tr("The reminder can put the shutdown off by 10 minutes.")},
        std::tuple{Field::allowCancel, tr("Allow cancelling"), tr("The reminder can cancel the shutdown.")}}) {
    auto* row = new panes::SwitchRow(QString(), title, text);
    row->bind([this, field = field] { return model_.flag(field); },
              [this, field = field](bool on) { model_.setFlag(field, on); });
    options_[field] = row;
    options->addWidget(row);
  }
  column->addWidget(new ui::FormSection(panes::textLabel(tr("Reminder"), 13, QFont::DemiBold), reminders));

  auto* warningTitle = panes::textLabel(tr("Warning"), 13, QFont::Medium);
  panes::setTextColor(warningTitle, panes::warningTitleColor);
  auto* warningText = panes::descriptionLabel(
      tr("The computer shuts down during these hours. Save your work before then: the curfew is there to "
         "help you stop and rest."));
  auto* warning = new QWidget;
  auto* warningColumn = new QVBoxLayout(warning);
  warningColumn->setContentsMargins(0, 0, 0, 0);
  warningColumn->addWidget(warningTitle);
  warningColumn->addWidget(warningText);
  column->addWidget(new ui::WarningView(warning));
  column->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panes::paneScroll(content, this));
  connect(&model_, &CurfewSettingsViewModel::settingsChanged, this, &CurfewSettingsView::refresh);
  refresh();
}

// Runs once at construction and again on each settingsChanged, bringing every switch and picker
// back to the stored values whichever control or code path changed them.
void CurfewSettingsView::refresh() {
  enable_->setChecked(model_.flag(Field::isEnabled));
  for (auto& [part, box] : pickers_) panes::showItem(box, int(model_.time(part)));
  for (auto& [field, row] : options_) row->setChecked(model_.flag(field));
  const bool reminder = model_.flag(Field::showReminder);
  // Hiding the two rows keeps their stored values; they reappear unchanged when the reminder is
  // switched back on.
  options_[Field::allowPostpone]->setVisible(reminder);
  options_[Field::allowCancel]->setVisible(reminder);
}

}  // namespace norv::curfew
