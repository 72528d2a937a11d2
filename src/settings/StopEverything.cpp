/*
 * Stops the session, then lifts everything, and judges delivery by the daemon's dropped-message
 * counter taken before the stop.
 */
#include "settings/StopEverything.h"

#include "daemonlink/IDaemonManager.h"
#include "sessions/IDeepWorkSessionsManager.h"

namespace norv::settings {

QCoro::Task<bool> FocusStopEverything::stopEverything() {
  const std::uint64_t droppedBefore = m_.daemon.droppedMessages();
  co_await m_.sessions.stop();
  co_await m_.liftEverything();
  // Any message dropped in between answers false without asking the daemon.
  if (m_.daemon.droppedMessages() != droppedBefore) co_return false;
  co_return co_await m_.daemon.confirmDelivery();
}

}  // namespace norv::settings
