/*
 * Exercises both allowance view models against a real AppState and a fake alert manager. The
 * single-website dialog checks the domain first and the amount second. It appends one record and
 * emits settingsChanged only on success, and it keeps the typed fields on failure. The list dialog
 * collects normalised websites with no duplicates and reports the first failing check on save. In
 * edit mode it fills itself from a stored list and hands the result, under the same id, to a
 * callback instead of writing the settings.
 */
#include "allowances/AddAllowanceListViewModel.h"
#include "allowances/AddWebsiteAllowanceViewModel.h"
#include "core/state/AppState.h"
#include "tests/support/FakeAlertManager.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace norv::allowances {
namespace {

// Shortcuts to the two vectors the dialogs append to. They return references into the state, so
// they are valid only while that state lives.
const auto& allowancesOf(const core::AppState& s) { return s.settings().websiteAllowanceSettings.allowances; }
const auto& listsOf(const core::AppState& s) { return s.settings().websiteAllowanceSettings.allowanceLists; }

TEST(AddWebsiteAllowance, ChecksRunInOrderAndOnlyASuccessStores) {
  // Only success cases fill url and seconds; failing cases leave them at their defaults.
  struct Case {
    QString domain, amount;
    TimeUnit unit;
    QString message;  // empty: stored
    std::string url = {};
    std::int64_t seconds = 0;
  };
  const QString invalid = "Please enter a valid domain (e.g., youtube.com).";
  // Seconds are the amount times 3600 for hours or 60 for minutes, so 90 minutes gives 5400. Both
  // 24 hours and 1440 minutes reach exactly 86400 and are accepted, while 25 hours and 1441
  // minutes fail.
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
  // Each case gets a fresh state and dialog, so exactly one record is expected and no case can see
  // an earlier success.
  for (const auto& c : cases) {
    core::AppState state;
    test::FakeAlertManager alerts;
    AddWebsiteAllowanceViewModel dialog(state, alerts);
    dialog.setNewWebsiteURL(c.domain);
    dialog.setAllowanceValue(c.amount);
    dialog.setAllowanceUnit(c.unit);
    // The spy is created after the setters, so it counts only what addAllowance emits.
    QSignalSpy saved(&state, &core::AppState::settingsChanged);
    const bool closes = dialog.addAllowance();
    SCOPED_TRACE(c.domain.toStdString() + " / " + c.amount.toStdString());
    EXPECT_EQ(closes, c.message.isEmpty());
    EXPECT_EQ(dialog.showValidationError(), !c.message.isEmpty());
    if (!c.message.isEmpty()) {
      EXPECT_EQ(dialog.validationErrorMessage(), c.message);
      EXPECT_EQ(saved.count(), 0);
      EXPECT_EQ(dialog.newWebsiteURL(), c.domain);  // the fields keep what was typed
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
  AddWebsiteAllowanceViewModel dialog(state, alerts);
  // A new dialog starts with an empty domain and an amount of 1 hour, and shows no error.
  EXPECT_EQ(dialog.newWebsiteURL(), "");
  EXPECT_EQ(dialog.allowanceValue(), "1");
  EXPECT_EQ(dialog.allowanceUnit(), TimeUnit::hours);
  EXPECT_FALSE(dialog.showValidationError());
  EXPECT_FALSE(dialog.canAdd());
  // Unicode whitespace alone still counts as blank for canAdd.
  dialog.setNewWebsiteURL(QStringLiteral(" \u00A0"));
  EXPECT_FALSE(dialog.canAdd());
  // canAdd only checks that something is typed, so "x" enables adding but then fails validation.
  dialog.setNewWebsiteURL("x");
  EXPECT_TRUE(dialog.canAdd());

  EXPECT_FALSE(dialog.addAllowance());
  ASSERT_TRUE(dialog.showValidationError());
  // Changing the domain or the unit leaves the error showing; only changing the amount text clears
  // it.
  dialog.setNewWebsiteURL("example.com");
  dialog.setAllowanceUnit(TimeUnit::minutes);
  EXPECT_TRUE(dialog.showValidationError());
  dialog.setAllowanceValue("2");
  EXPECT_FALSE(dialog.showValidationError());
}

TEST(AddWebsiteAllowance, TheSameDomainTwiceGivesTwoRecords) {
  core::AppState state;
  test::FakeAlertManager alerts;
  for (int i = 0; i < 2; ++i) {
    // Separate dialogs do not de-duplicate, so each add creates its own record with a distinct id.
    AddWebsiteAllowanceViewModel dialog(state, alerts);
    dialog.setNewWebsiteURL("example.com");
    ASSERT_TRUE(dialog.addAllowance());
  }
  ASSERT_EQ(allowancesOf(state).size(), 2u);
  EXPECT_NE(allowancesOf(state)[0].id(), allowancesOf(state)[1].id());
}

TEST(AddAllowanceList, AddModeCollectsWebsitesOnceEachNormalised) {
  core::AppState state;
  test::FakeAlertManager alerts;
  AddAllowanceListViewModel dialog(state, alerts);
  // The defaults match the website dialog. Saving needs a name and at least one website, so it
  // starts disabled.
  EXPECT_EQ(dialog.title(), "Add website list allowance");
  EXPECT_EQ(dialog.confirmButtonTitle(), "Save");
  EXPECT_EQ(dialog.allowanceValue(), "1");
  EXPECT_EQ(dialog.allowanceUnit(), TimeUnit::hours);
  EXPECT_FALSE(dialog.canSave());

  dialog.setNewWebsiteURL(" \t ");
  dialog.addWebsiteToList();  // blank: nothing, no message
  EXPECT_TRUE(dialog.websites().isEmpty());
  EXPECT_FALSE(dialog.showValidationError());

  dialog.setNewWebsiteURL("  Reddit.COM ");
  // canAddWebsite depends on the field being non-blank, and adding clears the field, so the button
  // turns off again.
  EXPECT_TRUE(dialog.canAddWebsite());
  dialog.addWebsiteToList();
  EXPECT_EQ(dialog.websites(), QStringList{"reddit.com"});
  EXPECT_EQ(dialog.newWebsiteURL(), "");
  EXPECT_FALSE(dialog.canAddWebsite());

  // The duplicate check runs after normalisation: the ideographic space and the case difference
  // still match "reddit.com", and the rejected text stays in the field.
  dialog.setNewWebsiteURL(QStringLiteral("REDDIT.com\u3000"));
  dialog.addWebsiteToList();
  EXPECT_EQ(dialog.validationErrorMessage(), "This website is already in the list.");
  EXPECT_EQ(dialog.newWebsiteURL(), QStringLiteral("REDDIT.com\u3000"));

  dialog.setNewWebsiteURL("not a domain");  // the website field keeps the line
  // Editing the website text does not hide the duplicate message.
  EXPECT_TRUE(dialog.showValidationError());
  dialog.addWebsiteToList();
  EXPECT_EQ(dialog.validationErrorMessage(), "Please enter a valid domain (e.g., youtube.com).");
  // An index past the end is ignored and, like a unit change, leaves the message showing.
  dialog.removeWebsite(5);
  dialog.setAllowanceUnit(TimeUnit::minutes);
  EXPECT_TRUE(dialog.showValidationError());
  dialog.setNewWebsiteURL("news.example.com");
  dialog.addWebsiteToList();  // a success hides it
  EXPECT_FALSE(dialog.showValidationError());
  EXPECT_EQ(dialog.websites(), (QStringList{"reddit.com", "news.example.com"}));

  // Removing index 0 twice empties the list; with no websites left, a name alone does not enable
  // Save.
  dialog.removeWebsite(0);
  dialog.removeWebsite(0);
  EXPECT_TRUE(dialog.websites().isEmpty());
  dialog.setListName("Social");
  EXPECT_FALSE(dialog.canSave());
}

TEST(AddAllowanceList, SaveReportsTheFirstFailureAndAppendsOnlyOnSuccess) {
  core::AppState state;
  test::FakeAlertManager alerts;
  AddAllowanceListViewModel dialog(state, alerts);
  // Save checks the name, then the websites, then the amount, and shows only the first failure.
  dialog.setListName("   ");
  EXPECT_FALSE(dialog.saveAllowanceList());
  EXPECT_EQ(dialog.validationErrorMessage(), "Please enter a list name.");
  dialog.setListName("  Social Media \n");
  EXPECT_FALSE(dialog.showValidationError());  // a name edit hides it
  EXPECT_FALSE(dialog.saveAllowanceList());
  EXPECT_EQ(dialog.validationErrorMessage(), "Please add at least one website.");
  dialog.setNewWebsiteURL("x.com");
  dialog.addWebsiteToList();
  // With a name and one website in place, each bad amount fails with its own message and nothing
  // is appended.
  for (const auto& [amount, unit, message] :
       {std::tuple{"1.5", TimeUnit::hours, "Please enter a valid number."},
        std::tuple{"-1", TimeUnit::hours, "Allowance must be greater than 0."},
        std::tuple{"25", TimeUnit::hours, "Allowance can't exceed 24 hours."},
        std::tuple{"1441", TimeUnit::minutes, "Allowance can't exceed 24 hours."}}) {
    dialog.setAllowanceValue(amount);
    dialog.setAllowanceUnit(unit);
    EXPECT_FALSE(dialog.saveAllowanceList());
    EXPECT_EQ(dialog.validationErrorMessage(), message);
  }
  EXPECT_TRUE(listsOf(state).empty());

  // Twelve hours is 12 × 3600 = 43200 seconds; the list name is stored trimmed.
  dialog.setAllowanceValue(" 12 ");
  dialog.setAllowanceUnit(TimeUnit::hours);
  ASSERT_TRUE(dialog.saveAllowanceList());
  ASSERT_EQ(listsOf(state).size(), 1u);
  EXPECT_EQ(listsOf(state)[0].name, "Social Media");
  EXPECT_EQ(listsOf(state)[0].websites, std::vector<std::string>{"x.com"});
  EXPECT_EQ(listsOf(state)[0].allowanceInSeconds, 43200);
}

TEST(AddAllowanceList, EditModeStartsFromTheListAndHandsItBackUnderItsId) {
  using List = core::WebsiteAllowanceSettings::AllowanceList;
  // Each tuple holds the stored seconds, the amount and unit the dialog shows, and the seconds
  // handed back, or none when saving must fail. 90 seconds shows as 1 minute, so an unedited save
  // returns 60. 0 shows as 0 hours and is rejected.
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
    // Edit mode takes the stored list and a callback; this one records each list it receives and
    // accepts it.
    AddAllowanceListViewModel dialog(state, alerts, stored, [&](const List& list) {
      updates.push_back(list);
      return true;
    });
    EXPECT_EQ(dialog.title(), "Edit website list");
    EXPECT_EQ(dialog.confirmButtonTitle(), "Save changes");
    EXPECT_EQ(dialog.listName(), "Games");
    EXPECT_EQ(dialog.websites(), (QStringList{"a.com", "b.com"}));
    EXPECT_EQ(dialog.allowanceValue(), amount);
    EXPECT_EQ(dialog.allowanceUnit(), unit);

    dialog.setListName(" Play ");
    // The spy starts after the setup edit, so it would catch only a write made by the save itself.
    QSignalSpy changes(&state, &core::AppState::settingsChanged);
    EXPECT_EQ(dialog.saveAllowanceList(), savedSeconds.has_value());
    EXPECT_EQ(changes.count(), 0);  // the pane replaces the list, not the dialog
    if (!savedSeconds) {
      EXPECT_EQ(dialog.validationErrorMessage(), "Allowance must be greater than 0.");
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
