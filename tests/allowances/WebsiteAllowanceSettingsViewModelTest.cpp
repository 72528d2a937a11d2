/*
 * Checks WebsiteAllowanceSettingsViewModel against a plain AppState: removal by id, replacing a
 * list in place, and the enable switch with its change signal. The fixture seeds two allowances
 * for the same domain under different ids, plus two lists in a known order, so the tests can tell
 * matching by id from matching by domain and can check that order is kept.
 */
#include "allowances/WebsiteAllowanceSettingsViewModel.h"
#include "core/state/AppState.h"
#include "tests/support/FakeAlertManager.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace norv::allowances {
namespace {

using Allowance = core::WebsiteAllowanceSettings::WebsiteAllowance;
using List = core::WebsiteAllowanceSettings::AllowanceList;

struct AllowancesPane : ::testing::Test {
  core::AppState state;
  test::FakeAlertManager alerts;
  WebsiteAllowanceSettingsViewModel model{state, alerts};
  // Both allowances share one domain, so only their ids tell them apart.
  const Allowance first{core::Uuid::random(), "example.com", 600};
  const Allowance second{core::Uuid::random(), "example.com", 1200};
  const List games{core::Uuid::random(), "Games", {"a.com"}, 3600};
  const List news{core::Uuid::random(), "News", {"b.com", "c.com"}, 7200};

  void SetUp() override {
    state.editSettings([&](core::Settings& s) {
      s.websiteAllowanceSettings.allowances = {first, second};
      s.websiteAllowanceSettings.allowanceLists = {games, news};
    });
  }
  // The list names come back in the model's order, which lets the tests compare order as well as
  // content.
  std::vector<std::string> listNames() const {
    std::vector<std::string> names;
    for (const auto& l : model.allowanceLists()) names.push_back(l.name);
    return names;
  }
};

TEST_F(AllowancesPane, RemovesByIdOnlyTheMatchingEntry) {
  // A random id matches no entry, so the call removes nothing.
  model.removeAllowance(core::Uuid::random());
  EXPECT_EQ(model.allowances().size(), 2u);
  model.removeAllowance(first.id());  // same domain, other id: stays
  ASSERT_EQ(model.allowances().size(), 1u);
  EXPECT_EQ(model.allowances()[0].id(), second.id());
  model.removeList(news.id());
  EXPECT_EQ(listNames(), std::vector<std::string>{"Games"});
}

// A known id is replaced at its own index, position 0. An unknown id changes nothing and emits no
// settingsChanged from the state.
TEST_F(AllowancesPane, UpdateReplacesInPlaceAndNeverAppends) {
  List renamed = games;
  renamed.name = "Play";
  model.updateList(renamed);
  EXPECT_EQ(listNames(), (std::vector<std::string>{"Play", "News"}));
  EXPECT_EQ(model.allowanceLists()[0].id(), games.id());

  QSignalSpy changes(&state, &core::AppState::settingsChanged);
  model.updateList(List(core::Uuid::random(), "Gone", {}, 60));
  EXPECT_EQ(listNames(), (std::vector<std::string>{"Play", "News"}));
  EXPECT_EQ(changes.count(), 0);
}

// The model reports every AppState change, including the curfew edit that touches no allowance
// field, so the spy counts two: the switch and the curfew edit.
TEST_F(AllowancesPane, TheSwitchChangesOnlyItsFlagAndEveryChangeIsReported) {
  QSignalSpy shown(&model, &WebsiteAllowanceSettingsViewModel::settingsChanged);
  model.setIsEnabled(true);
  EXPECT_TRUE(state.settings().websiteAllowanceSettings.isEnabled);
  EXPECT_EQ(model.allowances().size(), 2u);
  EXPECT_EQ(model.allowanceLists().size(), 2u);
  state.editSettings([](core::Settings& s) { s.curfewSettings.isEnabled = true; });  // elsewhere
  EXPECT_EQ(shown.count(), 2);
}

}  // namespace
}  // namespace norv::allowances
