#pragma once

#include <memory>
#include <optional>

#include "daemon/blocking/WebsitesBlockerManager.h"
#include "daemon/support/RootPaths.h"
#include "ports/CommandRunner.h"
#include "ports/FileChangeMonitor.h"
#include "ports/HostResolver.h"

namespace norv::platform {
class BrowserCacheClearing;
}

namespace norv::daemon {

// The Linux website blocking, wired: hosts file and its watch, the nftables
// filter, the DNS cache flush and the manager over them. Every system path is
// taken under `paths`; `consoleUserHome` (already under the root) holds the
// browser caches to clear. Keep it alive longer than the worker's tasks.
class WebsiteBlockingSystem {
 public:
  WebsiteBlockingSystem(const RootPaths& paths, platform::ICommandRunner& runner, ISerialWorker& worker,
                        const platform::LogSink& log, std::optional<std::filesystem::path> consoleUserHome,
                        platform::IHostResolver* resolver = nullptr);
  ~WebsiteBlockingSystem();

  WebsitesBlockerManager& manager() { return *manager_; }
  platform::HostsFileBlocker& hostsBlocker() { return *hostsBlocker_; }
  platform::IPacketFilter& packetFilter() { return *packetFilter_; }
  platform::IDnsCacheFlusher& dnsCacheFlusher() { return *dnsCacheFlusher_; }
  // Present with a home: clears its browser caches off the worker.
  platform::BrowserCacheClearing* cacheClearing() { return cacheClearing_.get(); }

 private:
  std::unique_ptr<platform::BrowserCacheClearing> cacheClearing_;
  std::unique_ptr<platform::IHostResolver> ownResolver_;
  std::unique_ptr<platform::IFileChangeMonitor> monitor_;
  std::unique_ptr<platform::HostsFileBlocker> hostsBlocker_;
  std::unique_ptr<platform::IPacketFilter> packetFilter_;
  std::unique_ptr<platform::IDnsCacheFlusher> dnsCacheFlusher_;
  std::unique_ptr<WebsitesBlockerManager> manager_;
};

}  // namespace norv::daemon
