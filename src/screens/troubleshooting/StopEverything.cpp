#include "screens/troubleshooting/StopEverything.h"

#include "focus/allowances/WebsiteAllowanceManager.h"
#include "focus/apps/ProcessApplicationBlocker.h"
#include "focus/curfew/CurfewManager.h"
#include "focus/sessions/IDeepWorkSessionsManager.h"
#include "focus/website/WebsiteBlocker.h"
#include "shell/timers/GlobalTimer.h"

namespace norv::screens {

QCoro::Task<bool> FocusStopEverything::stopEverything() {
  const auto dropped = [this] { return m_.daemon.droppedMessages ? m_.daemon.droppedMessages() : 0; };
  const std::uint64_t droppedBefore = dropped();
  co_await m_.sessions.stop();
  co_await m_.websites.unblock();
  m_.applications.stop();
  m_.curfew.stop();
  m_.allowances.stop();
  m_.globalTimer.stop();
  if (dropped() != droppedBefore || !m_.daemon.confirm) co_return false;
  co_return co_await m_.daemon.confirm();
}

}  // namespace norv::screens
