#include "blocking/GlobalWebsiteBlocking.h"

#include "blocking/IWebsiteBlocker.h"

namespace norv::focus {

// Not a coroutine: `settings` is read before anything suspends, never after.
QCoro::Task<> applyGlobalWebsiteBlocking(IWebsiteBlocker& blocker, const core::WebsiteBlockerSettings& settings) {
  if (settings.isEnabled) return blocker.block(settings);
  return blocker.unblock();
}

}  // namespace norv::focus
