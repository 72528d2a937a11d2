#pragma once

#include "platform/BrowserControl.h"
#include "platform/CommandRunner.h"

#include <filesystem>
#include <string>
#include <vector>

namespace norv::platform {

// How a browser's scripting dictionary names its front tab.
enum class BrowserScriptFamily { document, windowAndTab, none };

struct ScriptableBrowser {
  std::string name;  // the application's name, as scripts address it
  std::string bundleIdentifier;
  BrowserScriptFamily family;
};

// The supported browsers in the order they are scripted.
const std::vector<ScriptableBrowser>& supportedBrowsers();

// The scripts hold only the browser's fixed name; the addresses they compare and
// set arrive as `argv` items, so no address can change what a script does.
std::string frontTabScript(const ScriptableBrowser& browser);
// argv: the address the tab must still show, then the address to send it to.
std::string navigateScript(const ScriptableBrowser& browser);

// macOS form: `osascript -e <script> <argument>...`, one browser at a time.
class OsascriptBrowserControl final : public IBrowserControl {
 public:
  struct Config {
    std::filesystem::path osascript = "/usr/bin/osascript";
    // Where installed browsers are looked for ("<folder>/<name>.app").
    std::vector<std::filesystem::path> applicationFolders = {"/Applications"};
  };

  OsascriptBrowserControl(ICommandRunner& runner, Config config);

  void refreshBrowsers() override;
  void frontTabs(TabsCallback done) override;
  void navigate(const BrowserTab& tab, const std::string& url) override;

  // The argument vector of one run; public for the golden tests.
  static std::vector<std::string> arguments(const std::string& script, const std::vector<std::string>& data);

 private:
  const ScriptableBrowser* browserNamed(const std::string& name) const;

  ICommandRunner& runner_;
  Config config_;
  std::vector<const ScriptableBrowser*> installed_;
};

}  // namespace norv::platform
