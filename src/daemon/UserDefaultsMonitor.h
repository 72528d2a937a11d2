#pragma once

#include <optional>
#include <string>

namespace norv::core {
class IUserDefaults;
}

namespace norv::daemon {

// Keeps the daemon's copy of the enforced session's keys ("sessionId",
// "sessionExpiresAt") and writes them back into the shared defaults when
// they are missing or differ. It checks once, when started: a repeating check
// would put back keys the app removes right after it sends its stop notice.
class UserDefaultsMonitor {
 public:
  struct Restored {
    bool sessionId = false;
    bool sessionExpiresAt = false;
  };

  explicit UserDefaultsMonitor(core::IUserDefaults& userDefaults);

  // Holds the values and checks at once; says which keys it wrote.
  Restored start(std::string sessionId, std::string sessionExpiresAt);
  // Forgets the values; the shared defaults are left as they are.
  void stop();
  Restored restoreSessionKeys();

  const std::optional<std::string>& sessionId() const { return sessionId_; }
  const std::optional<std::string>& sessionExpiresAt() const { return sessionExpiresAt_; }

 private:
  std::optional<std::string> sessionId_;
  std::optional<std::string> sessionExpiresAt_;
  core::IUserDefaults& userDefaults_;
};

}  // namespace norv::daemon
