#pragma once

#include <string>

namespace norv::focus {

// Told what the browsers show, by the allowance tracker.
class IWebsiteAllowanceTrackerDelegate {
 public:
  virtual ~IWebsiteAllowanceTrackerDelegate() = default;
  // One second of the address on a browser's front tab.
  virtual void didReceiveURL(const std::string& url) = 0;
};

}  // namespace norv::focus
