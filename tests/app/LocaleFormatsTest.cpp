// Times, weekdays, the first day of the week, counts and numbers as each locale writes them, in the
// app's real panes with the catalogue the app would load: the curfew's hour and minute pickers, the
// session form's times and days, the feedback pane's counter.
#include "app/root/Translations.h"
#include "curfew/views/CurfewSettingsView.h"
#include "sessions/SessionFormModel.h"
#include "sessions/views/DeepWorkSessionsSettingsView.h"
#include "sessions/views/SessionFormView.h"
#include "settings/views/FeedbackView.h"
#include "settings/views/SettingsView.h"
#include "tests/settings/support/SettingsWindowFixture.h"
#include "ui/CoreTexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <memory>

namespace norv::app {
namespace {

using settings::TabType;

// Spaces and direction marks as newer locale data writes them ("6:30\u202fPM"), read as one space.
QString plain(QString text) {
  for (const char16_t mark : {u'\u200e', u'\u200f', u'\u061c'}) text.remove(QChar(mark));
  for (const char16_t space : {u'\u202f', u'\u00a0'}) text.replace(QChar(space), u' ');
  return text;
}

struct LocaleCase {
  const char* locale;
  const char* hour18;    // the curfew's hour picker at 18
  const char* minute5;   // its minute picker at 5
  const char* start;     // the session form's start, 18:30
  const char* days;      // the session form's days by their full names, from the week's first
  const char* counter;   // the feedback pane's counter, empty
  const char* minutes1;  // a count of one minute
  const char* minutes5;  // and of five
};

// The locale's own default: the session form, the pickers and the counter read QLocale().
struct LocaleFormats : ::testing::TestWithParam<LocaleCase> {
  void SetUp() override {
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale)));
    translations = Translations::install(QLocale(), {});
  }
  void TearDown() override {
    translations.reset();
    QLocale::setDefault(QLocale::c());
  }
  std::unique_ptr<Translations> translations;
  test::PaneFakes fakes;
  settings::SettingsPanes panes{fakes.services()};
};

TEST_P(LocaleFormats, TimesDaysAndNumbersReadAsTheLocaleWritesThem) {
  const LocaleCase& c = GetParam();
  SCOPED_TRACE(c.locale);
  EXPECT_EQ(plain(ui::minutesText(1)), QString::fromUtf8(c.minutes1));
  EXPECT_EQ(plain(ui::minutesText(5)), QString::fromUtf8(c.minutes5));

  std::unique_ptr<QWidget> curfewPane(panes.make(TabType::curfew));
  auto* curfew = curfewPane->findChild<curfew::CurfewSettingsView*>();
  if (!curfew) curfew = qobject_cast<curfew::CurfewSettingsView*>(curfewPane.get());
  ASSERT_NE(curfew, nullptr);
  using Time = curfew::CurfewSettingsViewModel::Time;
  QComboBox* hours = curfew->timePicker(Time::startHour);
  QComboBox* minutes = curfew->timePicker(Time::startMinute);
  ASSERT_EQ(hours->count(), 24);
  ASSERT_EQ(minutes->count(), 60);
  EXPECT_EQ(plain(hours->itemText(18)), QString::fromUtf8(c.hour18));
  EXPECT_EQ(plain(minutes->itemText(5)), QString::fromUtf8(c.minute5));
  for (int hour = 0; hour < 24; ++hour)
    EXPECT_EQ(hours->itemData(hour).toInt(), hour) << "each item stands for its hour, whatever it reads";

  std::unique_ptr<QWidget> sessionsPane(panes.make(TabType::deepWorkSessions));
  auto* sessions = sessionsPane->findChild<sessions::DeepWorkSessionsSettingsView*>();
  if (!sessions) sessions = qobject_cast<sessions::DeepWorkSessionsSettingsView*>(sessionsPane.get());
  ASSERT_NE(sessions, nullptr);
  sessions->addButton()->click();
  ASSERT_NE(sessions->dialog(), nullptr);
  sessions::SessionFormView* form = sessions->dialog()->form();
  form->model().edit([](sessions::SessionFormState& s) { s.scheduleSettings.isEnabled = true; });
  form->model().setStartTime(18, 30);
  QCoreApplication::processEvents();
  auto* start = form->findChild<QTimeEdit*>(QStringLiteral("start-time"));
  ASSERT_NE(start, nullptr);
  // As drawn: a time edit keeps its sections in reverse order right to left, and its format as set.
  EXPECT_EQ(plain(start->locale().toString(start->time(), start->displayFormat())), QString::fromUtf8(c.start));
  if (!start->isRightToLeft()) {
    EXPECT_EQ(plain(start->text()), QString::fromUtf8(c.start));
  }
  QStringList days;
  for (const QAbstractButton* day : form->findChildren<QAbstractButton*>())
    if (day->objectName().startsWith(QLatin1String("day-"))) days << day->accessibleName();
  EXPECT_EQ(days.join(u' '), QString::fromUtf8(c.days));
  sessions->dialog()->reject();

  std::unique_ptr<QWidget> feedbackPane(panes.make(TabType::feedback));
  auto* feedback = feedbackPane->findChild<settings::FeedbackView*>();
  if (!feedback) feedback = qobject_cast<settings::FeedbackView*>(feedbackPane.get());
  ASSERT_NE(feedback, nullptr);
  EXPECT_EQ(plain(feedback->counter()->text()), QString::fromUtf8(c.counter));
}

// en_US writes 12 hours with AM and PM and starts the week on Sunday; en_GB, German and Japanese
// write 24 hours; Egypt's Arabic writes its own digits and starts on Saturday, Morocco's Latin digits.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleFormats,
    ::testing::Values(
        LocaleCase{"en_US", "6 PM", "05", "6:30 PM", "Sunday Monday Tuesday Wednesday Thursday Friday Saturday",
                   "0 / 10,000", "1 minute", "5 minutes"},
        LocaleCase{"en_GB", "18", "05", "18:30", "Monday Tuesday Wednesday Thursday Friday Saturday Sunday",
                   "0 / 10,000", "1 minute", "5 minutes"},
        LocaleCase{"de_DE", "18", "05", "18:30", "Montag Dienstag Mittwoch Donnerstag Freitag Samstag Sonntag",
                   "0 / 10.000", "1 Minute", "5 Minuten"},
        LocaleCase{"ja_JP", "18", "05", "18:30", "日曜日 月曜日 火曜日 水曜日 木曜日 金曜日 土曜日", "0 / 10,000",
                   "1 分", "5 分"},
        LocaleCase{"ar_EG", "٦ م", "٠٥", "٦:٣٠ م", "السبت الأحد الاثنين الثلاثاء الأربعاء الخميس الجمعة", "٠ / ١٠٬٠٠٠",
                   "١ دقيقة", "٥ دقائق"},
        LocaleCase{"ar_MA", "18", "05", "18:30", "الاثنين الثلاثاء الأربعاء الخميس الجمعة السبت الأحد", "0 / 10.000",
                   "1 دقيقة", "5 دقائق"}),
    [](const auto& locale) { return std::string(locale.param.locale); });

}  // namespace
}  // namespace norv::app
