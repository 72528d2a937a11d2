#pragma once

#include <optional>
#include <string>

#include "core/utils/Iso8601.h"

namespace norv::core {
class ISharedDefaults;
}

namespace norv::daemon {

// Keeps the daemon's copy of the enforced session's keys ("sessionId",
// "sessionExpiresAt") and writes them back into the shared defaults when
// they are missing or differ. It checks once, when started: a repeating check
// would put back keys the app removes right after it sends its stop notice.
//
// The end is the app's: decided once, when the session started, and stored.
// A start notice, a resume and a restart of the daemon all take it up as it is
// stored, so none of them can move a running session's end. It is the daemon's
// one reader of the stored end: everyone else gets it as a time.
class SharedDefaultsMonitor {
 public:
  struct Restored {
    bool sessionId = false;
    bool sessionExpiresAt = false;
  };

  explicit SharedDefaultsMonitor(core::ISharedDefaults& sharedDefaults);

  // Holds the values and checks at once; says which keys it wrote.
  Restored start(std::string sessionId, core::Date sessionExpiresAt);
  // Starts on the keys as stored when both parse; the end's text is kept as it
  // is. Otherwise it keeps `sessionId` with a stored end that parses, else the
  // end it already holds for that session, else `endIfNoneKnown`.
  Restored adopt(const std::string& sessionId, core::Date endIfNoneKnown);
  // Forgets the values; the shared defaults are left as they are.
  void stop();
  Restored restoreSessionKeys();

  // "sessionExpiresAt" as stored now; none when it is missing or does not parse.
  std::optional<core::Date> storedEnd() const;

  const std::optional<std::string>& sessionId() const { return sessionId_; }
  const std::optional<core::Date>& sessionExpiresAt() const { return sessionExpiresAt_; }

 private:
  Restored hold(std::string sessionId, std::string endText, core::Date end);

  std::optional<std::string> sessionId_;
  std::optional<core::Date> sessionExpiresAt_;
  // The end as written: a stored text that reads as the same time is left alone.
  std::optional<std::string> endText_;
  core::ISharedDefaults& sharedDefaults_;
};

}  // namespace norv::daemon
