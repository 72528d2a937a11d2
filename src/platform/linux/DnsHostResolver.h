#pragma once

#include <optional>
#include <string>

#include "platform/HostResolver.h"

namespace norv::platform {

// Looks names up in DNS alone (c-ares), never in the hosts file: the daemon's
// own hosts block answers every blocked name with 0.0.0.0, and must stay in
// place while the names of a new list are looked up.
class DnsHostResolver final : public IHostResolver {
 public:
  // `servers`: "address:port,..." instead of the system's resolv.conf (tests).
  explicit DnsHostResolver(std::optional<std::string> servers = std::nullopt);
  std::map<std::string, std::vector<std::string>> resolve(const std::vector<std::string>& names,
                                                          std::chrono::milliseconds timeout) override;

 private:
  std::optional<std::string> servers_;
};

}  // namespace norv::platform
