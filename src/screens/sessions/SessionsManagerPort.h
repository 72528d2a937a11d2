#pragma once

// What the session list needs of the deep work sessions manager: the recorded
// running session, starting one, and being told when one has ended. The
// manager implements it; tests script it.

#include <QCoro/QCoroTask>

#include <optional>
#include <string>

#include "core/domain/DeepWorkSession.h"
#include "core/utils/Uuid.h"

namespace norv::screens {

class DeepWorkSessionsManagerDelegate {
 public:
  virtual ~DeepWorkSessionsManagerDelegate() = default;
  virtual void deepWorkSessionDidEnd() = 0;
};

class IDeepWorkSessionsManager {
 public:
  virtual ~IDeepWorkSessionsManager() = default;
  // "sessionId" read as a UUID; none when absent or not a UUID.
  virtual std::optional<core::Uuid> sessionId() const = 0;
  // "sessionExpiresAt" as stored (ISO 8601 text), unparsed.
  virtual std::optional<std::string> sessionExpiresAt() const = 0;
  // Throws DeepWorkSessionError(sessionAlreadyActive) while one is recorded.
  virtual QCoro::Task<> start(core::DeepWorkSession session) = 0;
  // Not owned; one delegate, replaced by the next. A delegate that goes away first sets null.
  virtual DeepWorkSessionsManagerDelegate* delegate() const = 0;
  virtual void setDelegate(DeepWorkSessionsManagerDelegate* delegate) = 0;
};

}  // namespace norv::screens
