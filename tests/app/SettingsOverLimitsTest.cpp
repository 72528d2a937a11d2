// A settings file with more than the panes take, as an older version, an import or a hand edit
// leaves it: a session that allows 6,000 subdomains and one address too long for its form, and a
// 70 KB address in the global list. Through the app's real object graph: nothing the user wrote is
// dropped (the file is as written after the start), the browsers are handed every entry (they
// leave out what no message can carry, and say so), and the websites pane and the session's card
// name the entries too long for them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <set>
#include <string>

#include "app/coordinator/InForceController.h"
#include "app/statusbar/StatusBar.h"
#include "blocking/views/WebsitesBlockerSettingsView.h"
#include "sessions/IDeepWorkSessionsManager.h"
#include "sessions/views/SessionCard.h"
#include "settings/views/SettingsView.h"
#include "shell/ISettingsWindowPresenter.h"
#include "tests/app/AppGraph.h"

namespace {

using norv::browser::BlockRule;
using norv::core::Settings;
using norv::core::Uuid;

class SettingsOverLimits : public norv::test::AppGraph {
 protected:
  void settle() {
    for (int i = 0; i < 5; ++i) {
      clock.runDue();
      QCoreApplication::processEvents();
    }
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] {
      return d().inForce.isSettled() &&
             d().inForce.session().has_value() == d().deepWorkSessionsManager.session().has_value();
    }));
  }
  norv::settings::SettingsView* settingsView() {
    d().settingsWindow.showSettingsWindow();
    norv::settings::SettingsView* view = nullptr;
    EXPECT_TRUE(norv::test::eventuallyProcessingEvents([&] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = top->findChild<norv::settings::SettingsView*>(); found && top->isVisible()) view = found;
      return view != nullptr;
    }));
    return view;
  }
  // The rule the browsers hold for `host`, if any.
  static const BlockRule* ruleFor(const norv::browser::BlockedSet& set, const std::string& host) {
    for (const BlockRule& rule : set.rules)
      if (rule.kind == BlockRule::Kind::hosts && std::count(rule.hosts.begin(), rule.hosts.end(), host)) return &rule;
    return nullptr;
  }
};

TEST_F(SettingsOverLimits, NothingIsDroppedTheBrowsersGetEveryEntryAndThePanesNameTheLongOnes) {
  const std::string longAddress = "https://news.example/" + std::string(70 * 1024, 'p');
  const std::string longAllowed = "https://wide.example/" + std::string(3000, 'q');
  Settings settings = Settings::defaults();
  settings.websiteBlockerSettings.isEnabled = true;
  settings.websiteBlockerSettings.domainsToBlock = {{Uuid::random(), "news.example"}, {Uuid::random(), longAddress}};
  auto session = norv::core::DeepWorkSession::makeDefault();
  session.name = "Allowing";
  session.durationInSeconds = 1500;
  session.websiteBlockerSettings.isEnabled = true;
  session.websiteBlockerSettings.domainsToBlock = {{Uuid::random(), "wide.example"}};
  std::set<std::string> allowed;
  for (int i = 0; i < 6000; ++i) {
    const std::string host = "s" + std::to_string(i) + ".wide.example";
    allowed.insert(host);
    session.websiteBlockerSettings.domainsWhitelist.emplace_back(Uuid::random(), host);
  }
  session.websiteBlockerSettings.domainsWhitelist.emplace_back(Uuid::random(), longAllowed);
  session.blockedApplicationsSettings.isEnabled = false;
  session.breakSettings.isEnabled = false;
  session.postureMonitoringSettings.isEnabled = false;
  session.scheduleSettings.isEnabled = false;
  settings.deepWorkSessions = {session};
  writeSettings(settings);
  const auto file = norv::core::Constants::settingsFile(home);
  const std::string written = norv::test::readFile(file);

  launch();
  settle();
  EXPECT_TRUE(norv::test::readFile(file) == written) << "the file is as the user wrote it";
  std::error_code none;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), none))
    EXPECT_EQ(entry.path().filename().string().find(".settings.json."), std::string::npos) << entry.path();

  // The global block: the site and the long address both go to the browsers.
  ASSERT_FALSE(browsers.blockedSets.empty());
  const auto& global = browsers.blockedSets.back();
  EXPECT_NE(ruleFor(global, "news.example"), nullptr);
  EXPECT_TRUE(std::any_of(global.rules.begin(), global.rules.end(), [](const BlockRule& rule) {
    return rule.kind == BlockRule::Kind::address && rule.pattern.size() > 70 * 1024;
  })) << "the long address is handed over";

  // The session: every allowed subdomain stays open in the browsers.
  const auto items = app->statusBar()->sessionsMenu().actions();
  ASSERT_FALSE(items.isEmpty());
  items.front()->trigger();
  settle();
  ASSERT_TRUE(d().deepWorkSessionsManager.session());
  const BlockRule* wide = ruleFor(browsers.blockedSets.back(), "wide.example");
  ASSERT_NE(wide, nullptr);
  std::set<std::string> open(wide->except.begin(), wide->except.end());
  EXPECT_TRUE(std::includes(open.begin(), open.end(), allowed.begin(), allowed.end()))
      << open.size() << " hosts kept open of " << allowed.size();
  EXPECT_TRUE(std::any_of(browsers.blockedSets.back().rules.begin(), browsers.blockedSets.back().rules.end(),
                          [](const BlockRule& rule) { return rule.kind == BlockRule::Kind::allowedAddress; }));

  // Each pane says where an entry is too long for it.
  auto* view = settingsView();
  ASSERT_NE(view, nullptr);
  view->select(norv::settings::TabType::trafficMonitoring);
  auto* websites = qobject_cast<norv::blocking::WebsitesBlockerSettingsView*>(view->pane());
  ASSERT_NE(websites, nullptr);
  EXPECT_TRUE(websites->browserStatus()->isVisibleTo(websites));
  EXPECT_TRUE(websites->browserStatus()->text().startsWith("1 entry is longer than"))
      << websites->browserStatus()->text().toStdString();
  view->select(norv::settings::TabType::deepWorkSessions);
  norv::sessions::SessionRowView* card = nullptr;
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] {
    for (auto* found : view->findChildren<norv::sessions::SessionRowView*>())
      if (found->accessibleName() == "Allowing") card = found;
    return card != nullptr;
  }));
  EXPECT_TRUE(card->entryNotice()->isVisibleTo(card));
  EXPECT_TRUE(card->entryNotice()->text().startsWith("1 entry of this session is longer than"))
      << card->entryNotice()->text().toStdString();
}

}  // namespace
