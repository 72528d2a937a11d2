#include "screens/troubleshooting/StopEverything.h"

#include "focus/allowances/WebsiteAllowanceManager.h"
#include "focus/apps/ProcessApplicationBlocker.h"
#include "focus/curfew/CurfewManager.h"
#include "focus/sessions/IDeepWorkSessionsManager.h"
#include "focus/website/WebsiteBlocker.h"
#include "shell/timers/GlobalTimer.h"

namespace norv::screens {

QCoro::Task<bool> FocusStopEverything::stopEverything() {
  const bool daemonEnabled = m_.daemonEnabled && m_.daemonEnabled();
  co_await m_.sessions.stop();
  co_await m_.websites.unblock();
  m_.applications.stop();
  m_.curfew.stop();
  m_.allowances.stop();
  m_.globalTimer.stop();
  co_return daemonEnabled&& m_.daemonEnabled();
}

}  // namespace norv::screens
