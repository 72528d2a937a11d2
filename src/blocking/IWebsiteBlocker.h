#pragma once

#include <QCoro/QCoroTask>

#include "core/domain/BlockingSettings.h"

namespace norv::blocking {

// Website blocking as a session or the global blocking applies it.
class IWebsiteBlocker {
 public:
  virtual ~IWebsiteBlocker() = default;
  // Applies the settings in the browsers and, when they ask for it, at system level.
  virtual QCoro::Task<> block(core::WebsiteBlockerSettings settings) = 0;
  // Ends browser blocking and has the daemon re-read its settings.
  virtual QCoro::Task<> unblock() = 0;
};

}  // namespace norv::blocking
