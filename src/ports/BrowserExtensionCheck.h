#pragma once

#include <sys/types.h>
#include <cstdint>
#include <string>
#include <vector>

namespace norv::ports {

// A browser of the user's that has run long enough for Norv's extension to connect and has none.
struct BrowserWithoutExtension {
  pid_t pid = 0;
  // When it started, in the kernel's clock ticks since boot: with the pid, one process for good.
  std::uint64_t startTicks = 0;
  // As the user knows it: "Firefox ESR", "Chromium".
  std::string name;

  bool operator==(const BrowserWithoutExtension&) const = default;
};

// Which supported browsers run now without Norv's extension. Looks only when asked.
class IBrowserExtensionCheck {
 public:
  virtual ~IBrowserExtensionCheck() = default;
  virtual std::vector<BrowserWithoutExtension> browsersWithoutExtension() = 0;
};

}  // namespace norv::ports
