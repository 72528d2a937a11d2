#include "daemon/WebsiteBlockingSystem.h"

#include "daemon/support/RootPaths.h"
#include "linux/BrowserCacheClearing.h"
#include "linux/DnsHostResolver.h"
#include "linux/HostsFileIntegrityMonitor.h"
#include "linux/LinuxDnsCacheFlusher.h"
#include "linux/NftablesPacketFilter.h"

namespace norv::daemon {

WebsiteBlockingSystem::WebsiteBlockingSystem(const RootPaths& paths, ports::ICommandRunner& runner,
                                             ISerialWorker& worker, const ports::LogSink& log,
                                             std::optional<std::filesystem::path> consoleUserHome,
                                             ports::IHostResolver* resolver) {
  if (!resolver) {
    ownResolver_ = std::make_unique<linux::DnsHostResolver>();
    resolver = ownResolver_.get();
  }
  monitor_ = std::make_unique<linux::HostsFileIntegrityMonitor>(log);
  hostsBlocker_ = std::make_unique<linux::HostsFileBlocker>(
      *monitor_, log, linux::HostsFilePaths{paths.resolve("/etc/hosts"), paths.resolve("/etc/hosts.norv.backup")});
  linux::NftablesOptions nft;
  nft.nft = paths.resolve(nft.nft);
  // The real system loads in-process; a daemon in a folder runs the folder's (fake) tool.
  nft.inProcess = paths.isSystemRoot();
  packetFilter_ = std::make_unique<linux::NftablesPacketFilter>(runner, *resolver, log, nft);
  linux::LinuxDnsCachePaths dns;
  dns.resolvectl = paths.resolve(dns.resolvectl);
  dns.resolvedSocket = paths.resolve(dns.resolvedSocket);
  dns.nscd = paths.resolve(dns.nscd);
  dns.nscdSocket = paths.resolve(dns.nscdSocket);
  // The caches are cleared on a thread of their own: the worker's next task never waits for them.
  if (consoleUserHome)
    cacheClearing_ = std::make_unique<linux::BrowserCacheClearing>(
        *consoleUserHome, linux::LinuxDnsCacheFlusher::browserCacheFolders(), log);
  dnsCacheFlusher_ =
      std::make_unique<linux::LinuxDnsCacheFlusher>(runner, log, std::move(consoleUserHome), dns, cacheClearing_.get());
  manager_ = std::make_unique<WebsitesBlockerManager>(*hostsBlocker_, *packetFilter_, *dnsCacheFlusher_, worker, log);
}

WebsiteBlockingSystem::~WebsiteBlockingSystem() {
  // No more change events once the manager is gone.
  monitor_->stopMonitoring();
  if (cacheClearing_) cacheClearing_->cancel();
}

}  // namespace norv::daemon
