#pragma once

#include "screens/troubleshooting/IStopEverything.h"

namespace norv::focus {
class IDeepWorkSessionsManager;
class IWebsiteBlocker;
class IApplicationBlocker;
class ICurfewManager;
class IWebsiteAllowanceManager;
}  // namespace norv::focus
namespace norv::shell {
class IDaemonManager;
}  // namespace norv::shell
namespace norv::breaks {
class IBreakScheduler;
}

namespace norv::screens {

// The troubleshooting stop over the app's managers, each step after the
// previous one. The daemon hears of it through the session stop and the website
// unblock; it counts as received only when the link dropped none of those
// messages and the daemon answered after them.
class FocusStopEverything final : public IStopEverything {
 public:
  struct Managers {
    focus::IDeepWorkSessionsManager& sessions;
    focus::IWebsiteBlocker& websites;
    focus::IApplicationBlocker& applications;
    focus::ICurfewManager& curfew;
    focus::IWebsiteAllowanceManager& allowances;
    breaks::IBreakScheduler& breakScheduler;
    // Tells what became of the messages.
    shell::IDaemonManager& daemon;
  };
  explicit FocusStopEverything(Managers managers) : m_(std::move(managers)) {}
  QCoro::Task<bool> stopEverything() override;

 private:
  Managers m_;
};

}  // namespace norv::screens
