#pragma once

#include <string>
#include <vector>

namespace norv::blocking {
class IBrowserWebsiteBlocker;
}  // namespace norv::blocking

namespace norv::allowances {

// The sites whose daily allowance is spent, redirected to the blocking page by
// a browser blocker of their own.
class AllowanceWebsiteBlocker {
 public:
  explicit AllowanceWebsiteBlocker(blocking::IBrowserWebsiteBlocker& browserBlocker)
      : browserBlocker_(browserBlocker) {}

  // Blocks exactly these entries; an empty list lifts every block.
  void setWebsites(const std::vector<std::string>& websites);
  // Adds one address or host, an entry of the block list.
  void add(const std::string& url);
  // Ends the redirects; the list is kept.
  void stop();

  const std::vector<std::string>& websitesToBlock() const { return websitesToBlock_; }

 private:
  void restart();

  blocking::IBrowserWebsiteBlocker& browserBlocker_;
  std::vector<std::string> websitesToBlock_;
};

}  // namespace norv::allowances
