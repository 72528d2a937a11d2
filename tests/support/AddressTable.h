#pragma once

// Addresses against block entries, one table for every part that reads them: the tab rule of
// sessions, the allowances, the daemon's hosts and the browser extension's script (which reads
// the same file). The rows are in tests/support/address-table.json.

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace norv::test {

struct AddressCase {
  std::string entry;
  std::string address;
  bool matches;   // the tab rule redirects it; an allowance on the entry is charged for it
  bool byDaemon;  // the daemon's hosts block the address's host
};

inline const std::vector<AddressCase>& addressTable() {
  static const std::vector<AddressCase> cases = [] {
    std::ifstream file(NORV_ADDRESS_TABLE);
    const auto table = nlohmann::json::parse(file);  // throws: a table that cannot be read fails every user
    std::vector<AddressCase> rows;
    for (const auto& group : table.at("groups"))
      for (const auto& row : group.at("cases"))
        rows.push_back({row.at("entry"), row.at("address"), row.at("matches"), row.at("byDaemon")});
    if (rows.empty()) throw std::runtime_error("no rows in " NORV_ADDRESS_TABLE);
    return rows;
  }();
  return cases;
}

}  // namespace norv::test
