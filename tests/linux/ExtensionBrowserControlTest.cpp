// The app's side of the extension's relay, against hosts played by plain sockets.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QCoreApplication>

#include <fstream>
#include <memory>

#include "linux/ExtensionBrowserControl.h"
#include "tests/support/Eventually.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UnixSocketPeer.h"

using norv::linux::ExtensionBrowserControl;
using norv::ports::BrowserTab;
using norv::test::UnixSocketPeer;

namespace {

// The helper returns whatever the callback stored before frontTabs returned.
std::vector<BrowserTab> tabsOf(norv::ports::IBrowserControl& control) {
  std::vector<BrowserTab> answer;
  control.frontTabs([&](std::vector<BrowserTab> tabs) { answer = std::move(tabs); });
  return answer;
}

class ExtensionBrowserControlTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(control.listen()); }

  // A host that has connected and said who it is.
  std::unique_ptr<UnixSocketPeer> host(const std::string& browser) {
    // Waits for the browser count to rise by one, then reads the first line the control sends, and
    // keeps it in blockedSetAtHello for tests that check it.
    auto peer = std::make_unique<UnixSocketPeer>();
    const auto before = control.connectedBrowsers();
    EXPECT_TRUE(peer->connect(path));
    EXPECT_TRUE(peer->send(R"({"hello":{"browser":")" + browser + "\"}}\n"));
    EXPECT_TRUE(settle([&] { return control.connectedBrowsers() == before + 1; }));
    // What is blocked comes first, once the browser has said who it is.
    const auto first = linesAt(*peer, 1);
    EXPECT_EQ(first.size(), 1u);
    blockedSetAtHello = first.empty() ? std::string() : first[0];
    return peer;
  }
  std::string blockedSetAtHello;
  // Polls for up to 5 s while processing Qt events, because the control's socket work only runs
  // when the event loop turns.
  bool settle(const std::function<bool()>& condition) {
    return norv::test::eventuallyProcessingEvents(condition, std::chrono::milliseconds(5000));
  }
  // Lines the host has received once they add up to `count`.
  std::vector<std::string> linesAt(UnixSocketPeer& peer, std::size_t count) {
    // Bytes gather in text across polls, and the lines are rebuilt from all of it each time, so a
    // line counts only once its newline has arrived.
    std::string text;
    std::vector<std::string> lines;
    settle([&] {
      text += peer.receiveAvailable();
      lines.clear();
      for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
      return lines.size() >= count;
    });
    return lines;
  }
  bool showsTabs(std::size_t count) {
    return settle([&] { return tabsOf(control).size() == count; });
  }

  // A fresh temporary folder for each test, so no socket is left over from another test.
  std::filesystem::path path = norv::test::makeTempDir("runtime") / "com.brindlelabs.norv.browser.sock";
  ExtensionBrowserControl control{path};
};

TEST_F(ExtensionBrowserControlTest, ReadsEveryBrowsersFrontTabAndRedirectsThroughTheOneThatReportedIt) {
  auto chromium = host("Chromium");
  auto firefox = host("Firefox");
  ASSERT_TRUE(chromium->send(R"({"front":{"tab":7,"url":"https://a.test/x"}})"
                             "\n"));
  ASSERT_TRUE(firefox->send(R"({"front":{"tab":7,"url":"https://b.test/\"y\""}})"
                            "\n"));
  ASSERT_TRUE(showsTabs(2));
  const auto tabs = tabsOf(control);
  EXPECT_EQ(tabs[0].browser, "Chromium");
  EXPECT_EQ(tabs[0].url, "https://a.test/x");
  EXPECT_EQ(tabs[1].browser, "Firefox");
  EXPECT_EQ(tabs[1].url, "https://b.test/\"y\"");
  // Both browsers report tab 7, so the target must tell the browsers apart and not rest on the tab
  // id.
  EXPECT_NE(tabs[0].target, tabs[1].target) << "the same tab id in two browsers";

  // An address is data: quotes and line breaks stay inside the one message.
  control.navigate(tabs[1], "file:///page.html\n{\"report\":{}}");
  // Each browser gets a report request; only Firefox, which reported the tab, also gets the
  // navigate line, whose line break and quotes arrive as JSON escapes.
  control.refreshBrowsers();
  EXPECT_EQ(linesAt(*firefox, 2),
            (std::vector<std::string>{R"({"navigate":{"tab":7,"url":"file:///page.html\n{\"report\":{}}"}})",
                                      R"({"report":{}})"}));
  EXPECT_EQ(linesAt(*chromium, 1), (std::vector<std::string>{R"({"report":{}})"}));

  // A browser without a page in front reports none.
  ASSERT_TRUE(chromium->send(R"({"front":{}})"
                             "\n"));
  ASSERT_TRUE(showsTabs(1));
  EXPECT_EQ(tabsOf(control)[0].browser, "Firefox");
}

TEST_F(ExtensionBrowserControlTest, DropsAHostThatGoesAwayMidMessageAndKeepsServingTheOthers) {
  auto leaving = host("Chromium");
  auto staying = host("Firefox");
  ASSERT_TRUE(staying->send(R"({"front":{"tab":1,"url":"https://stays.test/"}})"
                            "\n"));
  ASSERT_TRUE(leaving->send(R"({"front":{"tab":2,"url":"https://leaves.test/"}})"
                            "\n"));
  ASSERT_TRUE(showsTabs(2));
  // Both hosts are this test's own connections.
  EXPECT_EQ(control.connectedHostProcesses(), (std::vector<pid_t>{::getpid(), ::getpid()}));
  const BrowserTab gone = tabsOf(control)[0];

  // The half message has no newline, so the control must throw it away together with the host when
  // the connection closes.
  ASSERT_TRUE(leaving->send(R"({"front":{"tab":3,"url":"https://half)"));
  leaving.reset();
  ASSERT_TRUE(settle([&] { return control.connectedBrowsers() == 1; }));
  EXPECT_EQ(control.connectedHostProcesses(), std::vector<pid_t>{::getpid()}) << "those connected now";
  const auto tabs = tabsOf(control);
  ASSERT_EQ(tabs.size(), 1u);
  EXPECT_EQ(tabs[0].url, "https://stays.test/");
  // The tab's browser is no longer connected, so this call must neither send anything nor fail.
  control.navigate(gone, "https://elsewhere.test/");  // its browser is gone: nothing to do

  // A newcomer is heard as before.
  auto next = host("Chromium");
  ASSERT_TRUE(next->send(R"({"front":{"tab":4,"url":"https://next.test/"}})"
                         "\n"));
  EXPECT_TRUE(showsTabs(2));
}

TEST_F(ExtensionBrowserControlTest, DropsAHostWhoseLineOutgrowsTheLimitAndIgnoresMessagesNotOfOurs) {
  norv::test::QtLogCapture log;
  auto odd = host("Chromium");
  // A tab id given as a string, a navigate sent by the host, an array, an empty url and text that
  // is not JSON: none of them may add a tab.
  for (const char* line : {R"({"front":{"tab":"1","url":"https://x.test/"}})", R"({"navigate":{"tab":1,"url":"x"}})",
                           R"([1,2])", R"({"front":{"tab":1,"url":""}})", "not json"})
    ASSERT_TRUE(odd->send(std::string(line) + "\n"));
  ASSERT_TRUE(odd->send(R"({"front":{"tab":1,"url":"https://fine.test/"}})"
                        "\n"));
  ASSERT_TRUE(showsTabs(1));
  EXPECT_EQ(tabsOf(control)[0].url, "https://fine.test/");
  EXPECT_EQ(log.lines().filter(QStringLiteral("not one of ours")).size(), 1) << "said once per browser";

  auto flooding = host("Firefox");
  // 70 KiB with no newline, which has to exceed the line limit, so the control drops this host
  // while the first one stays.
  ASSERT_TRUE(flooding->send(std::string(70 * 1024, 'x')));
  EXPECT_TRUE(settle([&] { return control.connectedBrowsers() == 1; }));
  EXPECT_TRUE(log.contains(QStringLiteral("over the limit")));
}

// A browser's name with a line break once wrote a forged line into the app's log.
TEST_F(ExtensionBrowserControlTest, ABrowsersNameCannotWriteALineOfItsOwnIntoTheLog) {
  norv::test::QtLogCapture log;
  // The raw string holds JSON escapes, so the parsed name contains a real line break and an ESC
  // character, which the log must show escaped as \n and \x1b.
  auto forger = host(R"(Chromium\nNorv: Forged\u001b[2K)");
  forger.reset();
  ASSERT_TRUE(settle([&] { return control.connectedBrowsers() == 0; }));
  for (const auto& line : log.lines())
    EXPECT_FALSE(line.contains(QChar('\n')) || line.contains(QChar(0x1b))) << line.toStdString();
  EXPECT_TRUE(
      log.contains(QStringLiteral("Browser connected through the Norv extension: Chromium\\nNorv: Forged\\x1b[2K")));
  EXPECT_TRUE(log.contains(QStringLiteral("Browser disconnected: Chromium\\nNorv: Forged\\x1b[2K")));
}

TEST_F(ExtensionBrowserControlTest, SaysOnceThatNoBrowserIsConnected) {
  norv::test::QtLogCapture log;
  // Three requests with no browser give a single log line and not three.
  for (int pass = 0; pass < 3; ++pass) EXPECT_TRUE(tabsOf(control).empty());
  EXPECT_EQ(log.lines().filter(QStringLiteral("No browser is connected")).size(), 1);
}

TEST_F(ExtensionBrowserControlTest, RefusesAHostOfAnotherUser) {
  // A connection under another user id can only be opened as root; otherwise the test is skipped.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to connect as another user";
  norv::test::QtLogCapture log;
  UnixSocketPeer stranger;
  ASSERT_TRUE(stranger.connect(path, norv::test::kOtherUid));
  ASSERT_TRUE(stranger.send(R"({"front":{"tab":1,"url":"https://stranger.test/"}})"
                            "\n"));
  // The control closes the stranger's connection without taking its message.
  EXPECT_TRUE(settle([&] {
    stranger.receiveAvailable();
    return stranger.closedByPeer();
  }));
  EXPECT_TRUE(tabsOf(control).empty());
  EXPECT_EQ(control.connectedBrowsers(), 0u);
  EXPECT_TRUE(log.contains(QStringLiteral("another user")));
}

TEST(ExtensionBrowserControlListenTest, ReplacesAStaleSocketButNoOtherFileAndListensForThisUserOnly) {
  const auto folder = norv::test::makeTempDir("runtime");
  const auto socket = folder / "com.brindlelabs.norv.browser.sock";
  {
    // The peer listens and then goes out of scope, which leaves a socket file behind with no
    // listener.
    UnixSocketPeer earlier;  // a socket left by a run that ended
    ASSERT_TRUE(earlier.listen(socket));
  }
  ExtensionBrowserControl control(socket);
  ASSERT_TRUE(control.listen());
  // Only the owner's read, write and execute bits may be set on the new socket.
  EXPECT_EQ(
      std::filesystem::status(socket).permissions() & std::filesystem::perms::all,
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
  UnixSocketPeer peer;
  EXPECT_TRUE(peer.connect(socket));

  const auto file = folder / "not-a-socket";
  std::ofstream(file) << "keep me";
  // A regular file at the path makes listen fail and leaves the file's content untouched.
  ExtensionBrowserControl blocked(file);
  EXPECT_FALSE(blocked.listen());
  EXPECT_EQ(norv::test::readFile(file), "keep me");
  EXPECT_FALSE(ExtensionBrowserControl(std::filesystem::path()).listen()) << "no runtime folder";
}

TEST_F(ExtensionBrowserControlTest, PushesEachReportAsItArrivesAndTellsWhoKeepsItOutOfPrivateWindows) {
  std::vector<BrowserTab> reported;
  std::vector<norv::ports::ConnectedBrowser> introduced;
  auto tabs = control.observeFrontTabs([&](const BrowserTab& tab) { reported.push_back(tab); });
  auto browsers = control.observeBrowsers([&](const auto& browser) { introduced.push_back(browser); });

  UnixSocketPeer peer;
  ASSERT_TRUE(peer.connect(path));
  // Hello, an empty front and a front with a tab all arrive in one write; only the last one makes
  // a report.
  ASSERT_TRUE(peer.send(R"({"hello":{"browser":"Chromium","private":false}})"
                        "\n"
                        R"({"front":{}})"
                        "\n"
                        R"({"front":{"tab":3,"url":"https://a.test/"}})"
                        "\n"));
  ASSERT_TRUE(settle([&] { return reported.size() == 1; }));
  EXPECT_EQ(reported[0].url, "https://a.test/");
  EXPECT_EQ(reported[0].browser, "Chromium");
  ASSERT_EQ(introduced.size(), 1u);
  EXPECT_FALSE(introduced[0].privateWindows);

  // A redirect made from within the report goes through at once.
  tabs = control.observeFrontTabs([&](const BrowserTab& tab) { control.navigate(tab, "file:///page.html"); });
  ASSERT_TRUE(peer.send(R"({"front":{"tab":4,"url":"https://b.test/"}})"
                        "\n"));
  // Before any set was given, the hello brought the empty set 0; the redirect from inside the
  // observer follows it.
  EXPECT_EQ(linesAt(peer, 2), (std::vector<std::string>{R"({"block":{"last":true,"rules":[],"set":0}})",
                                                        R"({"navigate":{"tab":4,"url":"file:///page.html"}})"}));
}

TEST_F(ExtensionBrowserControlTest, ConnectionsThatOnlySayHelloNeverKeepARealBrowserOut) {
  norv::test::QtLogCapture log;
  std::vector<std::unique_ptr<UnixSocketPeer>> idle;
  // Fills every place with hosts that only said hello, so the real browser must take the place of
  // one of them.
  for (std::size_t i = 0; i < ExtensionBrowserControl::kMaxBrowsers; ++i) idle.push_back(host("Idle"));
  auto real = std::make_unique<UnixSocketPeer>();
  ASSERT_TRUE(real->connect(path));
  ASSERT_TRUE(real->send(R"({"hello":{"browser":"Chromium"}})"
                         "\n"
                         R"({"front":{"tab":1,"url":"https://blocked.test/"}})"
                         "\n"));
  ASSERT_TRUE(settle([&] {
    const auto tabs = tabsOf(control);
    return tabs.size() == 1 && tabs[0].browser == "Chromium";
  }));
  // The count stays at the maximum, so one idle host was dropped to admit the real one.
  EXPECT_EQ(control.connectedBrowsers(), ExtensionBrowserControl::kMaxBrowsers);
  EXPECT_TRUE(settle([&] {
    idle.front()->receiveAvailable();
    return idle.front()->closedByPeer();
  })) << "the idlest made room";
  EXPECT_TRUE(log.contains(QStringLiteral("made room for a new browser")));

  // Once they are gone, the real browser is still redirected.
  idle.clear();
  ASSERT_TRUE(settle([&] { return control.connectedBrowsers() == 1; }));
  control.navigate(tabsOf(control)[0], "file:///page.html");
  EXPECT_EQ(linesAt(*real, 2), (std::vector<std::string>{R"({"block":{"last":true,"rules":[],"set":0}})",
                                                         R"({"navigate":{"tab":1,"url":"file:///page.html"}})"}));
}

TEST_F(ExtensionBrowserControlTest, DropsABrowserThatStopsReadingOnceItsQueueIsFull) {
  norv::test::QtLogCapture log;
  auto deaf = host("Chromium");
  ASSERT_TRUE(deaf->send(R"({"front":{"tab":1,"url":"https://a.test/"}})"
                         "\n"));
  ASSERT_TRUE(showsTabs(1));
  const BrowserTab tab = tabsOf(control)[0];
  const std::string longAddress = "https://elsewhere.test/" + std::string(30 * 1024, 'a');
  // Far more than the kernel and the queue together hold; the peer never reads.
  for (int i = 0; i < 200 && control.connectedBrowsers() == 1; ++i) {
    control.navigate(tab, longAddress);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(control.connectedBrowsers(), 0u);
  EXPECT_TRUE(log.contains(QStringLiteral("stopped reading")));
}

TEST_F(ExtensionBrowserControlTest, EveryBrowserGetsTheBlockedSetOnceItSaysHelloAndAgainAtEachChange) {
  using norv::browser::BlockRule;
  norv::browser::BlockedSet set{{BlockRule{BlockRule::Kind::hosts, {"x.com"}, {}, {}}}, {}};
  control.setBlockedSet(set);
  auto chromium = host("Chromium");
  // The first set given is numbered 1.
  EXPECT_EQ(blockedSetAtHello, R"({"block":{"last":true,"rules":[{"hosts":["x.com"]}],"set":1}})");

  // The same set again says nothing; a new one reaches every browser, those that came later too.
  control.setBlockedSet(set);
  set.rules.push_back(BlockRule{BlockRule::Kind::everything, {}, {"norv.brindlelabs.com"}, {}});
  control.setBlockedSet(set);
  auto firefox = host("Firefox");
  const std::string second =
      R"({"block":{"last":true,"rules":[{"hosts":["x.com"]},{"all":true,"except":["norv.brindlelabs.com"]}],"set":2}})";
  EXPECT_EQ(linesAt(*chromium, 1), (std::vector<std::string>{second}));
  EXPECT_EQ(blockedSetAtHello, second);
  // An empty set is still a change, numbered 3, and is sent even to a browser that came later.
  control.setBlockedSet({});
  EXPECT_EQ(linesAt(*firefox, 1), (std::vector<std::string>{R"({"block":{"last":true,"rules":[],"set":3}})"}));
}

TEST_F(ExtensionBrowserControlTest, ABrowserThatConnectsBeforeAnythingIsBlockedDropsRulesOfAnEarlierRun) {
  auto chromium = host("Chromium");
  // A browser that connects before any set exists still gets the empty set 0, so its earlier rules
  // are cleared.
  EXPECT_EQ(blockedSetAtHello, R"({"block":{"last":true,"rules":[],"set":0}})");
}

// A large set at a session's start is followed at once by a request for the front tabs: the set
// waiting whole must not count the browser as stalled.
TEST_F(ExtensionBrowserControlTest, WhatFollowsALargeBlockedSetNeverCountsTheBrowserAsStalled) {
  norv::test::QtLogCapture log;
  auto chromium = host("Chromium");
  ASSERT_TRUE(chromium->send(R"({"front":{"tab":1,"url":"https://a.test/"}})"
                             "\n"));
  ASSERT_TRUE(showsTabs(1));
  const BrowserTab tab = tabsOf(control)[0];
  using norv::browser::BlockRule;
  BlockRule many{BlockRule::Kind::hosts, {}, {}, {}};
  // 60000 hosts make one very large line, queued just before a report request and a navigate,
  // before the event loop runs.
  for (int i = 0; i < 60000; ++i) many.hosts.push_back("site-" + std::to_string(i) + ".test");
  control.setBlockedSet({{many}, {}});
  control.refreshBrowsers();
  control.navigate(tab, "file:///page.html");
  EXPECT_EQ(control.connectedBrowsers(), 1u);
  EXPECT_FALSE(log.contains(QStringLiteral("stopped reading")));
}

TEST_F(ExtensionBrowserControlTest, SaysHowManyEntriesOfTheSetInForceEachBrowserCouldNotBlock) {
  using norv::browser::BlockRule;
  using norv::ports::UnappliedEntries;
  int told = 0;
  const auto subscription = control.observeUnapplied([&] { ++told; });
  control.setBlockedSet({{BlockRule{BlockRule::Kind::hosts, {"x.com"}, {}, {}}}, {}});
  auto chromium = host("Chromium");
  auto firefox = host("Firefox");
  const auto unapplied = [&](std::vector<UnappliedEntries> expected) {
    return settle([&] { return control.unappliedEntries() == expected; });
  };

  // A report on an older set says nothing of this one.
  ASSERT_TRUE(chromium->send(R"({"applied":{"set":0,"missed":5}})"
                             "\n"
                             R"({"applied":{"set":1,"missed":312}})"
                             "\n"));
  EXPECT_TRUE(unapplied({{"Chromium", 312}}));
  ASSERT_TRUE(firefox->send(R"({"applied":{"set":1,"missed":0}})"
                            "\n"));
  // Firefox's report also notifies, even though a browser that missed nothing does not appear in
  // the list.
  ASSERT_TRUE(settle([&] { return told == 2; }));
  EXPECT_EQ(control.unappliedEntries(), (std::vector<UnappliedEntries>{{"Chromium", 312}}));

  // A new set is unknown until each browser says; an address no message carries counts in every one.
  control.setBlockedSet({{BlockRule{BlockRule::Kind::hosts, {"y.com"}, {}, {}},
                          BlockRule{BlockRule::Kind::address, {}, {}, std::string(70000, 'p')}},
                         {}});
  // Changing the set notifies at once and clears every count, until each browser reports on set 2.
  EXPECT_EQ(told, 3);
  EXPECT_TRUE(control.unappliedEntries().empty());
  ASSERT_TRUE(firefox->send(R"({"applied":{"set":2,"missed":0}})"
                            "\n"));
  ASSERT_TRUE(chromium->send(R"({"applied":{"set":2,"missed":2}})"
                             "\n"));
  // The 70000-character address fits in no message, so it adds 1 to each browser: Chromium 2 + 1 =
  // 3, Firefox 0 + 1 = 1.
  EXPECT_TRUE(unapplied({{"Chromium", 3}, {"Firefox", 1}}));

  // A browser that goes takes its count with it.
  chromium.reset();
  EXPECT_TRUE(unapplied({{"Firefox", 1}}));
}

}  // namespace
