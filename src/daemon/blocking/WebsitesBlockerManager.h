#pragma once

#include <optional>
#include <string>
#include <vector>

#include "daemon/blocking/WebsiteBlocking.h"
#include "linux/HostsFileBlocker.h"
#include "ports/DnsCacheFlusher.h"
#include "ports/Log.h"
#include "ports/PacketFilter.h"

namespace norv::daemon {

class ISerialWorker;

// Enforces a list of blocked domains (hosts file and packet filter) or blocks
// everything but a whitelist (packet filter only), flushes the name caches,
// and writes the hosts block again when someone else changes the file.
//
// start, stop and the re-install run on the daemon's serial worker; a change of
// the hosts file is posted there from the watch's thread.
class WebsitesBlockerManager final : public IWebsiteBlocking, public linux::HostsFileBlockerDelegate {
 public:
  WebsitesBlockerManager(linux::HostsFileBlocker& hostsBlocker, ports::IPacketFilter& packetFilter,
                         ports::IDnsCacheFlusher& dnsCacheFlusher, ISerialWorker& worker, ports::LogSink log);
  ~WebsitesBlockerManager() override;

  // Collects the domains and blocks them; nothing changes when there is
  // nothing to block and the settings do not block everything.
  void start(const core::WebsiteBlockerSettings& settings) override;
  void stop() override;
  // Blocks domains already collected (each with its variants), or everything
  // but the whitelist. Never throws; failures are logged and end the sequence.
  // Rules equal to those in force are not written again, unless the hosts file
  // is no longer watched and so may have changed unseen.
  void block(const std::vector<std::string>& blockedDomains, const std::vector<std::string>& whitelist,
             bool blockAllWebsites);

  // From the hosts blocker, on the watch's thread.
  void hostsFileNeedsReinstall() override;
  // The re-install itself; on the worker.
  void reinstallHostsFile();

  bool isBlockingWebsites() const { return isBlockingWebsites_; }
  const std::vector<std::string>& blockedDomains() const { return blockedDomains_; }

 private:
  linux::HostsFileBlocker& hostsBlocker_;
  ports::IPacketFilter& packetFilter_;
  ports::IDnsCacheFlusher& dnsCacheFlusher_;
  ISerialWorker& worker_;
  ports::LogSink log_;
  bool isBlockingWebsites_ = false;
  // Block-all mode has no hosts block: a late change event must not bring one back.
  bool isListMode_ = false;
  std::vector<std::string> blockedDomains_;
  // What the last block that went through put in force; none after a stop or a failure.
  struct Rules {
    bool blockAll = false;
    std::vector<std::string> names;
    bool operator==(const Rules&) const = default;
  };
  std::optional<Rules> inForce_;
};

}  // namespace norv::daemon
