#pragma once

#include "core/utils/Observers.h"

#include <QString>

#include <set>
#include <string>
#include <string_view>

namespace norv::core {
class ISharedDefaults;
}

namespace norv::ports {
class IBrowserControl;
struct ConnectedBrowser;
}  // namespace norv::ports

namespace norv::shell {
class IAlertManager;
}

namespace norv::blocking {

// Tabs in private windows are read and redirected only where the browser lets the extension
// in. A browser that does not is named once per run, with its own words for letting it in,
// unless the user chose "Don't show again" for it (kept in the shared defaults).
class PrivateWindowNotice {
 public:
  // The browsers whose notice the user turned off, by name.
  static constexpr std::string_view kQuietBrowsersKey = "private_window_notice_off";

  PrivateWindowNotice(ports::IBrowserControl& browsers, shell::IAlertManager& alerts, core::ISharedDefaults& defaults);

  // The steps in the browser's own words: Firefox's, or those of the Chromium family.
  static QString howToAllow(const std::string& browser);

 private:
  void heard(const ports::ConnectedBrowser& browser);
  void quiet(const std::string& browser);

  shell::IAlertManager& alerts_;
  core::ISharedDefaults& defaults_;
  std::set<std::string> told_;
  core::Subscription browsers_;
};

}  // namespace norv::blocking
