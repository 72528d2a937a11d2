#pragma once

#include "ports/HostResolver.h"

#include <filesystem>

namespace norv::daemon {

// Name lookups for a daemon running inside a folder (--root): only that
// folder's hosts file is read, never the network, so a test root stays
// self-contained. Our own block lines (0.0.0.0 and ::) are not addresses.
class RootHostsResolver final : public ports::IHostResolver {
 public:
  explicit RootHostsResolver(std::filesystem::path hostsFile);
  std::map<std::string, std::vector<std::string>> resolve(const std::vector<std::string>& names,
                                                          std::chrono::milliseconds timeout) override;

 private:
  std::filesystem::path hostsFile_;
};

}  // namespace norv::daemon
