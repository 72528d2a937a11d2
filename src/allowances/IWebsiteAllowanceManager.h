#pragma once

namespace norv::allowances {

// The daily website allowances, counted and enforced while started.
class IWebsiteAllowanceManager {
 public:
  virtual ~IWebsiteAllowanceManager() = default;
  virtual void start() = 0;
  virtual void stop() = 0;
};

}  // namespace norv::allowances
