#pragma once

#include "core/utils/Observers.h"

#include <QString>

#include <set>
#include <string>
#include <string_view>

namespace norv::core {
class ISharedDefaults;
}

namespace norv::platform {
class IBrowserControl;
struct ConnectedBrowser;
}  // namespace norv::platform

namespace norv::shell {
class IAlertManager;
}

namespace norv::focus {

// Tabs in private windows are read and redirected only where the browser lets the extension
// in. A browser that does not is named once per run, with its own words for letting it in,
// unless the user chose "Don't show again" for it (kept in the shared defaults).
class PrivateWindowNotice {
 public:
  // The browsers whose notice the user turned off, by name.
  static constexpr std::string_view kQuietBrowsersKey = "private_window_notice_off";

  PrivateWindowNotice(platform::IBrowserControl& browsers, shell::IAlertManager& alerts,
                      core::ISharedDefaults& defaults);

  // The steps in the browser's own words: Firefox's, or those of the Chromium family.
  static QString howToAllow(const std::string& browser);

 private:
  void heard(const platform::ConnectedBrowser& browser);
  void quiet(const std::string& browser);

  shell::IAlertManager& alerts_;
  core::ISharedDefaults& defaults_;
  std::set<std::string> told_;
  core::Subscription browsers_;
};

}  // namespace norv::focus
