#pragma once

#include "screens/troubleshooting/IStopEverything.h"

#include <cstdint>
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

// How the daemon link tells what became of its messages.
struct DaemonDelivery {
  // Messages dropped so far (service off, daemon unreachable).
  std::function<std::uint64_t()> droppedMessages;
  // True once the daemon answered after every message sent before.
  std::function<QCoro::Task<bool>()> confirm;
};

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
    shell::IGlobalTimer& globalTimer;
    DaemonDelivery daemon;
  };
  explicit FocusStopEverything(Managers managers) : m_(std::move(managers)) {}
  QCoro::Task<bool> stopEverything() override;

 private:
  Managers m_;
};

}  // namespace norv::screens
