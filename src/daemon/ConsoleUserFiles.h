#pragma once

#include "daemon/support/RootPaths.h"
#include "ports/ConsoleUser.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace norv::daemon {

enum class ConsoleUserFilesError { noConsoleUser };

class ConsoleUserFilesException : public std::runtime_error {
 public:
  explicit ConsoleUserFilesException(ConsoleUserFilesError error);
  ConsoleUserFilesError error() const { return error_; }

 private:
  ConsoleUserFilesError error_;
};

// A console user and where their files are.
struct ConsoleUserFiles {
  ports::UserAccount user;
  std::filesystem::path home;          // resolved under the root
  std::filesystem::path settingsFile;  // resolved under the root; it may not exist yet
  std::filesystem::path defaultsFile;  // resolved under the root
};

// Finds a console user's settings document and shared defaults.
class ConsoleUserFileLocator {
 public:
  // `accounts` reads the root's own account database.
  ConsoleUserFileLocator(RootPaths root, const ports::IUserAccounts& accounts)
      : root_(std::move(root)), accounts_(accounts) {}

  // Throws ConsoleUserFilesException when the account is unknown or has no home folder.
  ConsoleUserFiles filesOf(const std::string& userName) const;

 private:
  RootPaths root_;
  const ports::IUserAccounts& accounts_;
};

}  // namespace norv::daemon
