#pragma once

#include <stdexcept>

#include "core/account/AccountRepositories.h"

#include <QCoro/QCoroTask>

namespace norv::ports {

// Asks the root daemon for what the app may not do itself; the app's one daemon
// link answers it.
class IDaemonClient {
 public:
  virtual ~IDaemonClient() = default;
  // Throws DaemonUnreachableError (its text for the user) when the message cannot be sent.
  virtual QCoro::Task<> shutdownSystem() = 0;
};

class DaemonUnreachableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace norv::ports
