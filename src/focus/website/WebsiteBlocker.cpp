#include "focus/website/WebsiteBlocker.h"

#include "core/domain/BlockListLimits.h"
#include "core/domain/WebsiteUsage.h"
#include "core/logging/Logging.h"
#include "focus/website/IBrowserWebsiteBlocker.h"
#include "shell/daemon/IDaemonManager.h"
#include "shell/services/AlertManager.h"

#include <set>

namespace norv::focus {
namespace {

std::vector<std::string> withVariants(const std::vector<std::string>& entries) {
  std::vector<std::string> out;
  for (const auto& entry : entries) {
    if (entry.empty()) continue;
    const auto variants = core::Website(entry).urlVariants();
    out.insert(out.end(), variants.begin(), variants.end());
  }
  return out;
}

}  // namespace

WebsiteBlocker::WebsiteBlocker(shell::IDaemonMessenger& daemon, IBrowserWebsiteBlocker& browserBlocker,
                               shell::IAlertManager& alerts)
    : daemon_(daemon), browserBlocker_(browserBlocker), alerts_(alerts) {}

std::vector<std::string> WebsiteBlocker::domainsToBlock(const core::WebsiteBlockerSettings& settings) {
  auto blocked = withVariants(core::PredefinedCategories::entriesToBlock(settings));
  blocked.insert(blocked.end(), std::begin(kPrivateRelayHosts), std::end(kPrivateRelayHosts));
  std::vector<std::string> whitelist;
  for (const auto& domain : settings.domainsWhitelist) whitelist.push_back(domain.value);
  const auto allowed = withVariants(whitelist);
  std::set<std::string> result(blocked.begin(), blocked.end());
  for (const auto& entry : allowed) result.erase(entry);
  return {result.begin(), result.end()};
}

QCoro::Task<> WebsiteBlocker::block(core::WebsiteBlockerSettings settings) {
  std::optional<std::string> custom;
  if (settings.useCustomWebsiteShieldPage) custom = settings.customRedirectURL;
  browserBlocker_.start(domainsToBlock(settings), settings.blockAllWebsites, custom);
  if (settings.blockAtSystemLevel && !settings.blockAllWebsites) {
    // The daemon refuses such a list (or its overlong names) and can only log it.
    if (const auto problem = core::blockListProblem(settings)) {
      qCWarning(lcNorvApp, "The block list cannot be blocked in full at system level: %s", problem->c_str());
      alerts_.showAlert(QStringLiteral("Some sites cannot be blocked for the whole system."),
                        QString::fromStdString(*problem), shell::AlertStyle::warning);
    }
  }
  if (settings.blockAtSystemLevel) co_await daemon_.send(ipc::XPCMessage::trafficMonitoringSettingsDidUpdate());
}

QCoro::Task<> WebsiteBlocker::unblock() {
  browserBlocker_.stop();
  co_await daemon_.send(ipc::XPCMessage::trafficMonitoringSettingsDidUpdate());
}

}  // namespace norv::focus
