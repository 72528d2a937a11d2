/*
 * Stops every focus feature in a fixed order, awaiting the session stop and the website unblock.
 * It reports true only when the daemon's dropped-message count stayed the same and confirmDelivery
 * succeeds.
 */
#include "screens/troubleshooting/StopEverything.h"

#include "breaks/schedule/IBreakScheduler.h"
#include "focus/allowances/IWebsiteAllowanceManager.h"
#include "focus/apps/IApplicationBlocker.h"
#include "focus/curfew/ICurfewManager.h"
#include "focus/sessions/IDeepWorkSessionsManager.h"
#include "focus/website/IWebsiteBlocker.h"
#include "shell/daemon/IDaemonManager.h"

namespace norv::screens {

QCoro::Task<bool> FocusStopEverything::stopEverything() {
  // Taken before the first message, so a drop during any later step changes the count.
  const std::uint64_t droppedBefore = m_.daemon.droppedMessages();
  co_await m_.sessions.stop();
  co_await m_.websites.unblock();
  m_.applications.stop();
  m_.curfew.stop();
  m_.allowances.stop();
  m_.breakScheduler.stop();
  if (m_.daemon.droppedMessages() != droppedBefore) co_return false;
  co_return co_await m_.daemon.confirmDelivery();
}

}  // namespace norv::screens
