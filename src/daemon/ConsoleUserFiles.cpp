/*
 * Looks up a console user's account by name and builds their home, settings and shared-defaults
 * paths under the root; the settings and defaults paths are derived from the resolved home.
 */
#include "daemon/ConsoleUserFiles.h"

#include "core/storage/Constants.h"

namespace fs = std::filesystem;

namespace norv::daemon {

ConsoleUserFilesException::ConsoleUserFilesException(ConsoleUserFilesError error)
    : std::runtime_error("No user is logged in at the console"), error_(error) {}

ConsoleUserFiles ConsoleUserFileLocator::filesOf(const std::string& userName) const {
  const auto account = accounts_.lookUp(userName);
  // An unknown name and a relative home both throw the same noConsoleUser error, so callers cannot
  // tell them apart.
  if (!account || !account->home.is_absolute()) throw ConsoleUserFilesException(ConsoleUserFilesError::noConsoleUser);

  ConsoleUserFiles files;
  files.user = *account;
  files.home = root_.resolve(account->home);
  files.settingsFile = core::Constants::settingsFile(files.home);
  files.defaultsFile = core::Constants::sharedDefaultsFile(files.home);
  return files;
}

}  // namespace norv::daemon
