#include "daemon/blocking/WebsitesBlockerManager.h"

#include "core/domain/BlockListLimits.h"
#include "core/domain/BlockingSettings.h"
#include "daemon/blocking/BlockedDomains.h"
#include "daemon/support/SerialWorker.h"

namespace norv::daemon {
namespace {

using ports::LogLevel;
using ports::logTo;

}  // namespace

WebsitesBlockerManager::WebsitesBlockerManager(linux::HostsFileBlocker& hostsBlocker,
                                               ports::IPacketFilter& packetFilter,
                                               ports::IDnsCacheFlusher& dnsCacheFlusher, ISerialWorker& worker,
                                               ports::LogSink log)
    : hostsBlocker_(hostsBlocker),
      packetFilter_(packetFilter),
      dnsCacheFlusher_(dnsCacheFlusher),
      worker_(worker),
      log_(std::move(log)) {
  hostsBlocker_.setDelegate(this);
}

WebsitesBlockerManager::~WebsitesBlockerManager() { hostsBlocker_.setDelegate(nullptr); }

void WebsitesBlockerManager::start(const core::WebsiteBlockerSettings& settings) {
  // Refused whole, before anything changes: what is in force stays as it is.
  if (const auto tooMany = core::tooManySites(settings); tooMany && !settings.blockAllWebsites) {
    logTo(log_, LogLevel::error, "Refused to block websites: " + *tooMany);
    return;
  }
  const auto blocked = collectBlockedDomains(settings);
  if (blocked.empty() && !settings.blockAllWebsites) return;
  block(blocked, collectWhitelist(settings), settings.blockAllWebsites);
}

void WebsitesBlockerManager::block(const std::vector<std::string>& blockedDomains,
                                   const std::vector<std::string>& whitelist, bool blockAllWebsites) {
  logTo(log_, LogLevel::info, "Starting to block websites...");
  std::vector<std::string> expanded;
  expanded.reserve(blockedDomains.size() * 4);
  std::size_t tooLong = 0;
  for (const auto& domain : blockedDomains) {
    for (auto& variant : domainVariants(domain)) {
      // Nothing can look such a name up; in the hosts file it would only take room.
      if (core::fitsInDns(variant))
        expanded.push_back(std::move(variant));
      else
        ++tooLong;
    }
  }
  if (tooLong)
    logTo(log_, LogLevel::error,
          "Left out " + std::to_string(tooLong) + " names longer than DNS allows (" +
              std::to_string(core::kMaxHostNameLength) + " characters, " + std::to_string(core::kMaxHostLabelLength) +
              " between dots).");
  const auto& names = blockAllWebsites ? whitelist : expanded;
  // Each write reloads the filter and flushes every name cache: only a change is worth that.
  // A hosts file no longer watched may have lost the block unseen, so it is written again.
  if (inForce_ && inForce_->blockAll == blockAllWebsites && inForce_->names == names &&
      (blockAllWebsites || hostsBlocker_.integrityMonitor().isMonitoring())) {
    logTo(log_, LogLevel::info, "The websites blocked are unchanged.");
    return;
  }
  inForce_.reset();
  try {
    // The old block stays until the one write that puts the new one in (or takes
    // it out); each filter rule set replaces the old one in one transaction as well.
    if (blockAllWebsites) {
      packetFilter_.blockAllExcept(whitelist);
      hostsBlocker_.integrityMonitor().stopMonitoring();
      hostsBlocker_.removeBlock();
      isListMode_ = false;
    } else {
      // The hosts block first: the filter's names are looked up in DNS, never
      // through our block, and a slow lookup must not hold the block back.
      hostsBlocker_.install(expanded);
      packetFilter_.resolveNames(expanded);
      packetFilter_.blockDomains(expanded, dnsOverHttpsServers());
      blockedDomains_ = expanded;
      isListMode_ = true;
    }
    dnsCacheFlusher_.flush();
    isBlockingWebsites_ = true;
    inForce_ = blockAllWebsites ? Rules{true, whitelist} : Rules{false, std::move(expanded)};
    logTo(log_, LogLevel::info, "Successfully blocking websites.");
  } catch (const std::exception& e) {
    logTo(log_, LogLevel::error, std::string("An error occurred when starting to block websites: ") + e.what());
  }
}

void WebsitesBlockerManager::stop() {
  logTo(log_, LogLevel::info, "Stopping to block websites...");
  inForce_.reset();
  try {
    hostsBlocker_.integrityMonitor().stopMonitoring();
    hostsBlocker_.removeBlock();
    packetFilter_.clear();
    dnsCacheFlusher_.flush();
    isBlockingWebsites_ = false;
    logTo(log_, LogLevel::info, "Website blocking stopped");
  } catch (const std::exception& e) {
    logTo(log_, LogLevel::error, std::string("An error occurred when stopping to block websites: ") + e.what());
  }
}

void WebsitesBlockerManager::hostsFileNeedsReinstall() {
  worker_.post([this] { reinstallHostsFile(); });
}

void WebsitesBlockerManager::reinstallHostsFile() {
  if (!isBlockingWebsites_ || !isListMode_) return;
  logTo(log_, LogLevel::info, "Attempting to reconfigure the hosts file...");
  try {
    hostsBlocker_.install(blockedDomains_);
    dnsCacheFlusher_.flush();
  } catch (const std::exception& e) {
    logTo(log_, LogLevel::error, std::string("Failed to reinstall hosts file rules: ") + e.what());
    return;
  }
  logTo(log_, LogLevel::info, "Successfully recreated the rules in the hosts file.");
}

}  // namespace norv::daemon
