#pragma once

#include <string>
#include <vector>

#include "daemon/Daemon.h"
#include "platform/DnsCacheFlusher.h"
#include "platform/HostsFileBlocker.h"
#include "platform/Log.h"
#include "platform/PacketFilter.h"

namespace norv::daemon {

// The two hosts of the platform vendor's private relay, blocked with every list.
inline constexpr const char* kPrivateRelayHosts[] = {"mask.icloud.com", "mask-h2.icloud.com"};
// The anchor (pf) under which the daemon keeps its rules.
inline constexpr const char* kPacketFilterAnchorName = "com.brindlelabs.norv";

// Trimmed, lower case, the host of an address, without "www." and a final dot;
// only [a-z0-9.-]+ passes. Sorted, without duplicates.
std::vector<std::string> normalizeDomains(const std::vector<std::string>& domains);
// Entries, chosen categories and relay hosts, normalised, whitelist taken out.
std::vector<std::string> collectBlockedDomains(const core::WebsiteBlockerSettings& settings);
// D, www.D, m.D, mobile.D (a prefix D already has is not added again).
std::vector<std::string> domainVariants(const std::string& domain);

// Enforces a list of blocked domains (hosts file and packet filter) or blocks
// everything but a whitelist (packet filter only), flushes the name caches,
// and writes the hosts block again when someone else changes the file.
//
// start, stop and the re-install run on the daemon's serial worker; a change of
// the hosts file is posted there from the watch's thread.
class WebsitesBlockerManager final : public IWebsiteBlocking, public platform::HostsFileBlockerDelegate {
 public:
  WebsitesBlockerManager(platform::HostsFileBlocker& hostsBlocker, platform::IPacketFilter& packetFilter,
                         platform::IDnsCacheFlusher& dnsCacheFlusher, ISerialWorker& worker, platform::LogSink log);
  ~WebsitesBlockerManager() override;

  std::vector<std::string> collectBlockedDomains(const core::WebsiteBlockerSettings& settings) override;
  std::vector<std::string> normalizeDomains(const std::vector<std::string>& domains) override;
  // Never throws; failures are logged and end the sequence.
  void start(const std::vector<std::string>& blockedDomains, const std::vector<std::string>& whitelist,
             bool blockAllWebsites) override;
  void stop() override;

  // From the hosts blocker, on the watch's thread.
  void hostsFileNeedsReinstall() override;
  // The re-install itself; on the worker.
  void reinstallHostsFile();

  bool isBlockingWebsites() const { return isBlockingWebsites_; }
  const std::vector<std::string>& blockedDomains() const { return blockedDomains_; }

 private:
  platform::HostsFileBlocker& hostsBlocker_;
  platform::IPacketFilter& packetFilter_;
  platform::IDnsCacheFlusher& dnsCacheFlusher_;
  ISerialWorker& worker_;
  platform::LogSink log_;
  bool isBlockingWebsites_ = false;
  // Block-all mode has no hosts block: a late change event must not bring one back.
  bool isListMode_ = false;
  std::vector<std::string> blockedDomains_;
};

}  // namespace norv::daemon
