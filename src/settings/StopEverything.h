#pragma once

#include "settings/IStopEverything.h"

#include <functional>

namespace norv::sessions {
class IDeepWorkSessionsManager;
}  // namespace norv::sessions
namespace norv::daemonlink {
class IDaemonManager;
}  // namespace norv::daemonlink

namespace norv::settings {

// The troubleshooting stop over the app's managers, each step after the
// previous one. The daemon hears of it through the session stop and the website
// unblock; it counts as received only when the link dropped none of those
// messages and the daemon answered after them.
class FocusStopEverything final : public IStopEverything {
 public:
  struct Managers {
    sessions::IDeepWorkSessionsManager& sessions;
    // Lifts every global measure, the break schedule and the curfew, through the one place that
    // applies what is in force (so nothing it applied is left believed in force).
    std::function<QCoro::Task<>()> liftEverything;
    // Tells what became of the messages.
    daemonlink::IDaemonManager& daemon;
  };
  explicit FocusStopEverything(Managers managers) : m_(std::move(managers)) {}
  QCoro::Task<bool> stopEverything() override;

 private:
  Managers m_;
};

}  // namespace norv::settings
