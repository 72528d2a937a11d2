/*
 * Drives the website and list allowance view models against a real AppState and a fake alert
 * manager. Adding a single website validates the domain before the amount. Only a success appends
 * a record and emits settingsChanged, and a failure keeps what was typed. The list model gathers
 * normalised websites once each and reports the first failed check when saving. Given a stored
 * list, it starts from that list and passes the edited copy, keeping its id, to a callback rather
 * than changing the settings.
 */
#include "allowances/AddAllowanceListViewModel.h"
#include "allowances/AddWebsiteAllowanceViewModel.h"
#include "core/state/AppState.h"
#include "tests/support/FakeAlertManager.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace norv::allowances {
namespace {

// Return references into the state's settings, so the results are valid only while that state
// exists.
const auto& allowancesOf(const core::AppState& s) { return s.settings().websiteAllowanceSettings.allowances; }
const auto& listsOf(const core::AppState& s) { return s.settings().websiteAllowanceSettings.allowanceLists; }

TEST(AddWebsiteAllowance, ChecksRunInOrderAndOnlyASuccessStores) {
  // url and seconds are filled only for cases that should be stored.
  struct Case {
    QString domain, amount;
    TimeUnit unit;
    QString message;  // empty: stored
    std::string url = {};
    std::int64_t seconds = 0;
  };
  const QString invalid = "Please enter a valid domain (e.g., youtube.com).";
  // The amount is multiplied by 3600 for hours or 60 for minutes, so " 90 " minutes gives 5400
  // after trimming. 24 hours and 1440 minutes both land exactly on the 86400 limit and are
  // accepted; one unit more is rejected.
  const Case cases[] = {
      {"  YouTube.COM ", "1", TimeUnit::hours, "", "youtube.com", 3600},
      {"HTTPS://Example.com/Watch", " 90 ", TimeUnit::minutes, "", "https://example.com/watch", 5400},
      {"example.com", "24", TimeUnit::hours, "", "example.com", 86400},
      {"example.com", "1440", TimeUnit::minutes, "", "example.com", 86400},
      {"   ", "1", TimeUnit::hours, "Please enter a valid URL or domain."},
      {"youtube", "1", TimeUnit::hours, invalid},
      {"youtube", "abc", TimeUnit::hours, invalid},  // the domain is reported first
      {"javascript://example.com/x", "1", TimeUnit::hours, invalid},
      {"https://me@example.com", "1", TimeUnit::hours, invalid},
      {"example.com", "5.5", TimeUnit::hours, "Please enter a valid number."},
      {"example.com", "0", TimeUnit::hours, "Allowance must be greater than 0."},
      {"example.com", "25", TimeUnit::hours, "Allowance can't exceed 24 hours."},
      {"example.com", "1441", TimeUnit::minutes, "Allowance can't exceed 24 hours."},
  };
  // A fresh state per case keeps the expected record count at one and isolates failures from
  // earlier successes.
  for (const auto& c : cases) {
    core::AppState state;
    test::FakeAlertManager alerts;
    AddWebsiteAllowanceViewModel sheet(state, alerts);
    sheet.setNewWebsiteURL(c.domain);
    sheet.setAllowanceValue(c.amount);
    sheet.setAllowanceUnit(c.unit);
    // Created after the setters, so it counts only the emissions from addAllowance.
    QSignalSpy saved(&state, &core::AppState::settingsChanged);
    const bool closes = sheet.addAllowance();
    SCOPED_TRACE(c.domain.toStdString() + " / " + c.amount.toStdString());
    EXPECT_EQ(closes, c.message.isEmpty());
    EXPECT_EQ(sheet.showValidationError(), !c.message.isEmpty());
    if (!c.message.isEmpty()) {
      EXPECT_EQ(sheet.validationErrorMessage(), c.message);
      EXPECT_EQ(saved.count(), 0);
      EXPECT_EQ(sheet.newWebsiteURL(), c.domain);  // the fields keep what was typed
      continue;
    }
    ASSERT_EQ(allowancesOf(state).size(), 1u);
    EXPECT_EQ(allowancesOf(state)[0].url, c.url);
    EXPECT_EQ(allowancesOf(state)[0].allowanceInSeconds, c.seconds);
    EXPECT_EQ(saved.count(), 1);
  }
}

TEST(AddWebsiteAllowance, OpensEmptyAndOnlyAnAmountEditHidesTheError) {
  core::AppState state;
  test::FakeAlertManager alerts;
  AddWebsiteAllowanceViewModel sheet(state, alerts);
  // The sheet opens with an empty domain, an amount of 1 hour, and no error shown.
  EXPECT_EQ(sheet.newWebsiteURL(), "");
  EXPECT_EQ(sheet.allowanceValue(), "1");
  EXPECT_EQ(sheet.allowanceUnit(), TimeUnit::hours);
  EXPECT_FALSE(sheet.showValidationError());
  EXPECT_FALSE(sheet.canAdd());
  // A space followed by a no-break space is still blank, so adding stays disabled.
  sheet.setNewWebsiteURL(QStringLiteral(" \u00A0"));
  EXPECT_FALSE(sheet.canAdd());
  // Any non-blank text enables adding; validity is checked only by addAllowance, which rejects
  // "x".
  sheet.setNewWebsiteURL("x");
  EXPECT_TRUE(sheet.canAdd());

  EXPECT_FALSE(sheet.addAllowance());
  ASSERT_TRUE(sheet.showValidationError());
  // Changing the domain or the unit does not clear the error; only an amount edit does.
  sheet.setNewWebsiteURL("example.com");
  sheet.setAllowanceUnit(TimeUnit::minutes);
  EXPECT_TRUE(sheet.showValidationError());
  sheet.setAllowanceValue("2");
  EXPECT_FALSE(sheet.showValidationError());
}

TEST(AddWebsiteAllowance, TheSameDomainTwiceGivesTwoRecords) {
  core::AppState state;
  test::FakeAlertManager alerts;
  for (int i = 0; i < 2; ++i) {
    // Each sheet adds its own record even for the same domain, and the two records get different
    // ids.
    AddWebsiteAllowanceViewModel sheet(state, alerts);
    sheet.setNewWebsiteURL("example.com");
    ASSERT_TRUE(sheet.addAllowance());
  }
  ASSERT_EQ(allowancesOf(state).size(), 2u);
  EXPECT_NE(allowancesOf(state)[0].id(), allowancesOf(state)[1].id());
}

TEST(AddAllowanceList, AddModeCollectsWebsitesOnceEachNormalised) {
  core::AppState state;
  test::FakeAlertManager alerts;
  AddAllowanceListViewModel sheet(state, alerts);
  // The defaults are the same as the website sheet, and Save stays off until there is a name and
  // at least one website.
  EXPECT_EQ(sheet.title(), "Add website list allowance");
  EXPECT_EQ(sheet.confirmButtonTitle(), "Save");
  EXPECT_EQ(sheet.allowanceValue(), "1");
  EXPECT_EQ(sheet.allowanceUnit(), TimeUnit::hours);
  EXPECT_FALSE(sheet.canSave());

  sheet.setNewWebsiteURL(" \t ");
  sheet.addWebsiteToList();  // blank: nothing, no message
  EXPECT_TRUE(sheet.websites().isEmpty());
  EXPECT_FALSE(sheet.showValidationError());

  sheet.setNewWebsiteURL("  Reddit.COM ");
  // Adding a website empties the field, which turns canAddWebsite back off.
  EXPECT_TRUE(sheet.canAddWebsite());
  sheet.addWebsiteToList();
  EXPECT_EQ(sheet.websites(), QStringList{"reddit.com"});
  EXPECT_EQ(sheet.newWebsiteURL(), "");
  EXPECT_FALSE(sheet.canAddWebsite());

  // Duplicates are detected after normalisation, so the trailing ideographic space and the upper
  // case still match. The field keeps the rejected text.
  sheet.setNewWebsiteURL(QStringLiteral("REDDIT.com\u3000"));
  sheet.addWebsiteToList();
  EXPECT_EQ(sheet.validationErrorMessage(), "This website is already in the list.");
  EXPECT_EQ(sheet.newWebsiteURL(), QStringLiteral("REDDIT.com\u3000"));

  sheet.setNewWebsiteURL("not a domain");  // the website field keeps the line
  // A website edit leaves the duplicate message visible.
  EXPECT_TRUE(sheet.showValidationError());
  sheet.addWebsiteToList();
  EXPECT_EQ(sheet.validationErrorMessage(), "Please enter a valid domain (e.g., youtube.com).");
  // Removing at an index past the end does nothing, and neither that nor a unit change hides the
  // message.
  sheet.removeWebsite(5);
  sheet.setAllowanceUnit(TimeUnit::minutes);
  EXPECT_TRUE(sheet.showValidationError());
  sheet.setNewWebsiteURL("news.example.com");
  sheet.addWebsiteToList();  // a success hides it
  EXPECT_FALSE(sheet.showValidationError());
  EXPECT_EQ(sheet.websites(), (QStringList{"reddit.com", "news.example.com"}));

  // Both entries are removed at index 0; with the list empty, Save stays off even with a name.
  sheet.removeWebsite(0);
  sheet.removeWebsite(0);
  EXPECT_TRUE(sheet.websites().isEmpty());
  sheet.setListName("Social");
  EXPECT_FALSE(sheet.canSave());
}

TEST(AddAllowanceList, SaveReportsTheFirstFailureAndAppendsOnlyOnSuccess) {
  core::AppState state;
  test::FakeAlertManager alerts;
  AddAllowanceListViewModel sheet(state, alerts);
  // The order of checks is name, then websites, then amount, and only the first failure is
  // reported.
  sheet.setListName("   ");
  EXPECT_FALSE(sheet.saveAllowanceList());
  EXPECT_EQ(sheet.validationErrorMessage(), "Please enter a list name.");
  sheet.setListName("  Social Media \n");
  EXPECT_FALSE(sheet.showValidationError());  // a name edit hides it
  EXPECT_FALSE(sheet.saveAllowanceList());
  EXPECT_EQ(sheet.validationErrorMessage(), "Please add at least one website.");
  sheet.setNewWebsiteURL("x.com");
  sheet.addWebsiteToList();
  // With the name and website in place, each invalid amount gives its own message and nothing is
  // stored.
  for (const auto& [amount, unit, message] :
       {std::tuple{"1.5", TimeUnit::hours, "Please enter a valid number."},
        std::tuple{"-1", TimeUnit::hours, "Allowance must be greater than 0."},
        std::tuple{"25", TimeUnit::hours, "Allowance can't exceed 24 hours."},
        std::tuple{"1441", TimeUnit::minutes, "Allowance can't exceed 24 hours."}}) {
    sheet.setAllowanceValue(amount);
    sheet.setAllowanceUnit(unit);
    EXPECT_FALSE(sheet.saveAllowanceList());
    EXPECT_EQ(sheet.validationErrorMessage(), message);
  }
  EXPECT_TRUE(listsOf(state).empty());

  // 12 hours becomes 43200 seconds, and the stored name is trimmed.
  sheet.setAllowanceValue(" 12 ");
  sheet.setAllowanceUnit(TimeUnit::hours);
  ASSERT_TRUE(sheet.saveAllowanceList());
  ASSERT_EQ(listsOf(state).size(), 1u);
  EXPECT_EQ(listsOf(state)[0].name, "Social Media");
  EXPECT_EQ(listsOf(state)[0].websites, std::vector<std::string>{"x.com"});
  EXPECT_EQ(listsOf(state)[0].allowanceInSeconds, 43200);
}

TEST(AddAllowanceList, EditModeStartsFromTheListAndHandsItBackUnderItsId) {
  using List = core::WebsiteAllowanceSettings::AllowanceList;
  // Stored seconds, the amount and unit shown, and the seconds expected back, or none if saving
  // fails. 90 seconds is shown as 1 minute, so saving unchanged returns 60; 0 is shown as 0 hours
  // and is rejected.
  const std::tuple<std::int64_t, QString, TimeUnit, std::optional<std::int64_t>> cases[] = {
      {7200, "2", TimeUnit::hours, 7200},
      {5400, "90", TimeUnit::minutes, 5400},
      {90, "1", TimeUnit::minutes, 60},
      {0, "0", TimeUnit::hours, std::nullopt},
  };
  for (const auto& [seconds, amount, unit, savedSeconds] : cases) {
    core::AppState state;
    test::FakeAlertManager alerts;
    const List stored(core::Uuid::random(), "Games", {"a.com", "b.com"}, seconds);
    state.editSettings([&](core::Settings& s) { s.websiteAllowanceSettings.allowanceLists.push_back(stored); });
    std::vector<List> updates;
    // Passing a stored list and a callback puts the sheet in edit mode. The callback here collects
    // each list and reports acceptance.
    AddAllowanceListViewModel sheet(state, alerts, stored, [&](const List& list) {
      updates.push_back(list);
      return true;
    });
    EXPECT_EQ(sheet.title(), "Edit website list");
    EXPECT_EQ(sheet.confirmButtonTitle(), "Save changes");
    EXPECT_EQ(sheet.listName(), "Games");
    EXPECT_EQ(sheet.websites(), (QStringList{"a.com", "b.com"}));
    EXPECT_EQ(sheet.allowanceValue(), amount);
    EXPECT_EQ(sheet.allowanceUnit(), unit);

    sheet.setListName(" Play ");
    // Started after the setup edit, so only a settings write made during the save would register.
    QSignalSpy changes(&state, &core::AppState::settingsChanged);
    EXPECT_EQ(sheet.saveAllowanceList(), savedSeconds.has_value());
    EXPECT_EQ(changes.count(), 0);  // the pane replaces the list, not the sheet
    if (!savedSeconds) {
      EXPECT_EQ(sheet.validationErrorMessage(), "Allowance must be greater than 0.");
      EXPECT_TRUE(updates.empty());
      continue;
    }
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].id(), stored.id());
    EXPECT_EQ(updates[0].name, "Play");
    EXPECT_EQ(updates[0].allowanceInSeconds, *savedSeconds);
  }
}

}  // namespace
}  // namespace norv::allowances
