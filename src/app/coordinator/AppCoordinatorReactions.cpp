// The coordinator's reactions: settings changes told to the daemon, break requests.

#include <QPointer>

#include "app/coordinator/AppCoordinator.h"
#include "app/coordinator/InForceController.h"
#include "breaks/IBreakManager.h"
#include "breaks/IBreakScheduler.h"
#include "core/state/AppState.h"
#include "daemonlink/DaemonLinkMessage.h"
#include "shell/AlertManager.h"
#include "shell/AppLog.h"

namespace norv::app {

void AppCoordinator::onSettingsChanged() {
  // One handling at a time; changes that arrive meanwhile are taken by one more handling after it.
  if (handling_) {
    changedWhileHandling_ = true;
    return;
  }
  if (settingsHandling_.isActive()) return;
  settingsHandling_ = s_.timerFactory.singleShot(std::chrono::milliseconds(0),
                                                 [this] { [[maybe_unused]] auto t = handleSettingsChange(); });
}

QCoro::Task<> AppCoordinator::handleSettingsChange() {
  QPointer<AppCoordinator> self(this);
  handling_ = true;
  // The document is already saved (the settings store writes every change it accepts) and what is
  // in force follows it by itself (InForceController); the daemon re-reads what it enforces. While a
  // session runs it enforces the session's lists and reads the settings again at its end: it is not told.
  if (!s_.inForce.wanted().sessionRuns) {
    co_await s_.daemonManager.send(daemonlink::DaemonLinkMessage::applicationBlockingSettingsDidUpdate());
    if (!self) co_return;
  }
  handling_ = false;
  if (changedWhileHandling_) {
    changedWhileHandling_ = false;
    onSettingsChanged();
  }
}

QCoro::Task<> AppCoordinator::handleStartBreakRequest(std::optional<std::chrono::seconds> length) {
  // The menu's item is disabled then; the card never shows during a session or a break.
  if (!s_.inForce.wanted().breakMayStart) {
    qCInfo(lcNorvApp) << "No break starts now: a session or a break runs";
    co_return;
  }
  // As a scheduled one: the next break counts from its end.
  s_.breakScheduler.takeBreak(length);
  co_return;
}

}  // namespace norv::app
