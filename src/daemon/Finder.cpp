/*
 * Finds the console user's files. The name is the one given at construction, else the one the
 * lookup returns. The account is read from the root's own passwd under a test root, and the home
 * is resolved under the root. settingsFileURL fails with a FinderException that carries one of two
 * errors, and describe gives each error its message.
 */
#include "daemon/Finder.h"

#include "core/storage/Constants.h"

#include <system_error>

namespace fs = std::filesystem;

namespace norv::daemon {
namespace {

const char* describe(FinderError error) {
  switch (error) {
    case FinderError::noConsoleUser:
      return "No user is logged in at the console";
    case FinderError::notFound:
      return "The settings file of the console user was not found";
  }
  return "";
}

}  // namespace

FinderException::FinderException(FinderError error) : std::runtime_error(describe(error)), error_(error) {}

Finder::Finder(RootPaths root, IConsoleUserLookup& lookup, std::optional<std::string> consoleUserName)
    : root_(std::move(root)), lookup_(lookup), override_(std::move(consoleUserName)) {}

std::optional<std::string> Finder::consoleUserName() {
  // A given name wins even when it is empty; settingsFileURL then fails with noConsoleUser.
  if (override_) return override_;
  return lookup_.consoleUserName();
}

ConsoleUserFiles Finder::settingsFileURL() {
  const auto name = consoleUserName();
  if (!name || name->empty()) throw FinderException(FinderError::noConsoleUser);
  const std::optional<fs::path> passwd =
      root_.isSystemRoot() ? std::nullopt : std::optional<fs::path>(root_.resolve("/etc/passwd"));
  const auto account = lookUpUser(*name, passwd);
  // A relative home cannot be placed under the root, so it counts as no user.
  if (!account || !account->home.is_absolute()) throw FinderException(FinderError::noConsoleUser);

  ConsoleUserFiles files;
  files.user = *account;
  files.home = root_.resolve(account->home);
  files.settingsFile = core::Constants::settingsFile(files.home);
  files.defaultsFile = core::Constants::sharedDefaultsFile(files.home);
  std::error_code ec;
  // symlink_status makes a dangling link count as present. An error leaves the status unknown,
  // which exists reads as missing, so it ends in notFound.
  if (!fs::exists(fs::symlink_status(files.settingsFile, ec))) throw FinderException(FinderError::notFound);
  return files;
}

}  // namespace norv::daemon
