#pragma once

#include <QCoro/QCoroTask>

namespace norv::settings {

// Stops the session, website and application blocking, the curfew, the
// allowances and the shared timer, in that order, each after the previous.
// Answers whether the daemon received the stop.
class IStopEverything {
 public:
  virtual ~IStopEverything() = default;
  virtual QCoro::Task<bool> stopEverything() = 0;
};

}  // namespace norv::settings
