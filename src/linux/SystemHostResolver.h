#pragma once

#include "ports/HostResolver.h"

namespace norv::platform {

// getaddrinfo on a few threads: honours nsswitch (hosts file, DNS, resolved).
class SystemHostResolver final : public IHostResolver {
 public:
  std::map<std::string, std::vector<std::string>> resolve(const std::vector<std::string>& names,
                                                          std::chrono::milliseconds timeout) override;
};

}  // namespace norv::platform
