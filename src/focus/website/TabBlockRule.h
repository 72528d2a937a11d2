#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace norv::focus {

// The product's web domain: addresses on it are never redirected.
inline constexpr std::string_view kProductWebDomain = "norv.brindlelabs.com";

// Decides whether a front tab's address is to be sent to the blocking page.
// Comparisons ignore letter case and one trailing "/" of the address.
class TabBlockRule {
 public:
  // `entries`: plain entries ("example.com") match when the address contains
  // them; full entries ("https://example.com/page") when it equals them, less
  // one trailing "/". With `blockAll` every http(s) address matches and the
  // entries are not read. Addresses holding "0.0.0.0" or the product's web
  // domain, and the blocking page itself, never match.
  TabBlockRule(const std::vector<std::string>& entries, bool blockAll, std::string redirectTarget);

  bool matches(std::string_view url) const;
  const std::string& redirectTarget() const { return redirectTarget_; }
  bool isEmpty() const { return !blockAll_ && plain_.empty() && full_.empty(); }

 private:
  std::vector<std::string> plain_;  // lower case
  std::vector<std::string> full_;   // lower case, one trailing "/" dropped
  bool blockAll_;
  std::string redirectTarget_;
  std::string redirectTargetLower_;
};

}  // namespace norv::focus
