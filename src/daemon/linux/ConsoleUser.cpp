/*
 * Finds who sits at the console through systemd-logind, and reads account records from the system
 * user database or from a given passwd-format file. Strings that libsystemd allocates are held in
 * unique_ptrs that free them, so every early return releases them.
 */
#include "daemon/ConsoleUser.h"

#include <pwd.h>
#include <systemd/sd-login.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace norv::daemon {
namespace {

struct FreeDeleter {
  void operator()(char* p) const { std::free(p); }
};
using CString = std::unique_ptr<char, FreeDeleter>;

UserAccount toAccount(const passwd& entry) {
  return UserAccount{entry.pw_name, entry.pw_uid, entry.pw_gid, entry.pw_dir ? entry.pw_dir : ""};
}

}  // namespace

std::optional<std::string> LogindConsoleUserLookup::consoleUserName() {
  char* rawSession = nullptr;
  uid_t uid = 0;
  // The active session of seat0 is used; when nobody is logged in there is no active session and
  // no user is returned.
  if (sd_seat_get_active("seat0", &rawSession, &uid) < 0 || !rawSession) return std::nullopt;
  CString session(rawSession);

  char* rawClass = nullptr;
  if (sd_session_get_class(session.get(), &rawClass) < 0 || !rawClass) return std::nullopt;
  CString sessionClass(rawClass);
  // "user" (and "user-early" on newer systems) is a person's session;
  // "greeter" and "lock-screen" are the login window.
  if (!std::string_view(sessionClass.get()).starts_with("user")) return std::nullopt;

  if (sd_session_get_uid(session.get(), &uid) < 0) return std::nullopt;
  // Uses a fixed 16 KiB buffer for the entry's strings; a larger record makes getpwuid_r fail, and
  // the lookup then gives no user.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !*found->pw_name)
    return std::nullopt;
  return std::string(found->pw_name);
}

std::optional<UserAccount> lookUpUser(const std::string& name, const std::optional<std::filesystem::path>& passwdFile) {
  if (name.empty()) return std::nullopt;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (!passwdFile) {
    if (getpwnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return std::nullopt;
    return toAccount(*found);
  }
  // "re" opens the file close-on-exec; entries are read in order and the first whose name matches
  // is returned.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(passwdFile->c_str(), "re"), &std::fclose);
  if (!file) return std::nullopt;
  while (fgetpwent_r(file.get(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
    if (name == found->pw_name) return toAccount(*found);
  }
  return std::nullopt;
}

}  // namespace norv::daemon
