#pragma once

#include "core/domain/BlockingSettings.h"
#include "focus/website/IWebsiteBlocker.h"

#include <QCoro/QCoroTask>

#include <string>
#include <vector>

namespace norv::shell {
class IAlertManager;
class IDaemonMessenger;
}  // namespace norv::shell

namespace norv::focus {

class IBrowserWebsiteBlocker;

// The hosts of the operating system's private relay service; always blocked with the list.
inline constexpr const char* kPrivateRelayHosts[] = {"mask.icloud.com", "mask-h2.icloud.com"};

// The app's side of website blocking: the browser blocker it owns, the daemon for the rest.
class WebsiteBlocker final : public IWebsiteBlocker {
 public:
  WebsiteBlocker(shell::IDaemonMessenger& daemon, IBrowserWebsiteBlocker& browserBlocker, shell::IAlertManager& alerts);

  QCoro::Task<> block(core::WebsiteBlockerSettings settings) override;
  QCoro::Task<> unblock() override;

  // The blocked entries with their variants and the relay hosts, less the exact
  // strings the whitelist gives; without duplicates, in no particular order.
  static std::vector<std::string> domainsToBlock(const core::WebsiteBlockerSettings& settings);

 private:
  shell::IDaemonMessenger& daemon_;
  IBrowserWebsiteBlocker& browserBlocker_;
  shell::IAlertManager& alerts_;
};

}  // namespace norv::focus
