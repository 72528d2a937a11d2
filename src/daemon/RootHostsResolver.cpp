/*
 * Answers name lookups from one hosts file. Each line loses its comment and is split on blanks.
 * The first word is the address and the rest are names, and each wanted name collects its distinct
 * addresses in file order.
 */
#include "daemon/RootHostsResolver.h"

#include "daemon/support/SmallFile.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace norv::daemon {
namespace {
constexpr std::string_view kBlank = " \t\r";
}  // namespace

RootHostsResolver::RootHostsResolver(std::filesystem::path hostsFile) : hostsFile_(std::move(hostsFile)) {}

std::map<std::string, std::vector<std::string>> RootHostsResolver::resolve(const std::vector<std::string>& names,
                                                                           std::chrono::milliseconds) {
  std::map<std::string, std::vector<std::string>> result;
  // When the read gives no text, the map comes back empty and no name is answered.
  const auto text = readSmallFile(hostsFile_, 16 * 1024 * 1024);
  if (!text) return result;
  // std::less<> lets a string_view be found without building a string.
  const std::set<std::string, std::less<>> wanted(names.begin(), names.end());
  // Split by hand: the file holds our own block too, tens of thousands of lines for a long list.
  std::string_view rest(*text);
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without a newline is still read.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words;
    for (std::size_t at = line.find_first_not_of(kBlank); at != std::string_view::npos;
         at = line.find_first_not_of(kBlank, at)) {
      // min turns npos into the line's end for the last word.
      const auto wordEnd = std::min(line.find_first_of(kBlank, at), line.size());
      words.push_back(line.substr(at, wordEnd - at));
      at = wordEnd;
    }
    // Skips lines without both an address and a name, and our block lines. The address must equal
    // the whole word, so a line starting with ::1 is kept.
    if (words.size() < 2 || words[0] == "0.0.0.0" || words[0] == "::") continue;
    const std::string address(words[0]);
    for (std::size_t i = 1; i < words.size(); ++i) {
      const auto it = wanted.find(words[i]);
      if (it == wanted.end()) continue;
      // Names found nowhere in the file stay out of the map.
      auto& addresses = result[*it];
      // An address listed twice for a name is kept once, at its first place.
      if (std::find(addresses.begin(), addresses.end(), address) == addresses.end()) addresses.push_back(address);
    }
  }
  return result;
}

}  // namespace norv::daemon
