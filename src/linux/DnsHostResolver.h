#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ports/HostResolver.h"

namespace norv::linux {

// Looks names up in DNS alone (c-ares), never in the hosts file: the daemon's
// own hosts block answers every blocked name with 0.0.0.0, and is already in
// place when the names of a new list are looked up.
class DnsHostResolver final : public ports::IHostResolver {
 public:
  // `servers`: "address:port,..." instead of the system's resolv.conf (tests).
  // `resolvedUpstream`: where systemd-resolved lists its own upstream servers;
  // when it exists those are asked, since resolved's stub answers from the hosts
  // file too.
  explicit DnsHostResolver(std::optional<std::string> servers = std::nullopt,
                           std::filesystem::path resolvedUpstream = "/run/systemd/resolve/resolv.conf");
  std::map<std::string, std::vector<std::string>> resolve(const std::vector<std::string>& names,
                                                          std::chrono::milliseconds timeout) override;

 private:
  std::optional<std::string> servers_;
  std::filesystem::path resolvedUpstream_;
};

}  // namespace norv::linux
