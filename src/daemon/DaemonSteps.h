#pragma once

// Small steps the parts of the Daemon (Daemon*.cpp) share.

#include "core/domain/Settings.h"
#include "core/utils/FreeHeap.h"
#include "core/utils/Uuid.h"
#include "daemon/blocking/BlockedDomains.h"

#include <optional>

namespace norv::daemon::steps {

// Whether these sites, held at system level, put a block of their own in force.
inline bool blocksWebsites(const std::optional<core::WebsiteBlockerSettings>& settings) {
  return settings && (settings->blockAllWebsites || !collectBlockedDomains(*settings).empty());
}

inline const core::DeepWorkSession* sessionNamed(const core::Settings& settings, const std::optional<core::Uuid>& id) {
  if (!id) return nullptr;
  for (const auto& candidate : settings.deepWorkSessions)
    if (candidate.id() == *id) return &candidate;
  return nullptr;
}

// A task that read a large settings file leaves its memory freed but held.
inline void giveFreeHeapBack() { core::giveFreeHeapBack(core::kLargeReadBytes); }

}  // namespace norv::daemon::steps
