#pragma once

#include <sys/types.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace norv::ports {

// Who sits at the console: on Linux the user of systemd-logind's active session
// on seat0. A greeter or lock screen session counts as nobody.
class IConsoleUserWatch {
 public:
  using Listener = std::function<void(const std::optional<std::string>& userName)>;
  virtual ~IConsoleUserWatch() = default;
  // Starts following; `changed` then runs on this thread's event loop, first
  // once the watch knows, and again whenever the console user may have
  // changed. False when there is nothing to follow (no system bus).
  virtual bool start(Listener changed) = 0;
};

struct UserAccount {
  std::string name;
  uid_t uid = 0;
  gid_t gid = 0;
  std::filesystem::path home;  // as the system sees it, not resolved under a root
};

// The system's account database.
class IUserAccounts {
 public:
  virtual ~IUserAccounts() = default;
  // The account of that name; nothing for an empty or unknown name.
  virtual std::optional<UserAccount> lookUp(const std::string& name) const = 0;
};

}  // namespace norv::ports
