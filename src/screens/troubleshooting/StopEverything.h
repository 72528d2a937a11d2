#pragma once

#include "screens/troubleshooting/TroubleshootingViewModel.h"

#include <functional>

namespace norv::focus {
class IDeepWorkSessionsManager;
class IWebsiteBlocker;
class IApplicationBlocker;
class ICurfewManager;
class IWebsiteAllowanceManager;
}  // namespace norv::focus
namespace norv::shell {
class IGlobalTimer;
}

namespace norv::screens {

// The troubleshooting stop over the app's managers, each step after the
// previous one. The daemon hears of it through the session stop and the website
// unblock; it counts as received only when the daemon's service is enabled
// (otherwise the daemon link drops those messages).
class FocusStopEverything final : public IStopEverything {
 public:
  struct Managers {
    focus::IDeepWorkSessionsManager& sessions;
    focus::IWebsiteBlocker& websites;
    focus::IApplicationBlocker& applications;
    focus::ICurfewManager& curfew;
    focus::IWebsiteAllowanceManager& allowances;
    shell::IGlobalTimer& globalTimer;
    std::function<bool()> daemonEnabled;
  };
  explicit FocusStopEverything(Managers managers) : m_(std::move(managers)) {}
  QCoro::Task<bool> stopEverything() override;

 private:
  Managers m_;
};

}  // namespace norv::screens
