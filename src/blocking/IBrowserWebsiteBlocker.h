#pragma once

#include "core/domain/BlockList.h"

#include <optional>
#include <string>

namespace norv::blocking {

// Browser-level blocking: while started, sends matching front tabs to the blocking page.
class IBrowserWebsiteBlocker {
 public:
  virtual ~IBrowserWebsiteBlocker() = default;
  // Replaces the running rule; with an empty list and no block-all, blocking stays off.
  virtual void start(const core::BlockList& list, bool blockAll,
                     const std::optional<std::string>& customRedirectURL) = 0;
  virtual void stop() = 0;
};

}  // namespace norv::blocking
