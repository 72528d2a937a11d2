#pragma once

#include <sys/types.h>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/utils/Observers.h"

namespace norv::ports {

// A browser of the user's that has run long enough for Norv's extension to connect and has none.
struct BrowserWithoutExtension {
  pid_t pid = 0;
  // When it started, in the kernel's clock ticks since boot: with the pid, one process for good.
  std::uint64_t startTicks = 0;
  // As the user knows it: "Firefox", "Chromium".
  std::string name;

  bool operator==(const BrowserWithoutExtension&) const = default;
};

// Which supported browsers run now without Norv's extension. Looks only when asked, away from
// the caller's thread.
class IBrowserExtensionCheck {
 public:
  using Reply = std::function<void(std::vector<BrowserWithoutExtension>)>;
  virtual ~IBrowserExtensionCheck() = default;
  // `done` comes later, once, on the caller's thread, while the form lives; none are named when
  // the look could not be finished in its time.
  virtual void browsersWithoutExtension(Reply done) = 0;
  // `started` is told when a supported browser may have started, for as long as the subscription
  // is kept; nothing is read or woken for it in between.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  [[nodiscard]] virtual core::Subscription observeBrowserStarts(std::function<void()>) { return {}; }
};

}  // namespace norv::ports
