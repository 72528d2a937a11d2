#pragma once

#include "core/domain/WebsiteUsage.h"

#include <string>
#include <vector>

namespace norv::focus {

class IBrowserWebsiteBlocker;

// The sites whose daily allowance is spent, redirected to the blocking page by
// a browser blocker of their own.
class AllowanceWebsiteBlocker {
 public:
  explicit AllowanceWebsiteBlocker(IBrowserWebsiteBlocker& browserBlocker) : browserBlocker_(browserBlocker) {}

  // Blocks exactly these sites (with their "www.", "m." and "mobile." variants);
  // an empty list lifts every block.
  void setWebsites(const std::vector<core::Website>& websites);
  // Adds one address or host, matched as the browser blocker matches entries.
  void add(const std::string& url);
  // Ends the redirects; the list is kept.
  void stop();

  const std::vector<core::Website>& websitesToBlock() const { return websitesToBlock_; }

 private:
  void restart();

  IBrowserWebsiteBlocker& browserBlocker_;
  std::vector<core::Website> websitesToBlock_;
};

}  // namespace norv::focus
