/*
 * Turns password-database entries into UserAccount values, either from the system database or by
 * scanning one given file. FixedConsoleUser reports its fixed user name through a queued call on
 * the application's event loop.
 */
#include "ports/ConsoleUser.h"

#include <QCoreApplication>

#include <pwd.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace norv::ports {
namespace {

UserAccount toAccount(const passwd& entry) {
  // A null home directory becomes an empty path rather than being copied from a null pointer.
  return UserAccount{entry.pw_name, entry.pw_uid, entry.pw_gid, entry.pw_dir ? entry.pw_dir : ""};
}

}  // namespace

bool FixedConsoleUser::start(Listener changed) {
  // Told from the event loop, as a watch would.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [changed = std::move(changed), name = userName_] { changed(name); },
      Qt::QueuedConnection);
  return true;
}

std::optional<UserAccount> lookUpUser(const std::string& name, const std::optional<std::filesystem::path>& passwdFile) {
  if (name.empty()) return std::nullopt;
  // Storage for the string fields of the entry that getpwnam_r or fgetpwent_r fills in; it must
  // outlive every read of `found`.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (!passwdFile) {
    if (getpwnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return std::nullopt;
    return toAccount(*found);
  }
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(passwdFile->c_str(), "re"), &std::fclose);
  if (!file) return std::nullopt;
  // Reading stops at the first entry whose name matches, or at end of file or an error, which then
  // gives nullopt.
  while (fgetpwent_r(file.get(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
    if (name == found->pw_name) return toAccount(*found);
  }
  return std::nullopt;
}

}  // namespace norv::ports
