#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QImage;

namespace norv::ui {

struct AccountEntry {
  std::string name;
  std::filesystem::path home;
};

// The account that runs this process, from the password database (never from
// $USER or $HOME, which any launcher can set).
std::optional<AccountEntry> currentAccountFromPasswd();

// Where the login picture of an account lives: AccountsService's icon under
// the system root, else the account's ~/.face. The root is injectable for tests.
struct AccountPictureSource {
  std::filesystem::path systemRoot = "/";
  std::function<std::optional<AccountEntry>()> account = currentAccountFromPasswd;

  // Existing picture files, in the order they are tried.
  std::vector<std::filesystem::path> candidates() const;
  // Blocking: call it off the GUI thread. The first picture that decodes;
  // null when there is none.
  QImage load() const;
};

}  // namespace norv::ui
