#pragma once

namespace norv::core {
struct WebsiteBlockerSettings;
}

namespace norv::daemon {

// The website half of the blocking as the daemon drives it.
class IWebsiteBlocking {
 public:
  virtual ~IWebsiteBlocking() = default;
  // Blocks what these settings ask for: their entries and chosen categories
  // without the whitelist, or everything but the whitelist.
  // Whether the settings are on is the caller's decision. Never throws.
  virtual void start(const core::WebsiteBlockerSettings& settings) = 0;
  virtual void stop() = 0;
};

}  // namespace norv::daemon
