/*
 * Tests the macOS browser control that drives browsers through osascript. Scripts are fixed text
 * holding only the browser's name, while tab addresses travel as extra arguments read through
 * argv. A fake command runner answers and records the osascript calls, and temporary Applications
 * folders decide which browsers refreshBrowsers treats as installed. kHostileURL holds quotes,
 * backslashes and a shell-script command, so any pasting into script text would show.
 */
#include <gtest/gtest.h>

#include "platform/macos/OsascriptBrowserControl.h"
#include "tests/support/FakeCommandRunner.h"
#include "tests/support/TestEnvironment.h"

using norv::platform::BrowserTab;
using norv::platform::OsascriptBrowserControl;

namespace {

// Finds a supported browser by name and throws out_of_range when none matches, which fails the
// test.
const norv::platform::ScriptableBrowser& browserNamed(const std::string& name) {
  for (const auto& browser : norv::platform::supportedBrowsers())
    if (browser.name == name) return browser;
  throw std::out_of_range(name);
}

// An address a page can really have, holding what breaks a script built by pasting.
const std::string kHostileURL = R"(https://example.com/a"b\c" & do shell script "touch /tmp/x)";

}  // namespace

TEST(OsascriptScriptsTest, GoldenScriptsHoldNoDataOnlyTheBrowsersName) {
  // The front-tab script returns an empty string when the browser is not running or has no front
  // window to read.
  EXPECT_EQ(norv::platform::frontTabScript(browserNamed("Google Chrome")),
            "on run argv\n"
            "\tif application \"Google Chrome\" is running then\n"
            "\t\ttell application \"Google Chrome\"\n"
            "\t\t\ttry\n"
            "\t\t\t\treturn URL of active tab of front window\n"
            "\t\t\tend try\n"
            "\t\tend tell\n"
            "\tend if\n"
            "\treturn \"\"\n"
            "end run\n");
  // The navigate script changes the page only if it still shows the expected address, compared
  // case-sensitively, so a tab that has moved on in the meantime is left alone.
  EXPECT_EQ(norv::platform::navigateScript(browserNamed("Safari")),
            "on run argv\n"
            "\tset expectedURL to item 1 of argv\n"
            "\tset targetURL to item 2 of argv\n"
            "\tif application \"Safari\" is running then\n"
            "\t\ttell application \"Safari\"\n"
            "\t\t\ttry\n"
            "\t\t\t\tconsidering case\n"
            "\t\t\t\t\tif URL of front document is expectedURL then set URL of front document to targetURL\n"
            "\t\t\t\tend considering\n"
            "\t\t\tend try\n"
            "\t\tend tell\n"
            "\tend if\n"
            "end run\n");
}

TEST(OsascriptBrowserControlTest, PassesAddressesAsArgumentsNeverAsScriptText) {
  const auto apps = norv::test::makeTempDir("Applications");
  std::filesystem::create_directories(apps / "Google Chrome.app");
  std::filesystem::create_directories(apps / "Firefox.app");
  std::filesystem::create_directories(apps / "Safari.app");
  norv::test::FakeCommandRunner runner;
  // Only the script naming Google Chrome gets an address back; every other call gets empty output.
  runner.on("/usr/bin/osascript", [](const norv::test::FakeCommandRunner::Call& call) {
    norv::platform::CommandResult result;
    if (call.arguments[1].find("Google Chrome") != std::string::npos) result.stdoutText = kHostileURL + "\n";
    return result;
  });
  OsascriptBrowserControl control(runner, {"/usr/bin/osascript", {apps}});
  control.refreshBrowsers();

  std::vector<BrowserTab> tabs;
  control.frontTabs([&](std::vector<BrowserTab> answer) { tabs = std::move(answer); });
  // Safari answered nothing (not running); Firefox is never asked.
  ASSERT_EQ(runner.calls().size(), 2u);
  // The hostile address comes back unchanged, without its trailing newline.
  ASSERT_EQ(tabs.size(), 1u);
  EXPECT_EQ(tabs[0].url, kHostileURL);

  runner.clearCalls();
  const std::string target = R"(file:///Users/me/My "quiet" page\1.html)";
  // The target also holds quotes, spaces and a backslash; both addresses must reach osascript as
  // separate arguments after -e and the script.
  control.navigate(tabs[0], target);
  ASSERT_EQ(runner.calls().size(), 1u);
  const auto calls = runner.calls();
  const auto& call = calls[0];
  EXPECT_EQ(call.program, "/usr/bin/osascript");
  EXPECT_EQ(call.arguments,
            (std::vector<std::string>{"-e", norv::platform::navigateScript(browserNamed("Google Chrome")), kHostileURL,
                                      target}));
  // No part of the address appears in the script text.
  EXPECT_EQ(call.arguments[1].find("example.com"), std::string::npos);
}

// Neither navigation reaches the runner. One passes "-e" as the expected address, which osascript
// could take for an option, and the other carries Opera, which has no app folder here.
TEST(OsascriptBrowserControlTest, RefusesWhatOsascriptWouldTakeForAnOption) {
  const auto apps = norv::test::makeTempDir("Applications");
  std::filesystem::create_directories(apps / "Safari.app");
  norv::test::FakeCommandRunner runner;
  OsascriptBrowserControl control(runner, {"/usr/bin/osascript", {apps}});
  control.refreshBrowsers();
  control.navigate(BrowserTab{"Safari", "-e", "Safari"}, "file:///p.html");
  control.navigate(BrowserTab{"Safari", "https://a.test/", "Opera"}, "file:///p.html");
  EXPECT_TRUE(runner.calls().empty());
}
