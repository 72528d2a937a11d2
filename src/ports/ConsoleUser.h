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

// The user named on the command line, told once: nothing is followed.
class FixedConsoleUser final : public IConsoleUserWatch {
 public:
  explicit FixedConsoleUser(std::string userName) : userName_(std::move(userName)) {}
  bool start(Listener changed) override;

 private:
  std::string userName_;
};

struct UserAccount {
  std::string name;
  uid_t uid = 0;
  gid_t gid = 0;
  std::filesystem::path home;  // as the system sees it, not resolved under a root
};

// Looks a user up in the account database. With a `passwdFile` only that file
// is read (a test root); without one the system's database is asked.
std::optional<UserAccount> lookUpUser(const std::string& name, const std::optional<std::filesystem::path>& passwdFile);

}  // namespace norv::ports
