// "Apply" in the websites pane, through the app's real object graph: typing in a row saves and
// sends nothing; a finished edit is kept in the pane's draft, not in the settings file; only
// "Apply" writes the file and changes what the browsers and the daemon block (the file holds the
// change when the daemon hears of it), and during a session the session's own block stays until it ends.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include "app/coordinator/InForceController.h"
#include "app/statusbar/StatusBar.h"
#include "blocking/WebsitesDraft.h"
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

// True only when some rule of kind hosts lists `host` as an exact string; rules of other kinds are
// skipped, so a host matched only by another kind of rule counts here as not blocked.
bool blocks(const BlockedSet& set, const std::string& host) {
  for (const BlockRule& rule : set.rules)
    if (rule.kind == BlockRule::Kind::hosts &&
        std::find(rule.hosts.begin(), rule.hosts.end(), host) != rule.hosts.end())
      return true;
  return false;
}

class WebsiteApply : public norv::test::AppGraph {
 protected:
  // Writes the settings file before any launch: a global system-level list holding global.example,
  // and one 1500-second session, "Writing", whose own list holds session.example; every other
  // measure of the session is off, so only the website lists differ between a session and none.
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

  // Runs the due timers and pending events five times, then waits until the in-force controller
  // reports itself settled and agrees with the sessions manager on whether a session runs.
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
  // Finds the visible top-level window holding a SettingsView and switches it to the
  // trafficMonitoring tab; returns nullptr when no such window appears or the pane is not a
  // WebsitesBlockerSettingsView, so callers check it.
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
    // The new row's id is read from the back of the draft's list, so this relies on the draft
    // appending the added row last; the focus lets later key clicks land in its field.
    pane.addBlockedButton()->click();
    settle();
    const auto& rows = d().websitesDraft.settings().domainsToBlock;
    QLineEdit* field = pane.blockedList()->field(rows.back().id());
    if (field) field->setFocus();
    return field;
  }
  // Reads and decodes the settings file on every call, so it shows only what was written to disk,
  // never the pane's draft.
  std::vector<std::string> storedBlocked() const {
    std::vector<std::string> values;
    const auto stored = norv::test::readFile(norv::core::Constants::settingsFile(home));
    for (const auto& d : norv::core::decodeSettings(stored).websiteBlockerSettings.domainsToBlock)
      values.push_back(d.value);
    return values;
  }
  // Counts received messages equal to the encoded traffic-monitoring update, so tests compare
  // counts taken before and after an action.
  int websiteMessages() const {
    const auto text = norv::daemonlink::encodeDaemonLinkMessage(
        norv::daemonlink::DaemonLinkMessage::trafficMonitoringSettingsDidUpdate());
    return int(std::count(daemon.received.begin(), daemon.received.end(), text));
  }
};

TEST_F(WebsiteApply, TypingSendsNothingAFinishedEditWaitsAndOnlyApplyWritesAndBlocks) {
  launch();
  settle();
  ASSERT_FALSE(browsers.blockedSets.empty());
  ASSERT_TRUE(blocks(browsers.blockedSets.back(), "global.example"));
  auto* pane = openPane();
  ASSERT_NE(pane, nullptr);
  QLineEdit* field = newBlockedRow(*pane);
  ASSERT_NE(field, nullptr);

  // Baselines are taken after the new row exists, so the click that added it is not measured.
  const auto sets = browsers.blockedSets.size();
  const int toDaemon = websiteMessages();
  const auto saved = storedBlocked();
  QTest::keyClicks(field, "youtube.com");
  settle();
  EXPECT_EQ(browsers.blockedSets.size(), sets) << "no set per keystroke";
  EXPECT_EQ(storedBlocked(), saved) << "no save per keystroke";

  // Return finishes the edit; the draft keeps it, but neither the file, the browsers nor the
  // daemon may see it.
  QTest::keyClick(field, Qt::Key_Return);
  settle();
  EXPECT_EQ(storedBlocked(), saved) << "the file keeps what is applied";
  EXPECT_EQ(browsers.blockedSets.size(), sets) << "a finished edit is not applied";
  EXPECT_EQ(websiteMessages(), toDaemon);

  // What the daemon would read from the file the moment it hears of the change.
  std::vector<std::vector<std::string>> readByTheDaemon;
  // The handler reads the file at the moment the daemon's socket gets the update, matching the
  // message by substring, so a file write that came later would show up here as the old list.
  QObject::connect(daemonSocket.get(), &norv::daemonlink::DaemonLinkServer::messageReceived, daemonSocket.get(),
                   [&](const std::string& data) {
                     if (data.find("trafficMonitoringSettingsDidUpdate") != std::string::npos)
                       readByTheDaemon.push_back(storedBlocked());
                   });
  pane->applyButton()->click();
  // Before any timer of the app's runs: a write the settings store put off has not happened yet.
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !readByTheDaemon.empty(); }));
  // Exactly one update reached the daemon, and the file already held the applied list,
  // global.example first and the new row after it.
  EXPECT_EQ(readByTheDaemon, (std::vector<std::vector<std::string>>{{"global.example", "youtube.com"}}));
  settle();
  // Apply sends exactly one new set to the browsers.
  ASSERT_EQ(browsers.blockedSets.size(), sets + 1);
  EXPECT_TRUE(blocks(browsers.blockedSets.back(), "youtube.com"));
  EXPECT_EQ(websiteMessages(), toDaemon + 1);
}

TEST_F(WebsiteApply, ApplyDuringASessionKeepsTheSessionsBlockUntilItEnds) {
  launch();
  settle();
  // The first item of the sessions menu starts "Writing", the only session written by the fixture.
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
  // Typing without Return or Apply leaves the file as the fixture wrote it.
  EXPECT_EQ(storedBlocked(), (std::vector<std::string>{"global.example"}));
  pane->applyButton()->click();
  settle();
  EXPECT_EQ(storedBlocked(), (std::vector<std::string>{"global.example", "youtube.com"}));
  // The session's browser block stands, and nothing else.
  const BlockedSet& during = browsers.blockedSets.back();
  EXPECT_TRUE(blocks(during, "session.example"));
  EXPECT_FALSE(blocks(during, "youtube.com"));
  EXPECT_FALSE(blocks(during, "global.example"));
  // The controller's applied websites are the session's own list, not the global one just written.
  ASSERT_TRUE(d().inForce.applied().websites);
  EXPECT_EQ(d().inForce.applied().websites->domainsToBlock.front().value, "session.example");

  // At its end the global block comes back as applied.
  const auto end = d().deepWorkSessionsManager.sessionEnd();
  ASSERT_TRUE(end);
  // Advances by the time left until the recorded end plus one second, cast to milliseconds for the
  // test clock, so the end falls due on this step.
  clock.advance(std::chrono::duration_cast<std::chrono::milliseconds>(*end - clock.wallNow()) + 1s);
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !d().deepWorkSessionsManager.session(); }));
  settle();
  // Once the session is over, the last set carries the applied global list, the row added during
  // the session included, and no longer the session's site.
  const BlockedSet& after = browsers.blockedSets.back();
  EXPECT_TRUE(blocks(after, "youtube.com"));
  EXPECT_TRUE(blocks(after, "global.example"));
  EXPECT_FALSE(blocks(after, "session.example"));
}

}  // namespace
