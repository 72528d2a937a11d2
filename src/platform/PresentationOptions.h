#pragma once

// How the app asks the desktop to restrict the user while it runs (hide the
// dock, no process switching, no force quit, no session termination, no hiding
// the app). Requests only: the desktop may ignore them.

#include <cstdint>

namespace norv::platform {

enum PresentationOption : std::uint32_t {
  autoHideDock = 1u << 0,
  disableProcessSwitching = 1u << 5,
  disableForceQuit = 1u << 6,
  disableSessionTermination = 1u << 7,
  disableHideApplication = 1u << 8,
  disableCursorLocationAssistance = 1u << 12,
};

// What the app asks for at launch (0x11E1).
inline constexpr std::uint32_t kLaunchPresentationOptions = autoHideDock | disableProcessSwitching | disableForceQuit |
                                                            disableSessionTermination | disableHideApplication |
                                                            disableCursorLocationAssistance;

class IPresentationOptions {
 public:
  virtual ~IPresentationOptions() = default;
  virtual void request(std::uint32_t options) = 0;
};

}  // namespace norv::platform
