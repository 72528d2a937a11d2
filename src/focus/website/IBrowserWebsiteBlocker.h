#pragma once

#include <optional>
#include <string>
#include <vector>

namespace norv::focus {

// Browser-level blocking: while started, sends matching front tabs to the blocking page.
class IBrowserWebsiteBlocker {
 public:
  virtual ~IBrowserWebsiteBlocker() = default;
  // Replaces any running loop; with no entries and no block-all, blocking stays off.
  virtual void start(const std::vector<std::string>& domains, bool blockAll,
                     const std::optional<std::string>& customRedirectURL) = 0;
  virtual void stop() = 0;
};

}  // namespace norv::focus
