/*
 * Calls the blocker's block with the settings when they are enabled, otherwise its unblock, and
 * awaits whichever runs.
 */
#include "focus/website/GlobalWebsiteBlocking.h"

#include "focus/website/IWebsiteBlocker.h"

namespace norv::focus {

QCoro::Task<> applyGlobalWebsiteBlocking(IWebsiteBlocker& blocker, core::WebsiteBlockerSettings settings) {
  if (settings.isEnabled)
    co_await blocker.block(std::move(settings));
  else
    co_await blocker.unblock();
}

}  // namespace norv::focus
