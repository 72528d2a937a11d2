#pragma once

#include "daemon/ConsoleUser.h"
#include "daemon/support/RootPaths.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace norv::daemon {

enum class FinderError { noConsoleUser, notFound };

class FinderException : public std::runtime_error {
 public:
  explicit FinderException(FinderError error);
  FinderError error() const { return error_; }

 private:
  FinderError error_;
};

// The console user and where their files are, as found once at start-up.
struct ConsoleUserFiles {
  UserAccount user;
  std::filesystem::path home;          // resolved under the root
  std::filesystem::path settingsFile;  // resolved under the root
  std::filesystem::path defaultsFile;  // resolved under the root
};

// Finds the console user's settings document.
class Finder {
 public:
  // `consoleUserName` given: that user, without asking the system.
  Finder(RootPaths root, IConsoleUserLookup& lookup, std::optional<std::string> consoleUserName);

  // Throws FinderException.
  ConsoleUserFiles settingsFileURL();
  std::optional<std::string> consoleUserName();

 private:
  RootPaths root_;
  IConsoleUserLookup& lookup_;
  std::optional<std::string> override_;
};

}  // namespace norv::daemon
