#pragma once

#include "core/domain/BlockList.h"

#include <string>
#include <string_view>

namespace norv::blocking {

// The product's web domain: addresses on it are never redirected.
inline constexpr std::string_view kProductWebDomain = "norv.brindlelabs.com";

// Decides whether a front tab's address is to be sent to the blocking page.
class TabBlockRule {
 public:
  // Addresses the list matches; with `blockAll` every http(s) address instead. Addresses on
  // 0.0.0.0 or the product's web domain, and the blocking page itself, never match.
  TabBlockRule(core::BlockList list, bool blockAll, std::string redirectTarget);

  bool matches(std::string_view url) const;
  const std::string& redirectTarget() const { return redirectTarget_; }
  bool isEmpty() const { return !blockAll_ && list_.empty(); }

 private:
  core::BlockList list_;
  bool blockAll_;
  std::string redirectTarget_;
};

}  // namespace norv::blocking
