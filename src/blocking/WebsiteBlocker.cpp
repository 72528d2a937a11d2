/*
 * Starts and stops website blocking in two places: the browser blocker gets the block list, the
 * block-all flag and an optional custom page, and the daemon gets a traffic-monitoring update.
 * block() checks the list for what cannot be blocked at system level, logs and alerts about it,
 * then notifies the daemon only when system-level blocking is on. unblock() stops the browser
 * blocker and always notifies the daemon. The optional notice hears of each start and stop.
 */
#include "blocking/WebsiteBlocker.h"

#include "blocking/IBrowserWebsiteBlocker.h"
#include "blocking/MissingExtensionNotice.h"
#include "core/domain/BlockList.h"
#include "core/domain/BlockListLimits.h"
#include "core/logging/Logging.h"
#include "daemonlink/IDaemonManager.h"
#include "shell/AlertManager.h"

#include <QCoreApplication>

namespace norv::blocking {

WebsiteBlocker::WebsiteBlocker(daemonlink::IDaemonMessenger& daemon, IBrowserWebsiteBlocker& browserBlocker,
                               shell::IAlertManager& alerts, MissingExtensionNotice* notice)
    : daemon_(daemon), browserBlocker_(browserBlocker), alerts_(alerts), notice_(notice) {}

QCoro::Task<> WebsiteBlocker::block(core::WebsiteBlockerSettings settings) {
  std::optional<std::string> custom;
  // The stored custom URL is passed only while the custom page is switched on; otherwise the
  // browser blocker gets nullopt.
  if (settings.useCustomWebsiteShieldPage) custom = settings.customRedirectURL;
  browserBlocker_.start(core::blockListOf(settings), settings.blockAllWebsites, custom);
  if (notice_) notice_->blockingStarted();
  // The list problem check applies only to list-based blocking at system level; with
  // blockAllWebsites the list is not checked.
  if (settings.blockAtSystemLevel && !settings.blockAllWebsites) {
    // The daemon refuses such a list (or its overlong names) and can only log it.
    if (const auto problem = core::blockListProblem(settings)) {
      qCWarning(lcNorvApp, "The block list cannot be blocked in full at system level: %s", problem->c_str());
      alerts_.showAlert(QCoreApplication::translate("norv::blocking::WebsiteBlocker",
                                                    "Some sites cannot be blocked for the whole system."),
                        QString::fromStdString(*problem), shell::AlertStyle::warning);
    }
  }
  if (settings.blockAtSystemLevel)
    co_await daemon_.send(daemonlink::DaemonLinkMessage::trafficMonitoringSettingsDidUpdate());
}

QCoro::Task<> WebsiteBlocker::unblock() {
  browserBlocker_.stop();
  if (notice_) notice_->blockingStopped();
  // Sent whatever the settings were, so the daemon rereads its settings after every stop.
  co_await daemon_.send(daemonlink::DaemonLinkMessage::trafficMonitoringSettingsDidUpdate());
}

}  // namespace norv::blocking
