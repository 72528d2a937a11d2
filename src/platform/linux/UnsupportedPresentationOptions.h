#pragma once

// Linux desktops have no switches to hide the dock or forbid switching and
// force-quitting programs: a request is logged and nothing else happens.

#include "platform/Log.h"
#include "platform/PresentationOptions.h"

namespace norv::platform {

class UnsupportedPresentationOptions final : public IPresentationOptions {
 public:
  explicit UnsupportedPresentationOptions(LogSink log = {}) : log_(std::move(log)) {}
  void request(std::uint32_t options) override;

 private:
  LogSink log_;
};

}  // namespace norv::platform
