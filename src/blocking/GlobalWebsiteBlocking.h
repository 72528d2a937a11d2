#pragma once

#include <QCoro/QCoroTask>

#include "core/domain/BlockingSettings.h"

namespace norv::focus {

class IWebsiteBlocker;

// The global website blocking as the settings say: blocks while switched on, else
// lifts it. At launch, after a session, and when the websites pane applies its changes.
// The settings are copied only when they block: the list may hold a hundred thousand sites.
QCoro::Task<> applyGlobalWebsiteBlocking(IWebsiteBlocker& blocker, const core::WebsiteBlockerSettings& settings);

}  // namespace norv::focus
