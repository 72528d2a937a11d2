#pragma once

#include <memory>
#include <optional>

#include "daemon/blocking/WebsitesBlockerManager.h"
#include "daemon/support/RootPaths.h"
#include "ports/CommandRunner.h"
#include "ports/FileChangeMonitor.h"
#include "ports/HostResolver.h"

namespace norv::linux {
class BrowserCacheClearing;
}  // namespace norv::linux

namespace norv::daemon {

// The Linux website blocking, wired: hosts file and its watch, the nftables
// filter, the DNS cache flush and the manager over them. Every system path is
// taken under `paths`; `consoleUserHome` (already under the root) holds the
// browser caches to clear. Keep it alive longer than the worker's tasks.
class WebsiteBlockingSystem {
 public:
  WebsiteBlockingSystem(const RootPaths& paths, ports::ICommandRunner& runner, ISerialWorker& worker,
                        const ports::LogSink& log, std::optional<std::filesystem::path> consoleUserHome,
                        ports::IHostResolver* resolver = nullptr);
  ~WebsiteBlockingSystem();

  WebsitesBlockerManager& manager() { return *manager_; }
  linux::HostsFileBlocker& hostsBlocker() { return *hostsBlocker_; }
  ports::IPacketFilter& packetFilter() { return *packetFilter_; }
  ports::IDnsCacheFlusher& dnsCacheFlusher() { return *dnsCacheFlusher_; }
  // Present with a home: clears its browser caches off the worker.
  linux::BrowserCacheClearing* cacheClearing() { return cacheClearing_.get(); }

 private:
  std::unique_ptr<linux::BrowserCacheClearing> cacheClearing_;
  std::unique_ptr<ports::IHostResolver> ownResolver_;
  std::unique_ptr<ports::IFileChangeMonitor> monitor_;
  std::unique_ptr<linux::HostsFileBlocker> hostsBlocker_;
  std::unique_ptr<ports::IPacketFilter> packetFilter_;
  std::unique_ptr<ports::IDnsCacheFlusher> dnsCacheFlusher_;
  std::unique_ptr<WebsitesBlockerManager> manager_;
};

}  // namespace norv::daemon
