// The "block" messages the app sends the extension for each block entry given, as one JSON array
// (one array of messages per entry), so the extension's tests read what the app really sends.
//   usage: norv_test_block_messages ENTRY...

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "blocking/BlockedSites.h"
#include "browser/relay/RelayProtocol.h"
#include "core/domain/BlockList.h"

int main(int argc, char** argv) {
  nlohmann::json out = nlohmann::json::array();
  for (int i = 1; i < argc; ++i) {
    const norv::browser::BlockedSet set{norv::blocking::blockRulesOf(norv::core::BlockList({argv[i]}), false), ""};
    nlohmann::json messages = nlohmann::json::array();
    for (const std::string& message : norv::browser::encodeBlockedSet(static_cast<std::uint64_t>(i), set))
      messages.push_back(nlohmann::json::parse(message));
    out.push_back(std::move(messages));
  }
  std::puts(out.dump().c_str());
  return 0;
}
