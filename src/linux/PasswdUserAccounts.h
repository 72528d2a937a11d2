#pragma once

#include "ports/ConsoleUser.h"

#include <filesystem>
#include <optional>
#include <string>

namespace norv::linux {

// The account database through getpwnam_r; with a `passwdFile` only that
// file is read (a test root).
class PasswdUserAccounts final : public ports::IUserAccounts {
 public:
  explicit PasswdUserAccounts(std::optional<std::filesystem::path> passwdFile = std::nullopt)
      : passwdFile_(std::move(passwdFile)) {}
  std::optional<ports::UserAccount> lookUp(const std::string& name) const override;

 private:
  std::optional<std::filesystem::path> passwdFile_;
};

}  // namespace norv::linux
