/*
 * Turns website blocker settings into calls on the browser blocker, plus a settings-updated
 * message to the daemon.
 */
#include "focus/website/WebsiteBlocker.h"

#include "core/domain/BlockList.h"
#include "focus/website/IBrowserWebsiteBlocker.h"
#include "shell/daemon/IDaemonManager.h"

namespace norv::focus {

WebsiteBlocker::WebsiteBlocker(shell::IDaemonMessenger& daemon, IBrowserWebsiteBlocker& browserBlocker)
    : daemon_(daemon), browserBlocker_(browserBlocker) {}

QCoro::Task<> WebsiteBlocker::block(core::WebsiteBlockerSettings settings) {
  std::optional<std::string> custom;
  // The custom page is passed only when its switch is on; otherwise the browser blocker gets
  // nullopt.
  if (settings.useCustomWebsiteShieldPage) custom = settings.customRedirectURL;
  browserBlocker_.start(core::blockListOf(settings), settings.blockAllWebsites, custom);
  // block() tells the daemon only for system-level blocking, while unblock() always tells it.
  if (settings.blockAtSystemLevel) co_await daemon_.send(ipc::XPCMessage::trafficMonitoringSettingsDidUpdate());
}

QCoro::Task<> WebsiteBlocker::unblock() {
  browserBlocker_.stop();
  co_await daemon_.send(ipc::XPCMessage::trafficMonitoringSettingsDidUpdate());
}

}  // namespace norv::focus
