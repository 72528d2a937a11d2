#include "daemon/RootHostsResolver.h"

#include "daemon/support/SmallFile.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace norv::daemon {

RootHostsResolver::RootHostsResolver(std::filesystem::path hostsFile) : hostsFile_(std::move(hostsFile)) {}

std::map<std::string, std::vector<std::string>> RootHostsResolver::resolve(const std::vector<std::string>& names,
                                                                           std::chrono::milliseconds) {
  std::map<std::string, std::vector<std::string>> result;
  const auto text = readSmallFile(hostsFile_, 16 * 1024 * 1024);
  if (!text) return result;
  const std::set<std::string> wanted(names.begin(), names.end());
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string address;
    if (!(words >> address) || address == "0.0.0.0" || address == "::") continue;
    for (std::string name; words >> name;) {
      if (!wanted.contains(name)) continue;
      auto& addresses = result[name];
      if (std::find(addresses.begin(), addresses.end(), address) == addresses.end()) addresses.push_back(address);
    }
  }
  return result;
}

}  // namespace norv::daemon
