#pragma once

#include "core/services/AccountRepositories.h"

#include <QCoro/QCoroTask>

namespace norv::core {

// Asks the root daemon for what the app may not do itself; the app's one daemon
// link answers it.
class IDaemonClient {
 public:
  virtual ~IDaemonClient() = default;
  // May fail by contract; this implementation never does.
  virtual QCoro::Task<> shutdownSystem() = 0;
};

}  // namespace norv::core
