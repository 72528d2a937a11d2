#pragma once

#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string>

namespace norv::daemon {

// Who sits at the console: on Linux the user of systemd-logind's active
// session on seat0. A greeter or lock screen session counts as nobody.
class IConsoleUserLookup {
 public:
  virtual ~IConsoleUserLookup() = default;
  virtual std::optional<std::string> consoleUserName() = 0;
};

class LogindConsoleUserLookup final : public IConsoleUserLookup {
 public:
  std::optional<std::string> consoleUserName() override;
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

}  // namespace norv::daemon
