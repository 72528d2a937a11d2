/*
 * Drives installed macOS browsers with AppleScript run through osascript. refreshBrowsers must run
 * first: it fills installed_ with pointers into the static supportedBrowsers list, and frontTabs
 * and navigate consult only that list. Scripts come from one template in which only the browser's
 * name varies, while addresses travel as argv items. Each run gets 5 seconds, and a missing
 * osascript reads as no browser answering.
 */
#include "platform/macos/OsascriptBrowserControl.h"

#include <algorithm>
#include <system_error>

namespace norv::platform {
namespace {

constexpr std::chrono::milliseconds kScriptTimeout{5000};

// The reference to the front tab inside a `tell application` block.
std::string frontTabReference(BrowserScriptFamily family) {
  // Only the document family gets "front document"; none also maps to the tab form, but frontTabs
  // skips it and navigate ignores the script's result.
  return family == BrowserScriptFamily::document ? "front document" : "active tab of front window";
}

std::string trimmedLine(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

const std::vector<ScriptableBrowser>& supportedBrowsers() {
  // The list is static, so pointers held in installed_ stay valid for the program's life. Firefox,
  // marked none, can be found installed but is never asked for its tab.
  static const std::vector<ScriptableBrowser> browsers = {
      {"Safari", "com.apple.Safari", BrowserScriptFamily::document},
      {"Google Chrome", "com.google.Chrome", BrowserScriptFamily::windowAndTab},
      {"Brave Browser", "com.brave.Browser", BrowserScriptFamily::windowAndTab},
      {"Microsoft Edge", "com.microsoft.Edge", BrowserScriptFamily::windowAndTab},
      {"Arc", "company.thebrowser.Browser", BrowserScriptFamily::windowAndTab},
      {"Firefox", "org.mozilla.firefox", BrowserScriptFamily::none},
  };
  return browsers;
}

namespace {

// `before`, then `body` (lines indented for their place) run only while the browser
// runs and with its errors caught, then `after`, all inside `on run argv`.
std::string runScript(const std::string& name, const std::string& before, const std::string& body,
                      const std::string& after) {
  // The "is running" test skips the tell block when the browser isn't open, and try swallows
  // errors raised inside it. Example: name Arc gives tell application "Arc".
  return "on run argv\n" + before + "\tif application \"" + name + "\" is running then\n\t\ttell application \"" +
         name + "\"\n\t\t\ttry\n" + body + "\t\t\tend try\n\t\tend tell\n\tend if\n" + after + "end run\n";
}

}  // namespace

std::string frontTabScript(const ScriptableBrowser& browser) {
  // A closed browser or a caught error falls through to the empty string, which frontTabs treats
  // as no tab.
  return runScript(browser.name, "", "\t\t\t\treturn URL of " + frontTabReference(browser.family) + "\n",
                   "\treturn \"\"\n");
}

std::string navigateScript(const ScriptableBrowser& browser) {
  const std::string tab = frontTabReference(browser.family);
  // considering case makes the comparison exact; the tab is moved only while it still shows
  // expectedURL, so a tab the user has since left is not redirected.
  return runScript(browser.name, "\tset expectedURL to item 1 of argv\n\tset targetURL to item 2 of argv\n",
                   "\t\t\t\tconsidering case\n\t\t\t\t\tif URL of " + tab + " is expectedURL then set URL of " + tab +
                       " to targetURL\n\t\t\t\tend considering\n",
                   "");
}

OsascriptBrowserControl::OsascriptBrowserControl(ICommandRunner& runner, Config config)
    : runner_(runner), config_(std::move(config)) {}

std::vector<std::string> OsascriptBrowserControl::arguments(const std::string& script,
                                                            const std::vector<std::string>& data) {
  // The script is one argument after -e; the data items that follow reach the script as argv.
  std::vector<std::string> args = {"-e", script};
  args.insert(args.end(), data.begin(), data.end());
  return args;
}

void OsascriptBrowserControl::refreshBrowsers() {
  // Clearing first drops browsers uninstalled since the last refresh.
  installed_.clear();
  for (const auto& browser : supportedBrowsers()) {
    std::error_code ec;
    const bool found = std::any_of(
        config_.applicationFolders.begin(), config_.applicationFolders.end(),
        [&](const auto& folder) { return std::filesystem::is_directory(folder / (browser.name + ".app"), ec); });
    if (found) installed_.push_back(&browser);
  }
}

// Only browsers found by the last refresh are returned, so navigate ignores any other name.
const ScriptableBrowser* OsascriptBrowserControl::browserNamed(const std::string& name) const {
  for (const auto* browser : installed_)
    if (browser->name == name) return browser;
  return nullptr;
}

void OsascriptBrowserControl::frontTabs(TabsCallback done) {
  std::vector<BrowserTab> tabs;
  for (const auto* browser : installed_) {
    if (browser->family == BrowserScriptFamily::none) continue;
    try {
      const auto result = runner_.run(config_.osascript, arguments(frontTabScript(*browser), {}),
                                      CommandOptions{std::nullopt, kScriptTimeout});
      std::string url = trimmedLine(result.stdoutText);
      // A tab is kept only for a clean exit within the timeout and a non-empty URL.
      if (result.exitStatus == 0 && !result.timedOut && !url.empty())
        tabs.push_back({browser->name, url, browser->name});
    } catch (const std::system_error&) {
      // No osascript: nothing can be scripted, as if no browser answered.
    }
  }
  // done is called once, synchronously, even with no tabs.
  done(std::move(tabs));
}

void OsascriptBrowserControl::navigate(const BrowserTab& tab, const std::string& url) {
  const auto* browser = browserNamed(tab.target);
  // A leading "-" would be taken for an option of osascript's own.
  if (!browser || tab.url.starts_with('-') || url.starts_with('-')) return;
  try {
    // The result is ignored, so a failed or timed-out navigation is not reported.
    runner_.run(config_.osascript, arguments(navigateScript(*browser), {tab.url, url}),
                CommandOptions{std::nullopt, kScriptTimeout});
  } catch (const std::system_error&) {
  }
}

}  // namespace norv::platform
