#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace norv::ports {

// Looks host names up through the system's resolver.
class IHostResolver {
 public:
  virtual ~IHostResolver() = default;
  // The IPv4 and IPv6 addresses (as text) of every name that resolved within
  // `timeout`, all names looked up at once. Names without an answer are absent.
  virtual std::map<std::string, std::vector<std::string>> resolve(const std::vector<std::string>& names,
                                                                  std::chrono::milliseconds timeout) = 0;
};

}  // namespace norv::ports
