/*
 * Tests the website-blocking settings pane model over a real app state and a draft file in a
 * temporary folder, with fakes for the system-wide blocker, file picker, alerts and browsers. Each
 * test edits through the model, then checks three layers apart: what the pane shows, what the
 * draft keeps, and what the settings hold once Apply writes them. The browser-status tests feed
 * reports of unapplied entries and processes in a fake /proc, and drain the worker pool before
 * they read the status. Further tests cover the blocking-page name helpers, category toggling, and
 * a draft kept across a restart.
 */
#include "blocking/CategorySelection.h"
#include "blocking/WebsitesBlockerSettingsViewModel.h"
#include "blocking/WebsitesDraft.h"
#include "core/domain/BlockListLimits.h"
#include "core/domain/SettingsRepair.h"
#include "core/state/AppState.h"
#include "core/time/ManualClock.h"
#include "linux/LinuxBrowserExtensionCheck.h"
#include "tests/blocking/support/FakeProcRoot.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeBrowserControl.h"
#include "tests/support/FakeFocus.h"
#include "tests/support/ScreenFakes.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace norv::blocking {
namespace {

using Names = std::vector<std::string>;
using List = WebsitesBlockerSettingsViewModel::DomainList;

// Members are built in declaration order, so the state, the journal behind the fake blocker, the
// picker, the alerts and the draft path all exist before the draft and the model that take
// references to them.
struct WebsitesPane : ::testing::Test {
  core::AppState state;
  test::Journal applied;
  test::FakeGlobalWebsiteBlocking globalBlocker{applied};
  test::QueuedPicker picker;
  test::FakeAlertManager alerts;
  // Each fixture gets its own temporary folder, so a draft file left by one test is never read by
  // the next.
  const std::filesystem::path draftFile = test::makeTempDir("draft") / WebsitesDraft::kFileName;
  WebsitesDraft draft{state, draftFile};
  WebsitesBlockerSettingsViewModel model{state, globalBlocker, draft, picker, alerts};

  // What is applied: the settings, which the app blocks and the daemon reads.
  const auto& blocker() const { return state.settings().websiteBlockerSettings; }
  // Collects each row's shown text in display order, so tests can compare against a Names literal;
  // text typed but not yet finished shows here as typed.
  Names values(List list) const {
    Names out;
    for (const auto& d : model.domains(list)) out.push_back(d.value);
    return out;
  }
};

// Each case first sets the applied settings, then sends one report; every report must emit exactly
// one status change.
TEST_F(WebsitesPane, SaysWhatEachBrowserCouldNotBlockAndWhetherTheSystemStillBlocksIt) {
  test::FakeBrowserControl browsers;
  // Only a pane given the browser control hears reports; the fixture's model has none, so its
  // status stays empty.
  WebsitesBlockerSettingsViewModel pane{state, globalBlocker, draft, picker, alerts, &browsers};
  QSignalSpy changed(&pane, &WebsitesBlockerSettingsViewModel::browserStatusChanged);
  EXPECT_TRUE(pane.browserStatus().isEmpty());
  EXPECT_TRUE(model.browserStatus().isEmpty()) << "a pane without the browsers";

  struct Case {
    const char* name;
    std::vector<ports::UnappliedEntries> unapplied;
    bool systemLevel;
    QString status;
  };
  // The third case sends two reports under one browser name, 3 then 5, and expects one line with
  // 5, so counts under one name are not summed.
  const std::vector<Case> cases = {
      {"one browser", {{"Chromium", 312}}, false, "312 entries could not be blocked in Chromium."},
      {"blocked at system level too",
       {{"Chromium", 312}},
       true,
       "312 entries could not be blocked in Chromium. Blocking at system level still blocks their sites."},
      {"two profiles of one browser and another browser",
       {{"Chromium", 3}, {"Firefox", 2}, {"Chromium", 5}},
       false,
       "5 entries could not be blocked in Chromium.\n2 entries could not be blocked in Firefox."},
      {"all blocked again", {}, false, ""},
  };
  for (const auto& c : cases) {
    // The system-level sentence depends on blockAtSystemLevel as applied when the report arrives,
    // so the settings are edited before the report.
    state.editSettings([&](core::Settings& s) {
      s.websiteBlockerSettings.isEnabled = true;
      s.websiteBlockerSettings.blockAtSystemLevel = c.systemLevel;
    });
    // Cleared after the settings edit, so that the count below covers only the report.
    changed.clear();
    browsers.sayUnapplied(c.unapplied);
    EXPECT_EQ(changed.count(), 1) << c.name;
    EXPECT_EQ(pane.browserStatus(), c.status) << c.name;
  }
}

// A browser counts as having its extension once a host process that is its child has been
// introduced for it. Two processes with the same executable give one line, and that line stays
// until both have a host.
TEST_F(WebsitesPane, NamesEachBrowserRunningWithoutTheExtensionUntilItConnects) {
  constexpr const char* kEsr = "/usr/lib/firefox-esr/firefox-esr";
  constexpr const char* kHost = "/usr/libexec/com.brindlelabs.norv.browser";
  test::FakeProcRoot proc;
  test::FakeBrowserControl browsers;
  core::ManualClock clock;
  // The fake /proc gives every process the current uid by default, so every added process belongs
  // to the user the check looks at.
  linux::LinuxBrowserExtensionCheck check(browsers, clock, {.procRoot = proc.path(), .user = ::getuid()});
  // Two profiles of Firefox ESR, and a Chromium that blocks all but 3 entries.
  proc.add({.pid = 100, .exe = kEsr, .comm = "firefox-esr"});
  proc.add({.pid = 300, .exe = kEsr, .comm = "firefox-esr"});
  const QString restartEsr =
      "Firefox is running without Norv's extension: quit and reopen Firefox so Norv can block websites in it.";
  const QString restartChromium =
      "Chromium is running without Norv's extension: quit and reopen Chromium so Norv can block websites in it.";
  // The looks run on a worker: each has answered once the pool is idle and its answer was taken.
  const auto looked = [] {
    // The check runs on a pool thread: waiting for the pool lets it finish, and processing events
    // delivers its queued answer to the pane on this thread.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
  };

  WebsitesBlockerSettingsViewModel pane{state, globalBlocker, draft, picker, alerts, &browsers, &check};
  QSignalSpy changed(&pane, &WebsitesBlockerSettingsViewModel::browserStatusChanged);
  looked();
  // Nothing asked for a check here, so the pane looked when it was built.
  EXPECT_EQ(pane.browserStatus(), restartEsr) << "looked as the pane opened, one line for both profiles";

  // Chromium starts while the pane is open: named once the pane looks again.
  proc.add({.pid = 200, .exe = "/usr/lib/chromium/chromium", .comm = "chromium"});
  // A new process alone changes nothing: the pane reads /proc only when it looks.
  EXPECT_EQ(pane.browserStatus(), restartEsr);
  changed.clear();
  pane.checkBrowsers();
  looked();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(pane.browserStatus(), restartChromium + "\n" + restartEsr);
  pane.checkBrowsers();
  looked();
  // A second look with the same answer emits no change, so the count stays at 1.
  EXPECT_EQ(changed.count(), 1) << "nothing new";

  proc.add({.pid = 250, .exe = kHost, .comm = "host", .parent = 200});
  // No checkBrowsers call follows: the introduction and the report make the pane look again, and
  // looked() only drains that work.
  browsers.introduce({"Chromium"}, 250);
  browsers.sayUnapplied({{"Chromium", 3}});
  looked();
  // The extension line for this browser is gone and its unapplied count takes its place, after the
  // remaining extension line.
  EXPECT_EQ(pane.browserStatus(), restartEsr + "\n3 entries could not be blocked in Chromium.");
  // One profile's extension connects: the other still runs without it.
  proc.add({.pid = 150, .exe = kHost, .comm = "host", .parent = 100});
  browsers.introduce({"Firefox"}, 150);
  looked();
  EXPECT_EQ(pane.browserStatus(), restartEsr + "\n3 entries could not be blocked in Chromium.");
  proc.add({.pid = 350, .exe = kHost, .comm = "host", .parent = 300});
  browsers.introduce({"Firefox"}, 350);
  looked();
  EXPECT_EQ(pane.browserStatus(), "3 entries could not be blocked in Chromium.");
}

// The pane's changes wait in the draft: the settings keep what was applied until Apply writes
// them, Cancel drops them, and Apply and Cancel show while anything is not applied.
TEST_F(WebsitesPane, ChangesWaitUntilApplyAndCancelDropsThem) {
  EXPECT_FALSE(model.showSaveSettingsButton());
  QSignalSpy shown(&model, &WebsitesBlockerSettingsViewModel::showSaveSettingsButtonChanged);
  QSignalSpy saved(&state, &core::AppState::settingsChanged);
  // Two edits, but the button's signal fires once, because it fires only when the button's
  // visibility flips.
  model.setIsEnabled(true);
  model.setBlockAtSystemLevel(true);
  EXPECT_TRUE(model.showSaveSettingsButton());
  EXPECT_EQ(shown.count(), 1);
  EXPECT_TRUE(model.isEnabled() && model.blockAtSystemLevel()) << "the pane shows its changes";
  EXPECT_FALSE(blocker().isEnabled || blocker().blockAtSystemLevel) << "the settings keep what was applied";
  EXPECT_EQ(saved.count(), 0);

  // Apply writes both fields in one settings change and removes the draft file; the fake blocker's
  // journal stays empty.
  model.applyConfiguration();
  EXPECT_FALSE(model.showSaveSettingsButton());
  EXPECT_TRUE(blocker().isEnabled && blocker().blockAtSystemLevel);
  EXPECT_EQ(saved.count(), 1) << "written in one change, which the in-force controller applies";
  EXPECT_TRUE(applied.empty()) << "not applied a second time";
  EXPECT_FALSE(std::filesystem::exists(draftFile));

  // Another pane's change offers nothing to apply here; changed back, nothing is left to apply.
  state.editSettings([](core::Settings& s) { s.breakSettings.isEnabled = true; });
  EXPECT_FALSE(model.showSaveSettingsButton());
  model.setIsEnabled(false);
  model.setIsEnabled(true);
  EXPECT_FALSE(model.showSaveSettingsButton());
  model.applyConfiguration();  // directly: with nothing to write, applied again as the user asks
  // The direct Apply above is the only entry in the journal.
  EXPECT_EQ(applied, test::Journal{"websites applied"});

  // Changes outlive the pane; Cancel drops them, the pane shows what is applied.
  model.setBlockAtSystemLevel(false);
  model.addDomainToBlock();
  // A second pane over the same draft shows the changes the first one made.
  WebsitesBlockerSettingsViewModel reopened(state, globalBlocker, draft, picker, alerts);
  EXPECT_TRUE(reopened.showSaveSettingsButton());
  EXPECT_FALSE(reopened.blockAtSystemLevel());
  // Both panes share the draft, so Cancel in one returns the other to what is applied as well.
  reopened.cancelConfiguration();
  EXPECT_FALSE(reopened.showSaveSettingsButton());
  EXPECT_FALSE(model.showSaveSettingsButton());
  EXPECT_TRUE(model.blockAtSystemLevel());
  EXPECT_TRUE(model.domains(List::toBlock).empty());
  EXPECT_TRUE(blocker().blockAtSystemLevel);
  // The one entry is still the one from the direct Apply earlier.
  EXPECT_EQ(applied.size(), 1u) << "Cancel applies nothing";
}

TEST_F(WebsitesPane, RowsAreAddedEmptyEditedAsTypedAndRemovedById) {
  model.addDomainToBlock();
  model.addDomainToBlock();
  model.addWhitelistDomain();
  const auto& rows = model.domains(List::toBlock);
  ASSERT_EQ(rows.size(), 2u);
  // Each new row gets its own id, and the tests edit and remove rows only by id.
  EXPECT_NE(rows[0].id(), rows[1].id());
  EXPECT_EQ(values(List::toBlock), (Names{"", ""}));
  const core::Uuid firstId = rows[0].id(), secondId = rows[1].id();

  // The text is kept exactly as typed, spaces, case and path included.
  EXPECT_TRUE(model.setDomainValue(List::toBlock, firstId, "  News.Example.COM/Path "));
  EXPECT_TRUE(model.setDomainValue(List::toBlock, secondId, "b.com"));
  // Each refused value leaves the row as it was, which the check on the next line but three
  // confirms.
  EXPECT_FALSE(model.setDomainValue(List::toBlock, secondId, "b.com\nc.com"));
  EXPECT_FALSE(model.setDomainValue(List::toBlock, secondId, "b.com\x7f"));
  EXPECT_FALSE(model.setDomainValue(List::toBlock, secondId, "b.com\xc2\x85"));
  // The id belongs to a row in the other list, so the edit is refused.
  EXPECT_FALSE(model.setDomainValue(List::whitelist, firstId, "a row of the other list"));
  EXPECT_EQ(values(List::toBlock), (Names{"  News.Example.COM/Path ", "b.com"}));
  EXPECT_EQ(values(List::whitelist), Names{""});

  // Applying first gives a state with nothing left to apply, so the next lines can show that
  // removing an unknown id changes neither the draft nor the button.
  model.applyConfiguration();
  QSignalSpy changes(&draft, &WebsitesDraft::changed);
  model.removeDomainToBlock(core::Uuid::random());
  EXPECT_EQ(changes.count(), 0);
  EXPECT_FALSE(model.showSaveSettingsButton());
  model.removeDomainToBlock(firstId);
  EXPECT_EQ(values(List::toBlock), Names{"b.com"});
  EXPECT_TRUE(model.showSaveSettingsButton());
}

// Typed text is the pane's until its edit is finished; it reaches the draft only as a domain
// or web address, and the settings and the blocking only through Apply.
TEST_F(WebsitesPane, TypedTextIsKeptWhenItsEditIsFinishedAndOnlyWhenItIsAnAddress) {
  // This starts from applied settings with one empty row and a cleared journal, so any later entry
  // comes from this test.
  model.setIsEnabled(true);
  model.addDomainToBlock();
  model.applyConfiguration();
  applied.clear();
  const core::Uuid id = model.domains(List::toBlock).at(0).id();
  const auto stored = [&] { return model.settings().domainsToBlock.at(0).value; };

  QSignalSpy changes(&draft, &WebsitesDraft::changed);
  QSignalSpy saved(&state, &core::AppState::settingsChanged);
  const std::string typed = "youtube.com";
  // Each prefix ("y", "yo", …) is accepted as it is typed, even though most of them are not yet
  // complete.
  for (std::size_t n = 1; n <= typed.size(); ++n)
    EXPECT_TRUE(model.setDomainValue(List::toBlock, id, typed.substr(0, n)));
  EXPECT_EQ(changes.count(), 0) << "nothing stored per keystroke";
  EXPECT_EQ(stored(), "");
  EXPECT_EQ(values(List::toBlock), Names{"youtube.com"}) << "the pane shows what is typed";
  EXPECT_TRUE(model.showSaveSettingsButton());

  // Finishing the edit stores the text in the draft; the second finish has nothing new, so the
  // draft emits one change in all.
  EXPECT_TRUE(model.finishDomainEdit(List::toBlock, id));
  EXPECT_TRUE(model.finishDomainEdit(List::toBlock, id));  // nothing typed since
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(stored(), "youtube.com");
  EXPECT_EQ(blocker().domainsToBlock.at(0).value, "") << "the settings keep what was applied";
  EXPECT_EQ(saved.count(), 0);
  EXPECT_TRUE(applied.empty()) << "a finished edit is not applied";

  // What the field's error refuses is never stored, at the end of its edit nor at Apply.
  model.setDomainValue(List::toBlock, id, "not a domain");
  // Text the field's check refuses fails both the finish and Apply; the draft keeps the last good
  // value while the pane keeps showing the bad one.
  EXPECT_FALSE(model.finishDomainEdit(List::toBlock, id));
  EXPECT_FALSE(model.applyConfiguration());
  EXPECT_EQ(stored(), "youtube.com");
  EXPECT_EQ(values(List::toBlock), Names{"not a domain"});
  EXPECT_TRUE(applied.empty());

  // Apply stores what is still being typed, then applies.
  model.setDomainValue(List::toBlock, id, "news.example");
  // Apply first finishes the pending edit, then writes the settings.
  EXPECT_TRUE(model.applyConfiguration());
  EXPECT_EQ(blocker().domainsToBlock.at(0).value, "news.example");
  EXPECT_FALSE(model.showSaveSettingsButton());

  // A removed row takes its unfinished text with it.
  model.setDomainValue(List::toBlock, id, "other.example");
  // Removing the row drops both the row and its unfinished text.
  model.removeDomainToBlock(id);
  EXPECT_TRUE(model.domains(List::toBlock).empty());
}

// An entry longer than an address every browser keeps is refused as it is typed, in either list,
// and never stored.
TEST_F(WebsitesPane, AnEntryLongerThanThePaneTakesIsRefusedAndNeverStored) {
  const std::string prefix = "https://news.example/";
  // With a limit of 2048, as the message check below expects, the 21-character prefix takes 2027
  // 'p's, so longest is exactly at the limit and tooLong is one character over it.
  const std::string longest = prefix + std::string(core::kMaxEntryLength - prefix.size(), 'p');
  const std::string tooLong = longest + "p";
  EXPECT_EQ(WebsitesBlockerSettingsViewModel::entryError(longest), QString());
  // The limit is written as the locale writes numbers ("2,048" in English).
  EXPECT_TRUE(WebsitesBlockerSettingsViewModel::entryError(tooLong).contains(
      QStringLiteral("at most %1 characters").arg(QLocale().toString(2048))))
      << WebsitesBlockerSettingsViewModel::entryError(tooLong).toStdString();

  for (const List list : {List::toBlock, List::whitelist}) {
    SCOPED_TRACE(list == List::toBlock ? "blocked" : "allowed");
    model.addDomain(list);
    const core::Uuid id = model.domains(list).back().id();
    // The value is accepted into the row so the user can shorten it; the refusal comes from the
    // finish and from Apply.
    EXPECT_TRUE(model.setDomainValue(list, id, tooLong)) << "kept in the pane for the user to shorten";
    EXPECT_FALSE(model.finishDomainEdit(list, id));
    EXPECT_FALSE(model.applyConfiguration());
    // firstInvalidEntry names the list and the row that stopped Apply.
    EXPECT_EQ(model.firstInvalidEntry(), std::make_optional(std::pair{list, id}));
    EXPECT_TRUE(model.setDomainValue(list, id, longest));
    EXPECT_TRUE(model.applyConfiguration());
  }
  // Every stored entry fits the limit, even though both lists went through text that was too long.
  EXPECT_EQ(core::entriesOverLength(blocker()), 0u);
  EXPECT_EQ(values(List::toBlock), Names{longest});
  EXPECT_EQ(values(List::whitelist), Names{longest});
  EXPECT_EQ(blocker().domainsWhitelist.at(0).value, longest);
}

// Only an existing regular file ending in .html, in any letter case, is taken. It is stored as a
// file URL with the space percent-encoded. A cancelled pick, another extension, a missing file or
// a folder named .html each leave the stored URL and the draft alone.
TEST_F(WebsitesPane, TheShieldPageIsTheEncodedAddressOfAnExistingHtmlFile) {
  const auto dir = test::makeTempDir("pages");
  test::writeFile(dir / "My Page.html", "<p>Back to work</p>");
  test::writeFile(dir / "notes.txt", "");
  test::writeFile(dir / "old.htm", "<p>Back to work</p>");
  std::filesystem::create_directory(dir / "folder.html");
  const std::string expected = "file://" + dir.string() + "/My%20Page.html";

  picker.choices = {dir / "My Page.html"};
  model.selectCustomRedirectFile();
  EXPECT_EQ(model.settings().customRedirectURL, expected);
  // Picking a page stores its address without turning on the custom page.
  EXPECT_FALSE(model.settings().useCustomWebsiteShieldPage);  // the switch is the user's

  QSignalSpy changes(&draft, &WebsitesDraft::changed);
  picker.choices = {std::nullopt, dir / "notes.txt", dir / "old.htm", dir / "missing.html", dir / "folder.html"};
  for (int i = 0; i < 5; ++i) model.selectCustomRedirectFile();
  EXPECT_EQ(model.settings().customRedirectURL, expected);
  EXPECT_EQ(changes.count(), 0);

  // An upper-case .HTML extension is accepted too.
  test::writeFile(dir / "second.HTML", "");
  picker.choices = {dir / "second.HTML"};
  model.selectCustomRedirectFile();
  model.applyConfiguration();
  EXPECT_EQ(blocker().customRedirectURL, "file://" + dir.string() + "/second.HTML");
}

// Both helpers percent-decode a file URL, one to its last path segment and one to its full path,
// and return text that is not a URL unchanged.
TEST(BlockingPageName, TheStoredAddressShowsAsTheFilesOwnName) {
  struct Case {
    const char* stored;
    const char* name;
    const char* path;
  };
  const Case cases[] = {
      {"file:///home/ada/Pages/Back%20to%20work.html", "Back to work.html", "/home/ada/Pages/Back to work.html"},
      {"file:///tmp/caf%C3%A9.htm", "caf\u00e9.htm", "/tmp/caf\u00e9.htm"},
      {"not a url", "not a url", "not a url"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(blockingPageFileName(c.stored), QString::fromUtf8(c.name));
    EXPECT_EQ(blockingPagePath(c.stored), QString::fromUtf8(c.path));
  }
}

// toggledCategory removes the first exact match of the tapped name, or appends it when there is
// none; every other name keeps its place.
TEST(CategorySelection, TapsToggleTheFirstCopyAndKeepEverythingElseInPlace) {
  struct Case {
    Names before;
    std::string tapped;
    Names after;
  };
  const Case cases[] = {
      {{}, "Social", {"Social"}},
      {{"A", "C"}, "B", {"A", "C", "B"}},
      {{"A", "C", "B"}, "C", {"A", "B"}},
      {{"A", "B", "A"}, "A", {"B", "A"}},            // a copy stays, so the row stays selected
      {{"Retired", "A"}, "A", {"Retired"}},          // names of no shown category are kept
      {{"social"}, "Social", {"social", "Social"}},  // exact comparison
  };
  for (const auto& c : cases) EXPECT_EQ(toggledCategory(c.before, c.tapped), c.after) << c.tapped;
  EXPECT_TRUE(isCategorySelected({"B", "A"}, "A"));
  EXPECT_FALSE(isCategorySelected({"social"}, "Social"));
}

// Turning block-all off and on again keeps the selected categories and their order.
TEST_F(WebsitesPane, BlockAllAndCategoriesAreIndependent) {
  model.setBlockAllWebsites(true);
  model.toggleCategory("Social Media");
  model.toggleCategory("News");
  model.setBlockAllWebsites(false);
  model.setBlockAllWebsites(true);
  EXPECT_TRUE(model.settings().blockAllWebsites);
  EXPECT_EQ(model.settings().selectedCategories, (Names{"Social Media", "News"}));
}

// An entry longer than the pane takes that came from the file stays as written, and the pane
// says so; Apply waits until it is shortened or removed.
TEST_F(WebsitesPane, AnOverlongEntryFromTheFileIsKeptAndNamed) {
  // The entry is far over the limit and goes straight into the settings, so the pane's own checks
  // never saw it.
  const std::string tooLong = "https://x.com/" + std::string(70 * 1024, 'p');
  state.editSettings([&](core::Settings& s) {
    s.websiteBlockerSettings.isEnabled = true;
    s.websiteBlockerSettings.domainsToBlock = {{core::Uuid::random(), "x.com"}, {core::Uuid::random(), tooLong}};
  });
  // The pane counts the over-long entries it loaded and reports them through the same status text,
  // with the limit written in the locale's number format.
  EXPECT_EQ(model.entriesOverLength(), 1u);
  EXPECT_EQ(model.browserStatus(), QStringLiteral("1 entry is longer than %1 characters, more than every browser "
                                                  "keeps of an address. Shorten or remove it.")
                                       .arg(QLocale().toString(2048)));
  // Apply refuses to run while an entry is too long, and firstInvalidEntry points at that second
  // row.
  EXPECT_FALSE(model.applyConfiguration());
  const core::Uuid id = model.domains(List::toBlock).at(1).id();
  EXPECT_EQ(model.firstInvalidEntry(), std::make_optional(std::pair{List::toBlock, id}));
  model.removeDomainToBlock(id);
  // Once the row is removed the status clears and Apply goes ahead with the one remaining entry.
  EXPECT_TRUE(model.browserStatus().isEmpty());
  EXPECT_TRUE(model.applyConfiguration());
  EXPECT_EQ(blocker().domainsToBlock.size(), 1u);
}

// The draft outlives the app (its own file beside the settings), but only over the settings it was
// made from: a Reset, or a settings file changed while the app was closed, ends it; a file that
// cannot be read is dropped.
TEST(WebsitesDraft, KeptAcrossARestartOverTheSameSettingsOnly) {
  const auto file = test::makeTempDir("draft") / WebsitesDraft::kFileName;
  core::AppState state;
  auto changed = state.settings().websiteBlockerSettings;
  changed.domainsToBlock = {{core::Uuid::random(), "typed.example"}};
  {
    WebsitesDraft draft(state, file);
    draft.keep(changed);
  }
  {
    WebsitesDraft restarted(state, file);
    ASSERT_NE(restarted.changes(), nullptr);
    EXPECT_EQ(restarted.settings().domainsToBlock.at(0).value, "typed.example");
    QSignalSpy dropped(&restarted, &WebsitesDraft::changed);
    state.editSettings([](core::Settings& s) { s.breakSettings.isEnabled = !s.breakSettings.isEnabled; });
    EXPECT_NE(restarted.changes(), nullptr) << "another setting leaves it";
    // Resetting to the defaults leaves the website settings equal to what the draft was made from,
    // so the draft stays.
    state.editSettings([](core::Settings& s) { s = core::Settings::defaults(); });
    EXPECT_NE(restarted.changes(), nullptr) << "the same website blocking";
    state.editSettings([](core::Settings& s) { s.websiteBlockerSettings.isEnabled = true; });
    EXPECT_EQ(restarted.changes(), nullptr) << "the applied websites changed under it";
    EXPECT_EQ(dropped.count(), 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    // Kept again over settings that have isEnabled on; the next edit turns it off while no draft
    // object exists.
    restarted.keep(changed);
  }
  state.editSettings([](core::Settings& s) { s.websiteBlockerSettings.isEnabled = false; });
  // On loading, the draft compares itself with the current settings, which catches a change made
  // while no draft was alive.
  EXPECT_EQ(WebsitesDraft(state, file).changes(), nullptr) << "changed while the app was closed";
  EXPECT_FALSE(std::filesystem::exists(file));

  // None of these contents can be read as a draft: each one is dropped, and its file deleted, on
  // load.
  for (const std::string text : {"", "0123\n{}", "0123456789abcdef\n{\"isEnabled\":"}) {
    test::writeFile(file, text);
    EXPECT_EQ(WebsitesDraft(state, file).changes(), nullptr) << text;
    EXPECT_FALSE(std::filesystem::exists(file)) << text;
  }
}

}  // namespace
}  // namespace norv::blocking
