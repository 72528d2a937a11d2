// What the package installs for the browsers, as a browser on a real system finds it, with no
// switch of the test's own: Debian's Chromium installs the signed extension its managed policy
// names, Firefox ESR from its system-wide one (unsigned, enabled, signature
// checks left on), and both start the host from its system-wide manifest.

#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>
#include <memory>

#include "browser/relay/BlockedSet.h"
#include "ports/BrowserControl.h"
#include "tests/core/net/LoopbackHttpServer.h"
#include "tests/support/FirefoxEsr.h"
#include "tests/support/HeadlessChromium.h"
#include "tests/support/XvfbDisplay.h"

using norv::linux::ExtensionBrowserControl;

namespace {

// The two browsers the parameterized test runs against; the instantiation at the end names each
// run after its value.
enum class Browser { chromium, firefox };

// How long each wait on a real browser may last, sixty seconds, since the browser has to start,
// load its extension and start the host before anything reaches the app.
constexpr std::chrono::milliseconds kBrowserLimit{60000};

// Only the browser folder's install rules, staged.
std::filesystem::path stagedInstall() {
  // Runs only the browser folder's install script through cmake in script mode, with DESTDIR set
  // to a fresh temporary folder so every installed file lands under that folder instead of the
  // system; the staged root is returned for the browser launchers to use.
  const auto root = norv::test::makeTempDir("installed");
  QProcess install;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DESTDIR"), QString::fromStdString(root.string()));
  install.setProcessEnvironment(environment);
  install.start(QStringLiteral("cmake"), {QStringLiteral("-P"), QStringLiteral(NORV_BROWSER_INSTALL_SCRIPT)});
  // EXPECT rather than ASSERT, so the staged folder is still returned when cmake fails or times
  // out after sixty seconds; the error output rides along with the failure.
  EXPECT_TRUE(install.waitForFinished(60000));
  EXPECT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
  return root;
}

// Each run gets its own app listening at the socket path the environment gives, and a loopback
// server for the pages the browser loads.
class InstalledBrowserTest : public ::testing::TestWithParam<Browser> {
 protected:
  void SetUp() override {
    // The app listens before any browser starts, and a failure here stops the test before a
    // browser is launched.
    ASSERT_TRUE(app.listen());
    // Ten copies of one plain page are queued for the server to answer the browser's requests
    // with.
    for (int i = 0; i < 10; ++i)
      pages.enqueue(norv::test::LoopbackHttpServer::Reply{200, "<html><body>page</body></html>", "text/html"});
  }

  // Empty unless the app knows exactly one front tab, so a wait on a given URL cannot pass on a
  // stray or second tab.
  std::string frontUrl() {
    const auto tabs = norv::test::frontTabsOf(app);
    return tabs.size() == 1 ? tabs[0].url : std::string();
  }

  norv::test::LoopbackHttpServer pages;
  ExtensionBrowserControl app{ExtensionBrowserControl::socketPathFromEnvironment()};
};

TEST_P(InstalledBrowserTest, ANewProfileRunsTheExtensionFromWhatThePackageInstalled) {
  // The staged root together with the install prefix, which the launchers are handed to find what
  // the package installs.
  const norv::test::TestBrowser::Installed installed{stagedInstall(), NORV_INSTALL_PREFIX};
  std::vector<norv::ports::ConnectedBrowser> introduced;
  // Every browser the app is introduced to is recorded for the private-window check below; the
  // value observeBrowsers returns is held in `browsers` for the whole test.
  auto browsers = app.observeBrowsers([&](const auto& browser) { introduced.push_back(browser); });
  std::unique_ptr<norv::test::TestBrowser> browser;
  if (GetParam() == Browser::firefox)
    browser = std::make_unique<norv::test::FirefoxEsr>(app, installed);
  else
    browser = std::make_unique<norv::test::HeadlessChromium>(app, installed);
  // The start page sits on allowed.test at the page server's port.
  const QString start = QStringLiteral("http://allowed.test:%1/").arg(pages.port());
  // An empty reason means the browser started; otherwise the run is skipped when the launcher says
  // this system cannot run that browser, and fails in any other case.
  if (const auto why = browser->start(start, "allowed.test"); !why.empty()) {
    if (browser->cannotRunHere()) GTEST_SKIP() << why;
    FAIL() << why;
  }

  // Exactly one front tab must reach the app, and its browser name must match the one started.
  const auto tabs = norv::test::frontTabsOf(app);
  ASSERT_EQ(tabs.size(), 1u);
  EXPECT_EQ(tabs[0].browser, GetParam() == Browser::firefox ? "Firefox" : "Chromium");
  // A new profile keeps the extension out of private windows, and says so.
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents(
      [&] {
        // Passes once any introduced browser reports that it does not run in private windows.
        return std::any_of(introduced.begin(), introduced.end(), [](const auto& b) { return !b.privateWindows; });
      },
      kBrowserLimit));

  // Neither lets the installed extension open a local page (Chromium keeps the extension its
  // policy installs from local files): the tab shows the extension's own copy of the page.
  const auto data = norv::test::makeTempDir("data");
  // The local blocking page the app would send the browser to, written into a fresh folder and
  // named by a file URL.
  norv::test::writeFile(data / "blocking-page.html", "<title>Blocked by Norv</title>");
  const std::string local = "file://" + (data / "blocking-page.html").string();
  app.navigate(tabs[0], local);
  // Passes only when the front tab shows the blocking page, checked with an empty second argument,
  // within the browser limit.
  EXPECT_TRUE(
      norv::test::eventuallyProcessingEvents([&] { return norv::test::isBlockingPage(frontUrl(), ""); }, kBrowserLimit))
      << "front tab shows " << frontUrl();
}

// Runs the fixture once per browser, naming the runs Chromium and FirefoxEsr.
INSTANTIATE_TEST_SUITE_P(Browsers, InstalledBrowserTest, ::testing::Values(Browser::chromium, Browser::firefox),
                         [](const auto& run) { return run.param == Browser::chromium ? "Chromium" : "FirefoxEsr"; });

// Every Firefox ESR user has a profile made before Norv was installed: there too the extension
// Firefox finds in its system folder blocks a site before any request, with no step of the user's.
TEST(InstalledFirefoxTest, AProfileMadeBeforeTheInstallBlocksBeforeAnyRequest) {
  // The test needs root, checked through the effective user id.
  if (::geteuid() != 0) GTEST_SKIP() << "a private mount namespace needs root";
  // Skipped rather than failed on a system without that Firefox ESR program.
  if (!std::filesystem::exists(norv::test::FirefoxEsr::kProgram)) GTEST_SKIP() << "Firefox ESR is not installed";
  using Reply = norv::test::LoopbackHttpServer::Reply;
  // The blocked site answers every request with a page; every request it receives is counted
  // against the test at the end.
  norv::test::LoopbackHttpServer site;
  site.route = [](const QByteArray&) { return Reply{200, "<html><title>the site</title></html>", "text/html"}; };
  const QString blocked = QStringLiteral("http://blocked.test:%1/watch").arg(site.port());
  norv::test::LoopbackHttpServer pages;
  const auto pageUrl = [&](const char* path) {
    return QStringLiteral("http://allowed.test:%1%2").arg(pages.port()).arg(QLatin1String(path));
  };
  // /link serves a page whose script clicks a link to the blocked site after 300 ms, /hop answers
  // with a 302 naming the blocked site, and every other path gets a plain page.
  pages.route = [&](const QByteArray& path) {
    if (path == "/link")
      return Reply{200,
                   "<html><body><a id=l href='" + blocked.toUtf8() +
                       "?from=link'>go</a><script>setTimeout(() => document.getElementById('l').click(), "
                       "300)</script></body></html>",
                   "text/html"};
    // The blocked address carries from=redirect, so a request that got through shows which way
    // reached it.
    if (path == "/hop") return Reply{302, {}, "text/html", false, (blocked + "?from=redirect").toUtf8()};
    return Reply{200, "<html><body>page</body></html>", "text/html"};
  };
  ExtensionBrowserControl app(ExtensionBrowserControl::socketPathFromEnvironment());
  ASSERT_TRUE(app.listen());
  // The URL of the single front tab, empty when there are none or several.
  const auto frontUrl = [&] {
    const auto tabs = norv::test::frontTabsOf(app);
    return tabs.size() == 1 ? tabs[0].url : std::string();
  };
  // Navigates the single front tab and reports false when there is not exactly one, so the ASSERT
  // on it stops the loop.
  const auto visit = [&](const QString& url) {
    const auto tabs = norv::test::frontTabsOf(app);
    if (tabs.size() != 1) return false;
    app.navigate(tabs[0], url.toStdString());
    return true;
  };
  // Waits, within the browser limit, for the front tab to show the blocking page.
  const auto blockingPageInFront = [&] {
    return norv::test::eventuallyProcessingEvents([&] { return norv::test::isBlockingPage(frontUrl(), ""); },
                                                  kBrowserLimit);
  };
  // The profile folder is made before Firefox first runs, so the profile exists before the staged
  // install is seen.
  norv::test::FirefoxEsr firefox(app, {stagedInstall(), NORV_INSTALL_PREFIX},
                                 norv::test::makeTempDir("firefox-profile-before"));
  // An empty string from runOnce means the run went through; the flag is false for the run before
  // the install and true for the one at the install.
  ASSERT_EQ(firefox.runOnce(false), "") << "before the install";
  // The first start after the install finds Norv; it runs from the next.
  ASSERT_EQ(firefox.runOnce(true), "") << "at the install";

  // Started like the parameterized test: an empty reason means it runs, and a browser that cannot
  // run here skips the test.
  if (const auto why = firefox.start(pageUrl("/"), "allowed.test"); !why.empty()) {
    if (firefox.cannotRunHere()) GTEST_SKIP() << why;
    FAIL() << why;
  }
  // One rule blocks the host blocked.test, in a set with no page of its own.
  norv::browser::BlockRule rule;
  rule.hosts = {"blocked.test"};
  app.setBlockedSet({{rule}, {}});

  // The three ways a user reaches the blocked site: a clicked link, a server redirect, and an
  // address navigated to directly.
  const std::vector<std::pair<const char*, QString>> ways = {
      {"link", pageUrl("/link")},
      {"redirect", pageUrl("/hop")},
      {"typed", blocked + QStringLiteral("?from=typed")},
  };
  int step = 0;
  for (const auto& [way, address] : ways) {
    SCOPED_TRACE(way);
    // A page with a new path each step, so the wait below tells this load apart from the page the
    // previous step left in front.
    const QString between = pageUrl("/between-") + QString::number(++step);
    ASSERT_TRUE(visit(between));
    ASSERT_TRUE(
        norv::test::eventuallyProcessingEvents([&] { return frontUrl() == between.toStdString(); }, kBrowserLimit))
        << "front tab shows " << frontUrl();
    // The blocked address is reached from a page that is already loaded, so what follows shows the
    // blocking page replacing it.
    ASSERT_TRUE(visit(address));
    EXPECT_TRUE(blockingPageInFront()) << "front tab shows " << frontUrl();
  }
  // Any request the blocked site received means a way reached it before the block took hold; each
  // such request is reported.
  for (int i = 0; i < static_cast<int>(site.requests().size()); ++i)
    ADD_FAILURE() << "the blocked site was asked: " << site.requestLine(i).toStdString();
}

// A Chromium with a window and a new profile runs the installed extension with no switch of the
// test's own; the window is kept for the eye (chromium-window.png).
TEST(InstalledChromiumPageTest, AWindowOfANewProfileRunsTheInstalledExtension) {
  // A private mount namespace needs root, and the test is skipped rather than failed without
  // Chromium or a working Xvfb.
  if (::geteuid() != 0) GTEST_SKIP() << "a private mount namespace needs root";
  if (!std::filesystem::exists(norv::test::HeadlessChromium::kProgram)) GTEST_SKIP() << "Chromium is not installed";
  // A virtual display of 1366 by 768 at 24-bit depth for Chromium's window.
  norv::test::XvfbDisplay display("1366x768x24");
  if (!display.isRunning()) GTEST_SKIP() << "Xvfb cannot run here";
  // The staged install is overlaid onto /usr and /etc/chromium below.
  const auto root = stagedInstall();
  ExtensionBrowserControl app(ExtensionBrowserControl::socketPathFromEnvironment());
  ASSERT_TRUE(app.listen());
  // A fresh user data folder, so Chromium starts with a new profile.
  const auto profile = norv::test::makeTempDir("chromium-window-profile");

  QProcess chromium;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display.display());
  // Both bus addresses point at a path inside the profile folder that nothing creates, so Chromium
  // finds no session or system bus.
  const QString noBus = QStringLiteral("unix:path=") + QString::fromStdString((profile / "no-bus").string());
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), noBus);
  environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), noBus);
  chromium.setProcessEnvironment(environment);
  // Standard output is discarded; standard error is kept in chromium-window.log in the output
  // folder.
  chromium.setStandardOutputFile(QProcess::nullDevice());
  chromium.setStandardErrorFile(QString::fromStdString((norv::test::outputDir() / "chromium-window.log").string()));
  // Overlays the staged /usr and /etc/chromium over the system's, with the staged layer on top;
  // shift drops the root argument ($1) and the rest of the arguments run as Chromium.
  const QString overlay = QStringLiteral(
      "mount -t overlay norv-test -o lowerdir=\"$1/usr:/usr\" /usr; "
      "mount -t overlay norv-test -o lowerdir=\"$1/etc/chromium:/etc/chromium\" /etc/chromium; shift; exec \"$@\"");
  // unshare -m gives the shell its own mount namespace, so the overlays are seen only by this
  // shell and the Chromium it execs; the "sh" after the script is $0, the staged root $1.
  chromium.start(
      QStringLiteral("/usr/bin/unshare"),
      {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-ec"), overlay, QStringLiteral("sh"),
       QString::fromStdString(root.string()), QString::fromLatin1(norv::test::HeadlessChromium::kProgram),
       QStringLiteral("--no-sandbox"), QStringLiteral("--user-data-dir=") + QString::fromStdString(profile.string()),
       QStringLiteral("--no-first-run"), QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
       QStringLiteral("--window-position=0,0"), QStringLiteral("--window-size=1366,768"),
       QStringLiteral("chrome://extensions")});
  // Chromium itself is still started through this process by exec, so waitForStarted covers the
  // real browser.
  ASSERT_TRUE(chromium.waitForStarted(10000));
  // The extension runs once its host reaches the app; the page has drawn by then.
  const bool connected =
      norv::test::eventuallyProcessingEvents([&] { return app.connectedBrowsers() == 1; }, kBrowserLimit);
  const auto picture = norv::test::outputDir() / "chromium-window.png";
  // An old picture is removed so the check below proves this run's grab made one.
  std::filesystem::remove(picture);
  QProcess grab;
  // ffmpeg takes a single frame of the whole virtual display and writes it as the picture.
  grab.start(QStringLiteral("ffmpeg"),
             {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("x11grab"),
              QStringLiteral("-video_size"), QStringLiteral("1366x768"), QStringLiteral("-i"), display.display(),
              QStringLiteral("-frames:v"), QStringLiteral("1"), QString::fromStdString(picture.string())});
  grab.waitForFinished(30000);
  // Chromium is asked to end, and killed if it has not within ten seconds.
  chromium.terminate();
  if (!chromium.waitForFinished(10000)) chromium.kill();
  EXPECT_TRUE(connected) << "the extension never reached the app";
  // ffmpeg's error output explains a missing picture.
  EXPECT_TRUE(std::filesystem::exists(picture)) << grab.readAllStandardError().toStdString();
}

}  // namespace
