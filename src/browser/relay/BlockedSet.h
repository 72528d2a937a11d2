#pragma once

// What the browsers block before a request is sent: the app hands the extension the whole set
// at each change, and the extension turns it into the browser's own request rules. Plain C++.

#include <string>
#include <vector>

namespace norv::browser {

// One way an address is blocked (or, for allowedAddress, kept open whatever else blocks it).
struct BlockRule {
  enum class Kind { hosts, everything, address, allowedAddress };
  Kind kind = Kind::hosts;
  // hosts: these hosts and every host below them, at a label boundary (lower case, xn-- form).
  std::vector<std::string> hosts;
  // hosts, everything: never these hosts nor those below them.
  std::vector<std::string> except;
  // address, allowedAddress: a regular expression over the whole address (no fragment), any
  // letter case; only escapes, groups, "?" and alternatives, read alike by every browser.
  std::string pattern;
  // hosts, everything, within one message of a set: the next rule carries on this one's lists
  // (a rule too long for one message goes in pieces); never set in a whole set.
  bool more = false;

  bool operator==(const BlockRule&) const = default;
};

struct BlockedSet {
  std::vector<BlockRule> rules;
  // Where a blocked tab goes when it is not the extension's own copy of the blocking page: the
  // user's own page; empty for the shipped one.
  std::string page;
  // The user's own page as HTML, which the extension shows inside its copy of the blocking page
  // (browsers keep extensions from opening local files); empty when not sent.
  std::string pageHtml;

  bool empty() const { return rules.empty(); }
  bool operator==(const BlockedSet&) const = default;
};

}  // namespace norv::browser
