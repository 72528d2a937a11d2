/*
 * Checks the session form's model and the helpers around it: turning a session into form state and
 * back, validation order and when an error clears, feature pills, countdown and progress text, and
 * locale-dependent duration, time and weekday output. Each Form test builds a SessionFormModel
 * over a queued file picker, fake alerts and a temporary data directory, and collects every
 * session it submits in saved. The model is changed through edit and the named setters, and
 * submitSessionForm either emits submitted or sets an error and emits saveRefused.
 */
#include "core/domain/SettingsCodec.h"

#include <nlohmann/json.hpp>
#include "blocking/WebsitesBlockerSettingsViewModel.h"
#include "sessions/SessionFormModel.h"
#include "sessions/SessionFormats.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/ScreenFakes.h"
#include "tests/support/SessionsFakes.h"
#include "tests/support/TestEnvironment.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTime>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace norv::sessions {
namespace {

using namespace std::chrono_literals;

struct Form : ::testing::Test {
  test::QueuedPicker picker;
  test::FakeAlertManager alerts;
  // The temporary directory is the search path the model gets for application icons and the root
  // for the test's desktop entries.
  fs::path data = test::makeTempDir("data");
  std::vector<core::DeepWorkSession> saved;
  std::unique_ptr<SessionFormModel> form(std::optional<core::DeepWorkSession> session) {
    auto model =
        std::make_unique<SessionFormModel>(std::move(session), picker, alerts, ui::appicon::SearchPaths{{data}, {}});
    // The model itself is the receiver, so the connection ends with the model; saved collects
    // every session submitted.
    QObject::connect(model.get(), &SessionFormModel::submitted, model.get(),
                     [this](const core::DeepWorkSession& s) { saved.push_back(s); });
    return model;
  }
};

TEST_F(Form, RecordToStateAndBackKeepsEverythingButTheTrimmedNameAndLeftoverSeconds) {
  // 5459 s is 1 h 30 min with 59 s left over; the form keeps hours and minutes only, so the
  // session comes back as 5400 s and with the name trimmed to "Deep".
  auto session = test::namedSession("  Deep\n", 5400 + 59);
  session.isRepeating = true;
  session.showCountdownPanel = false;
  session.blockSystemMonitor = true;
  session.shutdownComputerWhenFinished = true;
  session.breakSettings.isEnabled = true;
  session.breakSettings.customImagePath = "/tmp/bg.png";
  session.postureMonitoringSettings.mode = core::PostureMonitoringMode::reminder;
  session.websiteBlockerSettings.domainsToBlock.emplace_back(core::Uuid::random(), "news.example");
  session.websiteBlockerSettings.customRedirectURL = "file:///shield.html";
  session.blockedApplicationsSettings.blockedApps.emplace_back(core::Uuid::random(), "Kate", "org.kde.kate");
  session.scheduleSettings = {true, {1, 3}, 9, 30, 12, 0};

  const auto state = formStateOf(session);
  EXPECT_EQ(state.durationHours, 1);
  EXPECT_EQ(state.durationMinutes, 30);
  const auto back = sessionOf(state, session.id());
  EXPECT_EQ(back.id(), session.id());
  EXPECT_EQ(back.name, "Deep");
  EXPECT_EQ(back.durationInSeconds, 5400);
  // Comparing whole JSON dumps shows that every other field, including ids of domains and apps,
  // survives the round trip.
  EXPECT_EQ(core::deepWorkSessionToJson(back).dump(), [&] {
    auto expected = session;
    expected.name = "Deep";
    expected.durationInSeconds = 5400;
    return core::deepWorkSessionToJson(expected).dump();
  }());
  // 3599 s floors to 0 h 59 min.
  EXPECT_EQ(formStateOf(test::namedSession("x", 3599)).durationHours, 0);
  EXPECT_EQ(formStateOf(test::namedSession("x", 3599)).durationMinutes, 59);
}

TEST_F(Form, NewSessionShowsTheDefaultsAndNoRecordKeepsTheFormsOwn) {
  const auto fresh = formStateOf(core::DeepWorkSession::makeDefault());
  EXPECT_EQ(fresh.name, "");
  EXPECT_EQ(fresh.durationHours, 1);
  EXPECT_TRUE(fresh.showCountdownPanel);
  EXPECT_FALSE(fresh.breakSettings.isEnabled);
  EXPECT_FALSE(fresh.scheduleSettings.isEnabled);
  // No session yields the form's own defaults, which differ from makeDefault: breaks on, afk mode,
  // 300 s.
  const auto own = formStateOf(std::nullopt);
  EXPECT_TRUE(own.breakSettings.isEnabled);
  EXPECT_EQ(own.breakSettings.mode, core::BreakMode::afk);
  EXPECT_EQ(own.breakSettings.breakDurationInSeconds, 300);
}

TEST_F(Form, ValidationNamesTheFirstFieldAtFaultInTheFormsOrder) {
  const QString noName = QStringLiteral("Please assign a name to your session.");
  const QString noDay = QStringLiteral("Please select at least one day to schedule a session.");
  const QString notADomain = blocking::WebsitesBlockerSettingsViewModel::entryError("not a domain");
  ASSERT_FALSE(notADomain.isEmpty());
  const core::Uuid badBlocked = core::Uuid::random(), badAllowed = core::Uuid::random();
  struct Case {
    std::string name;
    bool scheduled;
    std::set<std::int64_t> days;
    bool blocking;
    std::vector<std::pair<core::Uuid, std::string>> blocked, allowed;
    std::optional<SessionFormError> error;
  };
  const auto domain = [](std::string value) { return std::pair{core::Uuid::random(), std::move(value)}; };
  // Fields are checked in form order: name, then days, then blocked domains, then allowed ones, so
  // the second case reports the name although days and a domain are bad too. Domain errors also
  // carry the row's id. A blank name passes here.
  const Case cases[] = {
      {"", false, {}, false, {}, {}, SessionFormError{SessionFormField::name, noName, {}}},
      {"", true, {}, true, {{badBlocked, "not a domain"}}, {}, SessionFormError{SessionFormField::name, noName, {}}},
      {"Work", true, {}, true, {{badBlocked, "not a domain"}}, {}, SessionFormError{SessionFormField::days, noDay, {}}},
      {"Work", true, {2}, false, {}, {}, std::nullopt},
      {"Work", false, {}, false, {}, {}, std::nullopt},
      {"   ", false, {}, false, {}, {}, std::nullopt},  // the store refuses it, not the form
      // Blocked entries first, then allowed ones; blank rows and valid addresses pass.
      {"Work",
       false,
       {},
       true,
       {domain(""), domain("news.example"), {badBlocked, "not a domain"}},
       {{badAllowed, "also bad"}},
       SessionFormError{SessionFormField::blockedDomain, notADomain, badBlocked}},
      {"Work",
       false,
       {},
       true,
       {domain("https://video.example/shorts")},
       {{badAllowed, "not a domain"}},
       SessionFormError{SessionFormField::allowedDomain, notADomain, badAllowed}},
      // With blocking off the lists are hidden and block nothing: they do not stop the save.
      {"Work", false, {}, false, {{badBlocked, "not a domain"}}, {{badAllowed, "x"}}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + (c.scheduled ? " scheduled" : "") + (c.blocking ? " blocking" : ""));
    saved.clear();
    auto model = form(core::DeepWorkSession::makeDefault());
    int refusals = 0;
    QObject::connect(model.get(), &SessionFormModel::saveRefused, model.get(), [&] { ++refusals; });
    model->edit([&](SessionFormState& s) {
      s.name = c.name;
      s.scheduleSettings.isEnabled = c.scheduled;
      s.scheduleSettings.scheduledDays = c.days;
      s.trafficSettings.isEnabled = c.blocking;
      for (const auto& [id, value] : c.blocked) s.trafficSettings.domainsToBlock.emplace_back(id, value);
      for (const auto& [id, value] : c.allowed) s.trafficSettings.domainsWhitelist.emplace_back(id, value);
    });
    model->submitSessionForm();
    EXPECT_EQ(model->state().error, c.error);
    // Each refused submit emits saveRefused once and submits nothing; a passing one submits
    // exactly one session.
    EXPECT_EQ(refusals, c.error ? 1 : 0);
    EXPECT_EQ(saved.size(), c.error ? 0u : 1u);
  }
}

TEST_F(Form, AnErrorGoesOnlyOnceItsOwnFieldPasses) {
  auto model = form(core::DeepWorkSession::makeDefault());
  const core::Uuid entry = core::Uuid::random();
  model->edit([&](SessionFormState& s) {
    s.name = "Work";
    s.trafficSettings.isEnabled = true;
    s.trafficSettings.domainsToBlock.emplace_back(entry, "not a domain");
    s.trafficSettings.domainsToBlock.emplace_back(core::Uuid::random(), "bad too");
  });
  model->submitSessionForm();
  ASSERT_TRUE(model->state().error);
  // Other edits, even one that breaks another field, leave it as it is.
  model->edit([](SessionFormState& s) { s.name = ""; });
  ASSERT_TRUE(model->state().error);
  EXPECT_EQ(model->state().error->entry, entry);
  // Mended, it goes, though the next row is still wrong: that one is told at the next save.
  model->setDomainValue(DomainList::toBlock, entry, "news.example");
  EXPECT_FALSE(model->state().error);
  model->submitSessionForm();
  ASSERT_TRUE(model->state().error);
  EXPECT_EQ(model->state().error->field, SessionFormField::name);
}

TEST_F(Form, EditKeepsItsId) {
  const auto stored = test::namedSession("Stored");
  auto model = form(stored);
  // Editing a stored session, a refused save and a later one still submit under the stored id.
  model->edit([](SessionFormState& s) { s.name = ""; });
  model->submitSessionForm();
  EXPECT_TRUE(model->state().error);
  model->edit([](SessionFormState& s) { s.name = "Renamed"; });
  EXPECT_FALSE(model->state().error);
  model->submitSessionForm();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].id(), stored.id());
}

TEST_F(Form, PillsFollowTheFixedOrder) {
  auto none = test::namedSession("None");
  none.showCountdownPanel = false;
  EXPECT_TRUE(featurePills(none).empty());
  auto all = none;
  // All features on; the blocking pills need at least one non-blank entry.
  all.breakSettings.isEnabled = all.postureMonitoringSettings.isEnabled = all.websiteBlockerSettings.isEnabled =
      all.blockedApplicationsSettings.isEnabled = all.isRepeating = all.showCountdownPanel =
          all.shutdownComputerWhenFinished = true;
  // Blocking turned on with nothing chosen says nothing: a blank entry is nothing either.
  all.websiteBlockerSettings.domainsToBlock.emplace_back(core::Uuid::random(), "  ");
  for (const auto& pill : featurePills(all))
    EXPECT_TRUE(pill.text != "Website blocking" && pill.text != "App blocking") << pill.text.toStdString();
  all.websiteBlockerSettings.domainsToBlock.emplace_back(core::Uuid::random(), "news.example");
  all.blockedApplicationsSettings.blockedApps.emplace_back(core::Uuid::random(), "Game", "game.desktop");
  std::vector<QString> texts;
  for (const auto& pill : featurePills(all)) texts.push_back(pill.text);
  EXPECT_EQ(texts, (std::vector<QString>{"Breaks", "Posture", "Website blocking", "App blocking", "Repeating",
                                         "Countdown panel", "Shutdown"}));
  auto some = none;
  some.shutdownComputerWhenFinished = some.postureMonitoringSettings.isEnabled = true;
  // A pill carries an icon name and a text.
  EXPECT_EQ(featurePills(some), (std::vector<FeaturePillSpec>{{"standing-figure", "Posture"}, {"power", "Shutdown"}}));
}

TEST_F(Form, CountdownAndProgressFormats) {
  const core::Date now = core::fromISO8601String("2030-01-01T08:00:00Z").value();
  struct Case {
    std::optional<core::Date> expiresAt;
    std::int64_t total;
    QString text;
    double progress;
  };
  // Below an hour the text is mm:ss, from an hour on hh:mm:ss. 3599.5 s left rounds up to 3600,
  // "01:00:00", progress 0.5 / 3600; a missing or past expiry gives 0 s left, "00:00" and 1.0. 2 h
  // left of 1800 draws 0.0; with a total of 0, none left gives 1.0 and any left 0.0.
  const Case cases[] = {
      {std::nullopt, 600, "00:00", 1.0},
      {std::nullopt, 3600, "00:00", 1.0},
      {now - 5s, 600, "00:00", 1.0},
      {now + 3599500ms, 3600, "01:00:00", 0.5 / 3600},  // rounded up, as the countdown panel shows it
      {now + 59900ms, 3599, "01:00", 1.0 - 59.9 / 3599},
      {now + 2h, 1800, "02:00:00", 0.0},  // progress below 0 draws empty
      {now + 1800s, 3600, "30:00", 0.5},
      {now, 0, "00:00", 1.0},
      {now + 1s, 0, "00:01", 0.0},
  };
  for (const auto& c : cases) {
    const double left = remainingSeconds(c.expiresAt, now);
    EXPECT_EQ(countdownText(left), c.text);
    EXPECT_NEAR(progressFraction(left, c.total), c.progress, 1e-9) << c.text.toStdString();
  }
  // An empty name still appears in quotes.
  EXPECT_EQ(deleteConfirmationMessage(""), "Are you sure you want to delete \"\"? This action cannot be undone.");
}

// A card's length, in the texts' language and the locale's digits.
TEST_F(Form, DurationOnTheCard) {
  // Seconds floor to whole minutes: 59 s is "0 min", 3659 s is "1 h", and the minutes are left out
  // when zero.
  const std::pair<std::int64_t, const char*> cases[] = {{1500, "25 min"}, {59, "0 min"},        {3600, "1 h"},
                                                        {3659, "1 h"},    {5400, "1 h 30 min"}, {7200, "2 h"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(durationText(seconds), text) << seconds;
  // Under Arabic, Egypt the numbers use the locale's digits while the units stay as they are; the
  // default is then set back to C.
  QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
  EXPECT_EQ(durationText(5400), QString::fromUtf8("١ h ٣٠ min")) << "the locale's digits";
  QLocale::setDefault(QLocale::c());
}

TEST_F(Form, ScheduleDaysAndWarning) {
  auto model = form(core::DeepWorkSession::makeDefault());
  // toggleDay flips one day: 3 on, 5 on, 3 off again leaves only 5.
  model->toggleDay(3);
  model->toggleDay(5);
  model->toggleDay(3);
  EXPECT_EQ(model->state().scheduleSettings.scheduledDays, (std::set<std::int64_t>{5}));
  struct Case {
    int sh, sm, eh, em;
    bool ok;
  };
  // The end must be strictly later on the same day: equal times and 22:00 to 2:00 fail, one minute
  // later passes.
  for (const auto& c : {Case{14, 0, 14, 0, false}, Case{22, 0, 2, 0, false}, Case{9, 59, 10, 0, true},
                        Case{9, 30, 9, 31, true}, Case{9, 31, 9, 30, false}}) {
    model->setStartTime(c.sh, c.sm);
    model->setEndTime(c.eh, c.em);
    EXPECT_EQ(scheduleEndsAfterStart(model->state().scheduleSettings), c.ok) << c.sh << ":" << c.sm;
  }
  EXPECT_EQ(model->state().durationHours, 1);  // the schedule never moves the duration
}

TEST(ScheduleTimes, AreWrittenAsTheLocaleWritesTimesToTheMinute) {
  // The default locale is saved and set back after the loop, since each case changes it for the
  // whole process.
  const QLocale before;
  // Newer locale data puts a narrow no-break space before "PM"; any space is the locale's own.
  const struct {
    const char* locale;
    const char* evening;
  } cases[] = {
      {"C", "^18:30$"},
      {"en_US", "^6:30[ \\x{00A0}\\x{202F}]?PM$"},
      {"de_DE", "^18:30$"},
  };
  for (const auto& c : cases) {
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    EXPECT_FALSE(shortTimeFormat().contains(u's')) << c.locale << ": to the minute";
    const QString evening = QLocale().toString(QTime(18, 30), shortTimeFormat());
    EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.evening)).match(evening).hasMatch())
        << c.locale << ": " << evening.toStdString();
  }
  QLocale::setDefault(before);
}

TEST(WeekdayButtons, StartOnTheLocalesFirstDayWithItsNames) {
  const QLocale before;
  const struct {
    const char* locale;
    std::vector<int> numbers;
    QString firstShort, firstFull;
  } cases[] = {
      {"en_GB", {1, 2, 3, 4, 5, 6, 7}, "Mon", "Monday"},
      {"en_US", {7, 1, 2, 3, 4, 5, 6}, "Sun", "Sunday"},
      {"de_DE", {1, 2, 3, 4, 5, 6, 7}, "Mo.", "Montag"},
  };
  for (const auto& c : cases) {
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    // Day numbers run 1 for Monday to 7 for Sunday, in the locale's week order; seven distinct
    // short names show no two days share one.
    const auto days = daysOfWeek();
    std::vector<int> numbers;
    QSet<QString> shortNames;
    for (const auto& day : days) {
      numbers.push_back(day.number);
      shortNames.insert(day.shortName);
    }
    EXPECT_EQ(numbers, c.numbers) << c.locale;
    EXPECT_EQ(shortNames.size(), 7) << c.locale << ": two days alike";
    EXPECT_EQ(days.front().shortName, c.firstShort) << c.locale;
    EXPECT_EQ(days.front().fullName, c.firstFull) << c.locale;
  }
  QLocale::setDefault(before);
}

TEST_F(Form, BreakDurationAndReminderChoicesMatchOnlyListedValues) {
  auto model = form(core::DeepWorkSession::makeDefault());
  // The test expects 90 s to match oneMinute, 150 s and 7200 s to match nothing and 1200 s to
  // match twentyMinutes.
  for (auto [seconds, expected] :
       std::vector<std::pair<int, std::optional<core::BreakDuration>>>{{90, core::BreakDuration::oneMinute},
                                                                       {150, std::nullopt},
                                                                       {7200, std::nullopt},
                                                                       {1200, core::BreakDuration::twentyMinutes}}) {
    // By init capture: clang 14 does not capture a structured binding.
    model->edit([&, seconds = seconds](SessionFormState& s) { s.breakSettings.breakDurationInSeconds = seconds; });
    EXPECT_EQ(model->breakDuration(), expected) << seconds;
  }
  model->setBreakDuration(core::BreakDuration::oneHour);
  EXPECT_EQ(model->state().breakSettings.breakDurationInSeconds, 3600);
  // Eight reminder choices: the fourth is 1800 s, the last is titled every 2 hours.
  EXPECT_EQ(reminderFrequencies().size(), 8u);
  EXPECT_EQ(reminderFrequencies()[3].seconds, 1800);
  EXPECT_EQ(reminderFrequencies()[7].title, "Every 2 hours");
}

TEST_F(Form, DomainRowsRefuseControlCharactersAndRemoveOnlyTheirOwnRow) {
  auto model = form(core::DeepWorkSession::makeDefault());
  // Rows added empty count for nothing in the summary until they hold a non-blank value.
  model->addDomain(DomainList::toBlock);
  model->addDomain(DomainList::toBlock);
  EXPECT_EQ(model->websitesSummary(), "Blocked domains: 0 \u00B7 Allowed domains: 0") << "empty rows count for nothing";
  const auto id = model->domains(DomainList::toBlock)[0].id();
  // A value with a newline or a tab is refused and the row keeps its previous value, still empty
  // here.
  model->setDomainValue(DomainList::toBlock, id, "news.example\n127.0.0.1 bank.example");
  model->setDomainValue(DomainList::toBlock, id, "tab\there");
  EXPECT_EQ(model->domains(DomainList::toBlock)[0].value, "");
  model->setDomainValue(DomainList::toBlock, id, "news.example");
  EXPECT_EQ(model->domains(DomainList::toBlock)[0].value, "news.example");
  // A value of only spaces is stored but counts as blank in the summary.
  model->setDomainValue(DomainList::toBlock, model->domains(DomainList::toBlock)[1].id(), "   ");
  EXPECT_EQ(model->websitesSummary(), "Blocked domains: 1 \u00B7 Allowed domains: 0") << "blanks are empty";

  model->addDomain(DomainList::whitelist);
  model->addDomain(DomainList::whitelist);
  const auto& white = model->domains(DomainList::whitelist);
  const auto first = white[0].id(), second = white[1].id();
  model->setDomainValue(DomainList::whitelist, first, "same.example");
  model->setDomainValue(DomainList::whitelist, second, "same.example");
  // Removal goes by row id, so of two rows with the same value only the named one goes.
  model->removeDomain(DomainList::whitelist, second);
  ASSERT_EQ(model->domains(DomainList::whitelist).size(), 1u);
  EXPECT_EQ(model->domains(DomainList::whitelist)[0].id(), first);
}

TEST_F(Form, PickingApplicationsReadsEntriesAsDataAndRefusesNorvsOwn) {
  const auto apps = data / "applications";
  fs::create_directories(apps);
  const auto entry = [&](const std::string& id, const std::string& body) {
    test::writeFile(apps / (id + ".desktop"), body);
    return apps / (id + ".desktop");
  };
  // The first entry's Exec would create the marker if run; the marker never appearing shows
  // entries are only read.
  const auto marker = test::makeTempDir("ran") / "ran";
  const auto kate =
      entry("org.kde.kate", "[Desktop Entry]\nType=Application\nName=Kate\nExec=touch " + marker.string() + "\n");
  const auto norv = entry("com.brindlelabs.norv", "[Desktop Entry]\nType=Application\nName=Norv\nExec=x\n");
  const auto agent = entry("com.brindlelabs.norv.agent", "[Desktop Entry]\nType=Application\nName=Agent\nExec=x\n");
  const auto broken = entry("broken", "just text\n");

  auto model = form(core::DeepWorkSession::makeDefault());
  // Six picks: the same entry twice, the app's own id and its agent's, an entry without a desktop
  // header, and a cancelled pick.
  picker.choices = {kate, kate, norv, agent, broken, std::nullopt};
  for (int i = 0; i < 6; ++i) model->selectApplication();
  const auto& listed = model->state().appBlockingSettings.blockedApps;
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].name, "Kate");
  EXPECT_EQ(listed[0].desktopId, "org.kde.kate");
  EXPECT_FALSE(fs::exists(marker));
  // The duplicate and the cancel raise no alert; the app's own two ids each give "Unable to
  // block", and the unreadable entry gives the read error.
  ASSERT_EQ(alerts.shown().size(), 3u);
  EXPECT_EQ(alerts.shown()[0].title, "Unable to block this application.");
  EXPECT_EQ(alerts.shown()[1].title, "Unable to block this application.");
  EXPECT_EQ(alerts.shown()[2].message, "Norv couldn't read the desktop entry of this application.");
  EXPECT_EQ(model->applicationsSummary(), "Blocked applications: 1");
  // Removed by its row id, the summary falls back to zero.
  model->removeApplication(listed[0].id());
  EXPECT_EQ(model->applicationsSummary(), "Blocked applications: 0");
}

}  // namespace
}  // namespace norv::sessions
