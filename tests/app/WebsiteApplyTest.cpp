// "Apply" in the websites pane, through the app's real object graph: typing in a row saves and
// sends nothing; a finished edit saves; only "Apply" changes what the browsers and the daemon
// block, and during a session the session's own block stays until it ends.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include "app/coordinator/InForceController.h"
#include "app/statusbar/StatusBar.h"
#include "blocking/views/DomainListView.h"
#include "blocking/views/WebsitesBlockerSettingsView.h"
#include "core/state/AppState.h"
#include "daemonlink/DaemonLinkMessage.h"
#include "sessions/IDeepWorkSessionsManager.h"
#include "settings/views/SettingsView.h"
#include "shell/ISettingsWindowPresenter.h"
#include "tests/app/AppGraph.h"

namespace {

using namespace std::chrono_literals;
using norv::browser::BlockedSet;
using norv::browser::BlockRule;
using norv::core::Settings;
using norv::core::Uuid;

bool blocks(const BlockedSet& set, const std::string& host) {
  for (const BlockRule& rule : set.rules)
    if (rule.kind == BlockRule::Kind::hosts &&
        std::find(rule.hosts.begin(), rule.hosts.end(), host) != rule.hosts.end())
      return true;
  return false;
}

class WebsiteApply : public norv::test::AppGraph {
 protected:
  WebsiteApply() {
    Settings settings = Settings::defaults();
    settings.websiteBlockerSettings.isEnabled = true;
    settings.websiteBlockerSettings.blockAtSystemLevel = true;
    settings.websiteBlockerSettings.domainsToBlock = {{Uuid::random(), "global.example"}};
    auto session = norv::core::DeepWorkSession::makeDefault();
    session.name = "Writing";
    session.durationInSeconds = 1500;
    // The session blocks in the browsers only.
    session.websiteBlockerSettings.isEnabled = true;
    session.websiteBlockerSettings.blockAtSystemLevel = false;
    session.websiteBlockerSettings.domainsToBlock = {{Uuid::random(), "session.example"}};
    session.blockedApplicationsSettings.isEnabled = false;
    session.breakSettings.isEnabled = false;
    session.postureMonitoringSettings.isEnabled = false;
    session.scheduleSettings.isEnabled = false;
    settings.deepWorkSessions = {session};
    writeSettings(settings);
  }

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
  norv::blocking::WebsitesBlockerSettingsView* openPane() {
    d().settingsWindow.showSettingsWindow();
    norv::settings::SettingsView* view = nullptr;
    EXPECT_TRUE(norv::test::eventuallyProcessingEvents([&] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = top->findChild<norv::settings::SettingsView*>(); found && top->isVisible()) view = found;
      return view != nullptr;
    }));
    if (!view) return nullptr;
    view->select(norv::settings::TabType::trafficMonitoring);
    return qobject_cast<norv::blocking::WebsitesBlockerSettingsView*>(view->pane());
  }
  // A new row of the blocked list, and its field.
  QLineEdit* newBlockedRow(norv::blocking::WebsitesBlockerSettingsView& pane) {
    pane.addBlockedButton()->click();
    settle();
    const auto& rows = d().appState.settings().websiteBlockerSettings.domainsToBlock;
    QLineEdit* field = pane.blockedList()->field(rows.back().id());
    if (field) field->setFocus();
    return field;
  }
  std::vector<std::string> storedBlocked() const {
    std::vector<std::string> values;
    const auto stored = norv::test::readFile(norv::core::Constants::settingsFile(home));
    for (const auto& d : norv::core::decodeSettings(stored).websiteBlockerSettings.domainsToBlock)
      values.push_back(d.value);
    return values;
  }
  int websiteMessages() const {
    const auto text = norv::daemonlink::encodeDaemonLinkMessage(
        norv::daemonlink::DaemonLinkMessage::trafficMonitoringSettingsDidUpdate());
    return int(std::count(daemon.received.begin(), daemon.received.end(), text));
  }
  // The daemon has every message sent so far: the settings change the last save announced is in.
  void waitForSettingsNotice(std::size_t before) {
    const auto text = norv::daemonlink::encodeDaemonLinkMessage(
        norv::daemonlink::DaemonLinkMessage::applicationBlockingSettingsDidUpdate());
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] {
      clock.runDue();
      return std::count(daemon.received.begin() + std::ptrdiff_t(before), daemon.received.end(), text) > 0;
    }));
  }
};

TEST_F(WebsiteApply, TypingSendsNothingAFinishedEditSavesAndOnlyApplyBlocks) {
  launch();
  settle();
  ASSERT_FALSE(browsers.blockedSets.empty());
  ASSERT_TRUE(blocks(browsers.blockedSets.back(), "global.example"));
  auto* pane = openPane();
  ASSERT_NE(pane, nullptr);
  QLineEdit* field = newBlockedRow(*pane);
  ASSERT_NE(field, nullptr);

  const auto sets = browsers.blockedSets.size();
  const int toDaemon = websiteMessages();
  const auto saved = storedBlocked();
  QTest::keyClicks(field, "youtube.com");
  settle();
  EXPECT_EQ(browsers.blockedSets.size(), sets) << "no set per keystroke";
  EXPECT_EQ(storedBlocked(), saved) << "no save per keystroke";

  const auto received = daemon.received.size();
  QTest::keyClick(field, Qt::Key_Return);
  settle();
  EXPECT_EQ(storedBlocked(), (std::vector<std::string>{"global.example", "youtube.com"}));
  waitForSettingsNotice(received);
  EXPECT_EQ(browsers.blockedSets.size(), sets) << "a finished edit is not applied";
  EXPECT_EQ(websiteMessages(), toDaemon);

  pane->applyButton()->click();
  settle();
  ASSERT_EQ(browsers.blockedSets.size(), sets + 1);
  EXPECT_TRUE(blocks(browsers.blockedSets.back(), "youtube.com"));
  EXPECT_TRUE(norv::test::eventuallyProcessingEvents([&] { return websiteMessages() == toDaemon + 1; }));
}

TEST_F(WebsiteApply, ApplyDuringASessionKeepsTheSessionsBlockUntilItEnds) {
  launch();
  settle();
  const auto items = app->statusBar()->sessionsMenu().actions();
  ASSERT_FALSE(items.isEmpty());
  items.front()->trigger();
  settle();
  ASSERT_TRUE(d().deepWorkSessionsManager.session());
  ASSERT_TRUE(blocks(browsers.blockedSets.back(), "session.example"));

  auto* pane = openPane();
  ASSERT_NE(pane, nullptr);
  QLineEdit* field = newBlockedRow(*pane);
  ASSERT_NE(field, nullptr);
  QTest::keyClicks(field, "youtube.com");
  pane->applyButton()->click();
  settle();
  EXPECT_EQ(storedBlocked(), (std::vector<std::string>{"global.example", "youtube.com"}));
  // The session's browser block stands, and nothing else.
  const BlockedSet& during = browsers.blockedSets.back();
  EXPECT_TRUE(blocks(during, "session.example"));
  EXPECT_FALSE(blocks(during, "youtube.com"));
  EXPECT_FALSE(blocks(during, "global.example"));
  ASSERT_TRUE(d().inForce.applied().websites);
  EXPECT_EQ(d().inForce.applied().websites->domainsToBlock.front().value, "session.example");

  // At its end the global block comes back as applied.
  const auto end = d().deepWorkSessionsManager.sessionEnd();
  ASSERT_TRUE(end);
  clock.advance(std::chrono::duration_cast<std::chrono::milliseconds>(*end - clock.wallNow()) + 1s);
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !d().deepWorkSessionsManager.session(); }));
  settle();
  const BlockedSet& after = browsers.blockedSets.back();
  EXPECT_TRUE(blocks(after, "youtube.com"));
  EXPECT_TRUE(blocks(after, "global.example"));
  EXPECT_FALSE(blocks(after, "session.example"));
}

}  // namespace
