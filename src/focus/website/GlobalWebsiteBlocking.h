#pragma once

#include <QCoro/QCoroTask>

#include "core/domain/BlockingSettings.h"

namespace norv::focus {

class IWebsiteBlocker;

// The global website blocking as the settings say: blocks while switched on, else
// lifts it. At launch, after a session, and when the websites pane applies its changes.
QCoro::Task<> applyGlobalWebsiteBlocking(IWebsiteBlocker& blocker, core::WebsiteBlockerSettings settings);

}  // namespace norv::focus
