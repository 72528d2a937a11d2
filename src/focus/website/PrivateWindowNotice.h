#pragma once

#include "core/utils/Observers.h"

#include <QString>

#include <set>
#include <string>

namespace norv::platform {
class IBrowserControl;
struct ConnectedBrowser;
}  // namespace norv::platform

namespace norv::shell {
class IAlertManager;
}

namespace norv::focus {

// Tabs in private windows are read and redirected only where the browser lets the extension
// in. A browser that does not is named once per run, with its own words for letting it in.
class PrivateWindowNotice {
 public:
  PrivateWindowNotice(platform::IBrowserControl& browsers, shell::IAlertManager& alerts);

  // The steps in the browser's own words: Firefox's, or those of the Chromium family.
  static QString howToAllow(const std::string& browser);

 private:
  void heard(const platform::ConnectedBrowser& browser);

  shell::IAlertManager& alerts_;
  std::set<std::string> told_;
  core::Subscription browsers_;
};

}  // namespace norv::focus
