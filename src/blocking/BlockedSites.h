#pragma once

#include "browser/relay/BlockedSet.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace norv::core {
class BlockList;
}

namespace norv::ports {
class IBrowserControl;
}  // namespace norv::ports

namespace norv::blocking {

// The rules that block what `list` matches (every web address with `blockAll`) in a browser,
// before a request is sent, as the tab rule reads them: the product's web domain and 0.0.0.0
// are never blocked.
std::vector<browser::BlockRule> blockRulesOf(const core::BlockList& list, bool blockAll);

// What every browser blocker that is on blocks (a session's or the standalone list, the spent
// allowances), handed to the browsers whole at each change.
class BlockedSites {
 public:
  using Part = std::uint64_t;
  explicit BlockedSites(ports::IBrowserControl& browsers) : browsers_(browsers) {}
  BlockedSites(const BlockedSites&) = delete;
  BlockedSites& operator=(const BlockedSites&) = delete;

  Part addPart() { return nextPart_++; }
  // `page`: the user's own blocking page, empty for the shipped one; `pageHtml`: its text.
  void set(Part part, std::vector<browser::BlockRule> rules, std::string page, std::string pageHtml = {});
  void clear(Part part);

 private:
  void publish();

  ports::IBrowserControl& browsers_;
  Part nextPart_ = 1;
  std::map<Part, browser::BlockedSet> parts_;
};

}  // namespace norv::blocking
