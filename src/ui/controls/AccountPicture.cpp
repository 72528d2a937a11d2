/*
 * Finds the login picture of the account running the process. currentAccountFromPasswd reads the
 * name and home for the real user ID from the password database. AccountPictureSource::candidates
 * turns that entry into the picture files that exist: the AccountsService icon, then ~/.face. load
 * decodes them in that order and returns the first one that reads, turning a thrown std::exception
 * into an empty image.
 */
#include "ui/controls/AccountPicture.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace fs = std::filesystem;

namespace norv::ui {
namespace {

// Rejects any name that would leave the icons folder once appended as a path component: an empty
// name, '.', '..', or anything with a slash.
bool isSafeUserName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

bool isRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

}  // namespace

std::optional<AccountEntry> currentAccountFromPasswd() {
  // sysconf gives -1 when the system sets no fixed limit; 16384 bytes are used then.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* result = nullptr;
  // ERANGE means the buffer was too small. The buffer doubles (16384 → 32768 → … → 1048576) and
  // the loop stops once it reaches 1u << 20, whatever the last call returned.
  while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == ERANGE &&
         buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  // result stays null when no entry exists or the call failed, so both cases give nullopt. A
  // missing home becomes an empty path.
  if (!result || !result->pw_name) return std::nullopt;
  return AccountEntry{result->pw_name, result->pw_dir ? fs::path(result->pw_dir) : fs::path()};
}

std::vector<fs::path> AccountPictureSource::candidates() const {
  std::vector<fs::path> out;
  // An empty account function counts as no account.
  const auto entry = account ? account() : std::nullopt;
  if (!entry || !isSafeUserName(entry->name)) return out;
  const fs::path icon = systemRoot / "var/lib/AccountsService/icons" / entry->name;
  if (isRegularFile(icon)) out.push_back(icon);
  // Only an absolute home is used, so an empty or relative pw_dir never resolves against the
  // working directory.
  if (entry->home.is_absolute() && isRegularFile(entry->home / ".face")) out.push_back(entry->home / ".face");
  return out;
}

QImage AccountPictureSource::load() const {
  std::vector<fs::path> files;
  try {
    files = candidates();
  } catch (const std::exception&) {
    return {};  // runs on a worker thread; nothing may throw into the GUI thread
  }
  for (const fs::path& path : files) {
    QImageReader reader(QFile::decodeName(path.native().c_str()));
    // The file names carry no extension; let the reader look at the content.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (!image.isNull()) return image;
  }
  return {};
}

}  // namespace norv::ui
