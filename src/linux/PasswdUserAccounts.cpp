/*
 * Looks up one account by name, through getpwnam_r or by scanning a given passwd-format file, and
 * copies name, ids and home directory into a UserAccount.
 */
#include "linux/PasswdUserAccounts.h"

#include <pwd.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace norv::linux {
namespace {

ports::UserAccount toAccount(const passwd& entry) {
  // A missing home directory becomes an empty string.
  return ports::UserAccount{entry.pw_name, entry.pw_uid, entry.pw_gid, entry.pw_dir ? entry.pw_dir : ""};
}

}  // namespace

std::optional<ports::UserAccount> PasswdUserAccounts::lookUp(const std::string& name) const {
  if (name.empty()) return std::nullopt;
  // The entry's strings live in this buffer, so toAccount copies them out before it goes.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (!passwdFile_) {
    // Both an error and no such user (zero return with found null) give nothing.
    if (getpwnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return std::nullopt;
    return toAccount(*found);
  }
  // "re" opens the file close-on-exec.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(passwdFile_->c_str(), "re"), &std::fclose);
  if (!file) return std::nullopt;
  // Entries are read in order and the first with the name wins; the loop stops at the end of the
  // file or on any error.
  while (fgetpwent_r(file.get(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
    if (name == found->pw_name) return toAccount(*found);
  }
  return std::nullopt;
}

}  // namespace norv::linux
