/*
 * Builds the session form's Session, Schedule, Break and Posture sections, plus sectionColumn,
 * formSection and switchWithRest, which the blocking sections use too. Every section runs the same
 * loop: a widget's user signal calls the model, either edit or a setter, and a refresh registered
 * with follow reads model.state() and pushes it back into the widgets, once at build time and
 * after every changed signal. Refreshes compare before setting, or block signals, so showing a
 * value is not read back as a user edit. Optional parts sit in a `rest` widget that switchWithRest
 * hides while its switch is off.
 */
#include "sessions/views/SessionFormSections.h"

#include "breaks/views/BreakImageSelector.h"
#include "panes/PaneWidgets.h"
#include "panes/ScreenPorts.h"
#include "posture/PostureMonitoringSettingsViewModel.h"
#include "sessions/SessionFormModel.h"
#include "sessions/SessionFormats.h"
#include "sessions/views/ClockFace.h"
#include "ui/CoreTexts.h"
#include "ui/DesignTokens.h"
#include "ui/controls/AccessibleTraits.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Form.h"
#include "ui/controls/MessageViews.h"
#include "ui/controls/SegmentedChoice.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace norv::sessions {
namespace {

// Runs `refresh` now and after every change of the model, while `view` lives.
template <typename Refresh>
void follow(SessionFormModel& model, QWidget* view, Refresh refresh) {
  refresh();
  // `view` is the connection's context, so the refresh stops once the view is destroyed even if
  // the model lives on.
  QObject::connect(&model, &SessionFormModel::changed, view, refresh);
}

// A value outside the list comes in as -1, which leaves no item selected. The user handlers listen
// to activated, which a programmatic setCurrentIndex does not emit, so a refresh never reads as a
// pick.
void showIndex(QComboBox* box, int index) {
  if (box->currentIndex() != index) box->setCurrentIndex(index);
}

QComboBox* pickerOf(const QStringList& items, const char* name) {
  auto* box = new QComboBox;
  box->addItems(items);
  box->setObjectName(QString::fromLatin1(name));
  // The box widens to fit its longest item.
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

// A weekday: a 40 px disc with its short name, filled with the accent when chosen.
class DayButton : public QAbstractButton {
 public:
  // The button is checkable, so a click toggles it locally, but the refresh then sets it from the
  // model's scheduledDays, so the model's value is what stays shown.
  DayButton(const Weekday& day, QWidget* parent = nullptr) : QAbstractButton(parent) {
    setText(day.shortName);
    panes::setPlainToolTip(this, day.fullName);
    setAccessibleName(day.fullName);
    setCheckable(true);
    setFixedSize(40, 40);
    ui::pointingHandOnHover(this);
    setObjectName(QStringLiteral("day-%1").arg(day.number));
  }
  // Ringed in the error colour while a save is refused for want of a day.
  void setMarked(bool marked) {
    if (marked == marked_) return;
    marked_ = marked;
    setProperty("marked", marked);  // for tests and style sheets
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Unchecked days get the muted colour at 15 % opacity; checked days get full primary, with
    // text in a colour readableOn picks for that fill.
    QColor fill = isChecked() ? ui::primaryColor() : ui::mutedForegroundColor();
    if (!isChecked()) fill.setAlphaF(0.15);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // The same inner ring, inset 1.5 px, serves both focus and the error mark; when both apply,
    // the mark's red wins.
    if (hasFocus() || marked_) {
      p.setPen(QPen(marked_ ? panes::systemRed() : ui::foregroundColor(), 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
    p.setFont(ui::systemFont(ui::FontSize::small, QFont::DemiBold));
    p.setPen(isChecked() ? ui::readableOn(ui::primaryColor()) : ui::foregroundColor());
    p.drawText(rect(), Qt::AlignCenter, text());
  }

 private:
  bool marked_ = false;
};

// `start` picks which of the schedule's two times this column reads and writes, so one function
// builds both columns. The clock face and the time field both write through `write` and are both
// refreshed from the model.
QWidget* timeColumn(SessionFormModel& model, const QString& caption, bool start) {
  auto* box = new QWidget;
  auto* stack = sectionColumn(box, int(ui::Padding::xxs) + 4);
  stack->addWidget(panes::textLabel(caption, 14, QFont::Medium), 0, Qt::AlignHCenter);
  auto* face = new ClockFace;
  face->setObjectName(start ? QStringLiteral("start-clock") : QStringLiteral("end-clock"));
  face->setAccessibleName(start ? QCoreApplication::translate("norv::sessions::SessionFormSections", "Start time")
                                : QCoreApplication::translate("norv::sessions::SessionFormSections", "End time"));
  auto* field = new QTimeEdit;
  field->setObjectName(start ? QStringLiteral("start-time") : QStringLiteral("end-time"));
  field->setDisplayFormat(shortTimeFormat());
  field->setAccessibleName(caption);
  stack->addWidget(face, 0, Qt::AlignHCenter);
  stack->addWidget(field, 0, Qt::AlignHCenter);
  // Captures `start` by value and the model by reference; one lambda serves both input widgets.
  const auto write = [&model, start](int hour, int minute) {
    start ? model.setStartTime(hour, minute) : model.setEndTime(hour, minute);
  };
  QObject::connect(face, &ClockFace::timePicked, &model, write);
  // Refreshes below are silent, so every change the field reports is the user's.
  QObject::connect(field, &QTimeEdit::timeChanged, &model, [write](QTime time) { write(time.hour(), time.minute()); });
  follow(model, box, [&model, face, field, start] {
    const auto& s = model.state().scheduleSettings;
    const int hour = int(start ? s.startHour : s.endHour), minute = int(start ? s.startMinute : s.endMinute);
    face->setTime(hour, minute);
    // An unchanged time is not set again, and a changed one is set with the field's signals
    // blocked.
    if (field->time() != QTime(hour, minute)) {
      const QSignalBlocker quiet(field);  // showing the value is no edit
      field->setTime(QTime(hour, minute));
    }
  });
  return box;
}

}  // namespace

// Zero margins so nested columns line up with their parent; the new layout is installed on
// `owner`.
QVBoxLayout* sectionColumn(QWidget* owner, int spacing) {
  auto* stack = new QVBoxLayout(owner);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(spacing);
  return stack;
}

QWidget* formSection(const QString& header, QWidget* content) {
  return new ui::FormSection(panes::textLabel(header, 13, QFont::DemiBold), content);
}

// `read` and `write` are plain function pointers, so callers pass captureless lambdas and the
// model enters as an argument. `rest` may be null, in which case only the switch is shown.
QWidget* switchWithRest(SessionFormModel& model, const QString& title, const QString& description,
                        const char* objectName, bool (*read)(const SessionFormModel&),
                        void (*write)(SessionFormModel&, bool), QWidget* rest) {
  auto* content = new QWidget;
  auto* stack = sectionColumn(content, int(ui::Padding::l));
  auto* toggle = new panes::SwitchRow({}, title, description);
  toggle->setObjectName(QString::fromLatin1(objectName));
  // The writer only changes the model; the switch's shown state and the body's visibility both
  // come from the refresh below.
  toggle->bind([&model, read] { return read(model); }, [&model, write](bool on) { write(model, on); });
  stack->addWidget(toggle);
  if (rest) stack->addWidget(rest);
  follow(model, content, [&model, read, toggle, rest] {
    toggle->setChecked(read(model));
    if (rest) rest->setVisible(read(model));
  });
  return content;
}

QWidget* basicSection(SessionFormModel& model) {
  auto* content = new QWidget;
  auto* stack = sectionColumn(content, int(ui::Padding::l));
  auto* name =
      new ui::FormField(QCoreApplication::translate("norv::sessions::SessionFormSections", "Name"),
                        ui::ValueBinding<QString>::of(
                            &model, [&model] { return std::optional(QString::fromStdString(model.state().name)); },
                            [&model](const std::optional<QString>& text) {
                              const auto value = text.value_or(QString()).toStdString();
                              // The edit is skipped when the text equals the stored name, so an
                              // unchanged value makes no model change.
                              if (value != model.state().name) model.edit([&](SessionFormState& s) { s.name = value; });
                            },
                            &SessionFormModel::changed));
  name->setObjectName(QStringLiteral("session-name"));
  stack->addWidget(name);
  // The field shows the form's error only when that error names the name field, and is set only
  // when the shown error differs.
  follow(model, name, [&model, name] {
    const auto& error = model.state().error;
    const bool atFault = error && error->field == SessionFormField::name;
    const auto shown = atFault ? std::optional(error->message) : std::nullopt;
    if (name->error() != shown) name->setError(shown);
  });

  auto* duration = new QWidget;
  auto* durationStack = sectionColumn(duration, int(ui::Padding::s));
  durationStack->addWidget(
      panes::textLabel(QCoreApplication::translate("norv::sessions::SessionFormSections", "Duration"), 13));
  QStringList hours, minutes;
  // The caption names the unit: the items are bare numbers, in the locale's digits.
  const QLocale locale;
  // 0 to 12 hours and 0 to 59 minutes, so an item's index equals its number; the activated
  // handlers and showIndex both depend on that.
  for (int h = 0; h <= 12; ++h) hours << locale.toString(h);
  for (int m = 0; m <= 59; ++m) minutes << locale.toString(m);
  auto* hoursBox = pickerOf(hours, "duration-hours");
  auto* minutesBox = pickerOf(minutes, "duration-minutes");
  auto* pickers = new QHBoxLayout;
  pickers->setSpacing(int(ui::Padding::l));
  QLabel* captions[2] = {};
  int next = 0;
  const struct {
    QString unit;
    QString name;
    QComboBox* box;
  } units[] = {{QCoreApplication::translate("norv::sessions::SessionFormSections", "hours"),
                QCoreApplication::translate("norv::sessions::SessionFormSections", "Duration, hours"), hoursBox},
               {QCoreApplication::translate("norv::sessions::SessionFormSections", "minutes"),
                QCoreApplication::translate("norv::sessions::SessionFormSections", "Duration, minutes"), minutesBox}};
  // Each caption becomes its picker's buddy. The spoken name stays fixed, while the visible unit
  // text is replaced by the refresh to agree with the number.
  for (const auto& [label, spoken, box] : units) {
    auto* caption = panes::textLabel(label, 13);
    caption->setObjectName(box->objectName() + QStringLiteral("-unit"));
    caption->setBuddy(box);
    ui::nameDropDown(box, spoken);
    pickers->addWidget(box);
    pickers->addWidget(caption);
    captions[next++] = caption;
  }
  pickers->addStretch(1);
  durationStack->addLayout(pickers);
  stack->addWidget(duration);
  // The index that activated carries is the number of hours itself, as it is for minutes below.
  QObject::connect(hoursBox, &QComboBox::activated, &model,
                   [&model](int h) { model.edit([h](SessionFormState& s) { s.durationHours = h; }); });
  QObject::connect(minutesBox, &QComboBox::activated, &model,
                   [&model](int m) { model.edit([m](SessionFormState& s) { s.durationMinutes = m; }); });

  struct Flag {
    QString title, description;
    const char* name;
    // A pointer to a bool member of SessionFormState lets one loop build, bind and refresh all
    // four switches.
    bool SessionFormState::*field;
  };
  const Flag flags[] = {
      {QCoreApplication::translate("norv::sessions::SessionFormSections", "Repeat"),
       QCoreApplication::translate("norv::sessions::SessionFormSections",
                                   "A new session starts right away when this one ends."),
       "repeat", &SessionFormState::isRepeating},
      {QCoreApplication::translate("norv::sessions::SessionFormSections", "Show the countdown panel"),
       QCoreApplication::translate("norv::sessions::SessionFormSections",
                                   "Show the remaining session time in the countdown panel during your work session."),
       "pill", &SessionFormState::showCountdownPanel},
      {QCoreApplication::translate("norv::sessions::SessionFormSections", "Block System Monitor"),
       QCoreApplication::translate("norv::sessions::SessionFormSections",
                                   "System Monitor is blocked during the session, so it can’t be used to end Norv."),
       "system-monitor", &SessionFormState::blockSystemMonitor},
      {QCoreApplication::translate("norv::sessions::SessionFormSections", "Shut down when the session ends"),
       QCoreApplication::translate(
           "norv::sessions::SessionFormSections",
           "The computer shuts down once the session (and its break, if any) is over. Norv must run "
           "in the background for this."),
       "shutdown", &SessionFormState::shutdownComputerWhenFinished},
  };
  QList<std::pair<panes::SwitchRow*, bool SessionFormState::*>> rows;
  for (const auto& flag : flags) {
    auto* row = new panes::SwitchRow({}, flag.title, flag.description);
    row->setObjectName(QString::fromLatin1(flag.name));
    // Copied out of `flag` because the lambdas outlive this loop and `flags` is a local array.
    const auto field = flag.field;
    row->bind([&model, field] { return model.state().*field; },
              [&model, field](bool on) { model.edit([&](SessionFormState& s) { s.*field = on; }); });
    stack->addWidget(row);
    rows.append({row, field});
  }
  // The two captions are copied out of the local array under their own names, since the refresh
  // outlives this function.
  follow(model, content, [&model, hoursBox, minutesBox, rows, hoursUnit = captions[0], minutesUnit = captions[1]] {
    const auto& s = model.state();
    // A value outside the picker's range, such as 15 hours, shows as no selection instead of a
    // wrong item.
    showIndex(hoursBox, s.durationHours >= 0 && s.durationHours <= 12 ? int(s.durationHours) : -1);
    showIndex(minutesBox, s.durationMinutes >= 0 && s.durationMinutes <= 59 ? int(s.durationMinutes) : -1);
    // "1 hour", "2 hours": the unit agrees with the number beside it.
    const auto unit = [](QLabel* label, const QString& text) {
      if (label->text() != text) label->setText(text);
    };
    // The number picks the plural form: 1 gives the singular, 2 the plural, by the translation's
    // rules.
    unit(hoursUnit, QCoreApplication::translate("norv::sessions::SessionFormSections", "hour(s)",
                                                "unit beside a number picker", int(s.durationHours)));
    unit(minutesUnit, QCoreApplication::translate("norv::sessions::SessionFormSections", "minute(s)",
                                                  "unit beside a number picker", int(s.durationMinutes)));
    for (const auto& [row, field] : rows) row->setChecked(s.*field);
  });
  return formSection(QCoreApplication::translate("norv::sessions::SessionFormSections", "Session"), content);
}

QWidget* scheduleSection(SessionFormModel& model) {
  auto* rest = new QWidget;
  auto* stack = sectionColumn(rest, int(ui::Padding::l));
  stack->addWidget(panes::descriptionLabel(QCoreApplication::translate(
      "norv::sessions::SessionFormSections", "The session starts by itself on the chosen days and times.")));

  auto* days = new QWidget;
  days->setObjectName(QStringLiteral("schedule-days"));
  auto* daysStack = sectionColumn(days, int(ui::Padding::m));
  daysStack->addWidget(
      panes::textLabel(QCoreApplication::translate("norv::sessions::SessionFormSections", "Days"), 13));
  auto* dayRow = new QHBoxLayout;
  dayRow->setSpacing(int(ui::Padding::s));
  QList<std::pair<DayButton*, int>> buttons;
  for (const auto& day : daysOfWeek()) {
    auto* button = new DayButton(day);
    const int number = day.number;
    QObject::connect(button, &QAbstractButton::clicked, &model, [&model, number] { model.toggleDay(number); });
    dayRow->addWidget(button);
    // The day number travels with each button so the refresh can check it against scheduledDays.
    buttons.append({button, number});
  }
  dayRow->addStretch(1);
  daysStack->addLayout(dayRow);
  // Focus given to the days group goes to the first day's button.
  days->setFocusProxy(buttons.front().first);
  auto* daysError = panes::textLabel({}, 12);
  daysError->setObjectName(QStringLiteral("days-error"));
  panes::setTextColor(daysError, panes::systemRed);
  daysError->setWordWrap(true);
  daysStack->addWidget(daysError);
  stack->addWidget(days);

  auto* times = new QHBoxLayout;
  times->setSpacing(int(ui::Padding::xl));
  times->addStretch(1);
  times->addWidget(
      timeColumn(model, QCoreApplication::translate("norv::sessions::SessionFormSections", "Start"), true));
  times->addWidget(timeColumn(model, QCoreApplication::translate("norv::sessions::SessionFormSections", "End"), false));
  times->addStretch(1);
  stack->addLayout(times);

  auto* warningText = new QWidget;
  auto* warningStack = sectionColumn(warningText, 2);
  auto* warningTitle = panes::textLabel(QCoreApplication::translate("norv::sessions::SessionFormSections", "Warning"),
                                        13, QFont::Medium);
  panes::setTextColor(warningTitle, panes::warningTitleColor);
  warningStack->addWidget(warningTitle);
  warningStack->addWidget(
      panes::textLabel(QCoreApplication::translate("norv::sessions::SessionFormSections",
                                                   "The end must be after the start, on the same day."),
                       13));
  auto* warning = new ui::WarningView(warningText);
  warning->setObjectName(QStringLiteral("schedule-warning"));
  stack->addWidget(warning);

  // Each day is checked from scheduledDays and ringed red while the error names the days. The same
  // message becomes the group's accessible description and is cleared when there is none.
  follow(model, rest, [&model, buttons, warning, days, daysError] {
    const auto& s = model.state().scheduleSettings;
    const auto& error = model.state().error;
    const bool atFault = error && error->field == SessionFormField::days;
    for (const auto& [button, number] : buttons) {
      button->setChecked(s.scheduledDays.contains(number));
      button->setMarked(atFault);
      button->update();
    }
    const QString message = atFault ? error->message : QString();
    if (daysError->text() != message) daysError->setText(message);
    daysError->setVisible(atFault);
    days->setAccessibleDescription(message);
    // The warning shows whenever scheduleEndsAfterStart rejects the chosen times.
    warning->setVisible(!scheduleEndsAfterStart(s));
  });
  auto* content = switchWithRest(
      model, QCoreApplication::translate("norv::sessions::SessionFormSections", "Start on a schedule"), {}, "schedule",
      [](const SessionFormModel& m) { return m.state().scheduleSettings.isEnabled; },
      [](SessionFormModel& m, bool on) { m.edit([on](SessionFormState& s) { s.scheduleSettings.isEnabled = on; }); },
      rest);
  return formSection(QCoreApplication::translate("norv::sessions::SessionFormSections", "Schedule"), content);
}

namespace {

// The break's background, through the breaks pane's guarded, cached thumbnails.
QWidget* backgroundImageSelector(SessionFormModel& model, panes::IImageFilePicker& images,
                                 breaks::BreakImageThumbnails& thumbnails) {
  auto* selector = new breaks::BreakImageSelector(thumbnails);
  QObject::connect(selector, &breaks::BreakImageSelector::selectRequested, &model, [&model, &images] {
    // When chooseImageFile yields nothing, the model is left as it is.
    if (const auto path = images.chooseImageFile())
      model.edit([&](SessionFormState& s) { s.breakSettings.customImagePath = path->string(); });
  });
  QObject::connect(selector, &breaks::BreakImageSelector::removeRequested, &model,
                   [&model] { model.edit([](SessionFormState& s) { s.breakSettings.customImagePath.reset(); }); });
  // The path is shown only while the model says the image applies; breakSection's refresh hides
  // the whole selector otherwise.
  follow(model, selector, [&model, selector] {
    if (model.showsBackgroundImage()) selector->showPath(model.state().breakSettings.customImagePath);
  });
  return selector;
}

// A labelled segmented picker with the chosen mode's sentence under it.
QWidget* modeChoice(SessionFormModel& model, const QString& label, QStringList titles, const char* name,
                    std::function<int(const SessionFormState&)> current, std::function<void(int)> pick,
                    std::function<QString(const SessionFormState&)> describe) {
  // `current` gives the chosen index, `pick` takes a new one and `describe` gives the sentence
  // under the picker; all three are moved into the connection and the refresh, which keep them
  // alive.
  auto* box = new QWidget;
  auto* stack = sectionColumn(box, int(ui::Padding::s));
  auto* choice = new ui::SegmentedChoice(std::move(titles));
  choice->setObjectName(QString::fromLatin1(name));
  choice->setAccessibleName(label);
  auto* text = panes::descriptionLabel({});
  stack->addWidget(new ui::FormRow(label, choice));
  stack->addWidget(text);
  QObject::connect(choice, &ui::SegmentedChoice::currentChanged, &model, std::move(pick));
  follow(model, box, [&model, choice, text, current = std::move(current), describe = std::move(describe)] {
    choice->setCurrentIndex(current(model.state()));
    const QString sentence = describe(model.state());
    if (text->text() != sentence) text->setText(sentence);
  });
  return box;
}

}  // namespace

QWidget* breakSection(SessionFormModel& model, panes::IImageFilePicker& images,
                      breaks::BreakImageThumbnails& thumbnails) {
  auto* rest = new QWidget;
  auto* stack = sectionColumn(rest, int(ui::Padding::l));
  QStringList modes;
  // The picker's items follow the order of kAllBreakModes, and the pick handler maps an index back
  // through that same array.
  for (auto mode : core::kAllBreakModes) modes << ui::coreText(core::title(mode));
  stack->addWidget(modeChoice(
      model, QCoreApplication::translate("norv::sessions::SessionFormSections", "Mode"), modes, "break-mode",
      [](const SessionFormState& s) { return int(s.breakSettings.mode); },
      [&model](int index) {
        model.edit([index](SessionFormState& s) { s.breakSettings.mode = core::kAllBreakModes[index]; });
      },
      [](const SessionFormState& s) { return ui::coreText(core::description(s.breakSettings.mode)); }));
  QStringList durations;
  // Durations are listed in kAllBreakDurations' order, and the handler below maps an index back
  // through it.
  for (auto duration : core::kAllBreakDurations) durations << ui::minutesText(core::rawValue(duration));
  auto* durationBox = pickerOf(durations, "break-duration");
  QObject::connect(durationBox, &QComboBox::activated, &model,
                   [&model](int index) { model.setBreakDuration(core::kAllBreakDurations[index]); });
  auto* durationRow =
      new ui::FormRow(QCoreApplication::translate("norv::sessions::SessionFormSections", "Duration"), durationBox);
  stack->addWidget(durationRow);
  auto* image = backgroundImageSelector(model, images, thumbnails);
  stack->addWidget(image);
  follow(model, rest, [&model, durationBox, image] {
    const auto chosen = model.breakDuration();
    // When the model has no breakDuration, the box shows no selection.
    showIndex(durationBox, chosen ? int(*chosen) : -1);
    image->setVisible(model.showsBackgroundImage());
  });
  auto* content = switchWithRest(
      model, QCoreApplication::translate("norv::sessions::SessionFormSections", "End with a break"),
      QCoreApplication::translate("norv::sessions::SessionFormSections",
                                  "Norv makes you take a break at the end of the session."),
      "breaks", [](const SessionFormModel& m) { return m.state().breakSettings.isEnabled; },
      [](SessionFormModel& m, bool on) { m.edit([on](SessionFormState& s) { s.breakSettings.isEnabled = on; }); },
      rest);
  return formSection(QCoreApplication::translate("norv::sessions::SessionFormSections", "Break"), content);
}

namespace {
// The posture pane's titles, so a mode reads the same in both places.
QStringList postureModeTitles() {
  QStringList titles;
  for (auto mode : core::kAllPostureMonitoringModes)
    titles << posture::PostureMonitoringSettingsViewModel::modeLabel(mode);
  return titles;
}
}  // namespace

QWidget* postureSection(SessionFormModel& model) {
  auto* rest = new QWidget;
  auto* stack = sectionColumn(rest, int(ui::Padding::l));
  stack->addWidget(modeChoice(
      model, QCoreApplication::translate("norv::sessions::SessionFormSections", "Mode"), postureModeTitles(),
      "posture-mode", [](const SessionFormState& s) { return int(s.postureSettings.mode); },
      [&model](int index) {
        // The index maps back through kAllPostureMonitoringModes, the order postureModeTitles
        // listed them in.
        model.edit([index](SessionFormState& s) { s.postureSettings.mode = core::kAllPostureMonitoringModes[index]; });
      },
      [](const SessionFormState& s) { return ui::coreText(core::description(s.postureSettings.mode)); }));
  QStringList titles;
  for (const auto& frequency : reminderFrequencies()) titles << frequency.title;
  auto* frequencyBox = pickerOf(titles, "reminder-frequency");
  QObject::connect(frequencyBox, &QComboBox::activated, &model, [&model](int index) {
    model.edit([index](SessionFormState& s) {
      // The stored interval is the chosen entry's seconds, so the picker's order must match
      // reminderFrequencies().
      s.postureSettings.reminderIntervalInSeconds = reminderFrequencies()[index].seconds;
    });
  });
  auto* frequencyRow = new ui::FormRow(
      QCoreApplication::translate("norv::sessions::SessionFormSections", "Reminder frequency"), frequencyBox);
  stack->addWidget(frequencyRow);
  follow(model, rest, [&model, frequencyBox, frequencyRow] {
    const auto& s = model.state().postureSettings;
    // The frequency row shows only in reminder mode.
    frequencyRow->setVisible(s.mode == core::PostureMonitoringMode::reminder);
    int index = -1;
    // Looks up the stored interval in the list; a value not in it leaves -1 and so no selection,
    // and if it appeared twice the last match would win.
    for (int i = 0; i < int(reminderFrequencies().size()); ++i)
      if (reminderFrequencies()[i].seconds == s.reminderIntervalInSeconds) index = i;
    showIndex(frequencyBox, index);
  });
  auto* content = switchWithRest(
      model, QCoreApplication::translate("norv::sessions::SessionFormSections", "Watch posture"),
      QCoreApplication::translate("norv::sessions::SessionFormSections",
                                  "Norv watches your posture during the session and reminds you to sit well."),
      "posture", [](const SessionFormModel& m) { return m.state().postureSettings.isEnabled; },
      [](SessionFormModel& m, bool on) { m.edit([on](SessionFormState& s) { s.postureSettings.isEnabled = on; }); },
      rest);
  return formSection(QCoreApplication::translate("norv::sessions::SessionFormSections", "Posture"), content);
}

}  // namespace norv::sessions
