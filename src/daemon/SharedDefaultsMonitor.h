#pragma once

#include <optional>
#include <string>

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
// stored, so none of them can move a running session's end.
class SharedDefaultsMonitor {
 public:
  struct Restored {
    bool sessionId = false;
    bool sessionExpiresAt = false;
  };

  explicit SharedDefaultsMonitor(core::ISharedDefaults& sharedDefaults);

  // Holds the values and checks at once; says which keys it wrote.
  Restored start(std::string sessionId, std::string sessionExpiresAt);
  // Starts on the keys as stored when both parse. Otherwise it keeps
  // `sessionId` with a stored end that parses, else the end it already holds
  // for that session, else `endIfNoneKnown`.
  Restored adopt(const std::string& sessionId, const std::string& endIfNoneKnown);
  // Forgets the values; the shared defaults are left as they are.
  void stop();
  Restored restoreSessionKeys();

  const std::optional<std::string>& sessionId() const { return sessionId_; }
  const std::optional<std::string>& sessionExpiresAt() const { return sessionExpiresAt_; }

 private:
  std::optional<std::string> sessionId_;
  std::optional<std::string> sessionExpiresAt_;
  core::ISharedDefaults& sharedDefaults_;
};

}  // namespace norv::daemon
