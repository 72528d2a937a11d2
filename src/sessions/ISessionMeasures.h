#pragma once

#include <QCoro/QCoroTask>

#include <optional>

#include "core/domain/DeepWorkSession.h"

namespace norv::sessions {

// Where the sessions manager tells which session runs: the one place that decides what is in
// force applies the session's measures (or lifts them) before the call returns, and throws
// what could not be applied.
class ISessionMeasures {
 public:
  virtual ~ISessionMeasures() = default;
  virtual QCoro::Task<> sessionChanged(std::optional<core::DeepWorkSession> running) = 0;
};

}  // namespace norv::sessions
