#pragma once

#include <map>
#include <mutex>

#include "ports/CommandRunner.h"
#include "ports/HostResolver.h"
#include "ports/Log.h"
#include "ports/PacketFilter.h"

namespace norv::linux {

struct NftablesOptions {
  std::filesystem::path nft = "/usr/sbin/nft";
  // Our one table, "inet <tableName>"; no other table is ever touched.
  std::string tableName = "norv";
  std::chrono::milliseconds resolveTimeout{5000};
  // Load through libnftables in this process instead of running `nft`: no child
  // process per change. The command form stays for tests with a fake tool.
  bool inProcess = false;
};

// The nftables form of the packet filter: the same three rule sets as the pf
// anchor, as one table of our own, replaced in one "nft -f" transaction (which
// applies whole or not at all). nftables does not resolve names, so the
// addresses come from the resolver.
class NftablesPacketFilter final : public ports::IPacketFilter {
 public:
  NftablesPacketFilter(ports::ICommandRunner& runner, ports::IHostResolver& resolver, ports::LogSink log,
                       NftablesOptions options = {});

  void blockDomains(const std::vector<std::string>& domains,
                    const std::vector<std::string>& dnsOverHttpsServers) override;
  void blockAllExcept(const std::vector<std::string>& whitelist) override;
  void clear() override;
  void resolveNames(const std::vector<std::string>& names) override;

  // The nft scripts, from addresses already resolved.
  std::string makeBlockListRuleset(const std::vector<std::string>& addresses,
                                   const std::vector<std::string>& dnsOverHttpsServers) const;
  std::string makeBlockAllRuleset(const std::vector<std::string>& addresses) const;
  std::string makeClearedRuleset() const;

 private:
  std::vector<std::string> addressesOf(const std::vector<std::string>& names);
  void load(const std::string& ruleset);
  void forgetResolvedNames();
  void runNft(const std::vector<std::string>& arguments, const std::string& script);

  ports::ICommandRunner& runner_;
  ports::IHostResolver& resolver_;
  ports::LogSink log_;
  NftablesOptions options_;
  std::mutex mutex_;
  std::map<std::string, std::vector<std::string>> resolved_;
};

}  // namespace norv::linux
