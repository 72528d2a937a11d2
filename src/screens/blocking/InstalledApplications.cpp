/*
 * Reads freedesktop .desktop entries, both to list installed applications and to turn one chosen
 * file into an InstalledApplication (id, name, path). The id comes from the file's path below the
 * first data directory's applications folder that contains it. Only the [Desktop Entry] group is
 * parsed. installedApplications walks the data directories in order, keeps the first file for each
 * id, skips NoDisplay and Hidden entries, and sorts the result by name ignoring case. Both paths
 * share readInstalledApplication for checking a single file.
 */
#include "screens/blocking/InstalledApplications.h"

#include "core/storage/Constants.h"
#include "screens/blocking/WebsitesBlockerSettingsViewModel.h"

#include <QString>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace norv::screens {

bool isNorvsOwnApplication(const std::string& id) {
  const std::string app(core::kBundleIdentifier);
  // Matches the bundle identifier itself and the same identifier followed by ".agent".
  return id == app || id == app + ".agent";
}
namespace {

constexpr std::string_view kSuffix = ".desktop";
// 1 MiB: larger files are refused without being read.
constexpr std::uintmax_t kMaxEntrySize = 1 << 20;  // a desktop entry is a few KiB

std::string_view trimmed(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r");
  // An all-blank string gives an empty view. Otherwise both ends are cut, so "  Name=Foo \r"
  // becomes "Name=Foo".
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// The keys of the [Desktop Entry] group, first occurrence wins.
std::optional<std::map<std::string, std::string>> readEntryGroup(const fs::path& file) {
  std::error_code ec;
  // A missing file, a non-regular file, any filesystem error or a size over the cap refuses the
  // file before it is opened.
  if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > kMaxEntrySize || ec) return std::nullopt;
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::map<std::string, std::string> values;
  bool inGroup = false;
  std::string line;
  while (std::getline(in, line)) {
    const std::string_view t = trimmed(line);
    // Blank lines and lines starting with # are skipped wherever they appear.
    if (t.empty() || t.front() == '#') continue;
    if (t.front() == '[') {
      // The next group header after [Desktop Entry] ends the read, so keys of later groups, such
      // as actions, never mix in.
      if (inGroup) break;
      // Groups before [Desktop Entry] are passed over, because their lines fail the inGroup test
      // below.
      inGroup = t == "[Desktop Entry]";
      continue;
    }
    const auto eq = t.find('=');
    // Lines are split at the first '=', so "Exec=a=b" gives the key Exec and the value "a=b".
    // Lines without '=' or outside the group are ignored.
    if (!inGroup || eq == std::string_view::npos) continue;
    values.emplace(std::string(trimmed(t.substr(0, eq))), std::string(trimmed(t.substr(eq + 1))));
  }
  // A file with no [Desktop Entry] group gives no value at all, not an empty map.
  if (!inGroup) return std::nullopt;
  return values;
}

// The escapes of a desktop-entry string value.
std::string unescaped(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out.push_back(value[i]);
      continue;
    }
    const char next = value[++i];
    // \s, \n, \t and \r become their characters, and any other escaped character stands for
    // itself, so "a\;b" becomes "a;b".
    out.push_back(next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next);
  }
  return out;
}

// "kde/org.kde.foo.desktop" below an applications folder is "kde-org.kde.foo".
std::optional<std::string> idOf(const fs::path& file, const ui::appicon::SearchPaths& paths) {
  // Normalizing first lets paths written with "." or ".." compare correctly against the data
  // directories.
  const fs::path normal = file.lexically_normal();
  std::string id = normal.filename().string();
  for (const auto& dir : paths.dataDirs) {
    const fs::path relative = normal.lexically_relative((dir / "applications").lexically_normal());
    // A directory that does not contain the file gives an empty or ".."-led relative path and is
    // skipped.
    if (relative.empty() || *relative.begin() == "..") continue;
    // The first containing directory wins. A file outside all of them keeps its bare filename as
    // the id.
    id = relative.generic_string();
    std::replace(id.begin(), id.end(), '/', '-');
    break;
  }
  // The id must end in ".desktop". The suffix is then cut and what remains must pass
  // isValidIdentifier.
  if (!id.ends_with(kSuffix)) return std::nullopt;
  id.resize(id.size() - kSuffix.size());
  if (!ui::appicon::isValidIdentifier(id)) return std::nullopt;
  return id;
}

bool isTrue(const std::map<std::string, std::string>& entry, const std::string& key) {
  const auto it = entry.find(key);
  return it != entry.end() && it->second == "true";
}

}  // namespace

std::optional<InstalledApplication> readInstalledApplication(const fs::path& desktopFile,
                                                             const ui::appicon::SearchPaths& paths) {
  const auto id = idOf(desktopFile, paths);
  if (!id) return std::nullopt;
  const auto entry = readEntryGroup(desktopFile);
  if (!entry) return std::nullopt;
  const auto type = entry->find("Type");
  const auto name = entry->find("Name");
  // The entry must be of type Application and have a Name. Any other type, or a missing key, is
  // refused.
  if (type == entry->end() || type->second != "Application" || name == entry->end()) return std::nullopt;
  // The name is unescaped before the checks, so an escaped control character such as \n is still
  // caught. Converting through QString alters any invalid UTF-8 bytes, so names that are not valid
  // UTF-8 fail the round trip.
  std::string shown = unescaped(name->second);
  // A name is shown and stored: refuse what is not text.
  if (shown.empty() || hasControlCharacter(shown) || QString::fromUtf8(shown).toStdString() != shown)
    return std::nullopt;
  return InstalledApplication{*id, std::move(shown), desktopFile};
}

std::vector<InstalledApplication> installedApplications(const ui::appicon::SearchPaths& paths) {
  std::vector<InstalledApplication> apps;
  std::set<std::string> seen;
  for (const auto& dir : paths.dataDirs) {
    std::error_code ec;
    std::vector<fs::path> files;
    // Any iteration error stops the walk of that directory without reporting it. A directory with
    // no applications folder yields no files.
    for (fs::recursive_directory_iterator it(dir / "applications", ec), end; !ec && it != end; it.increment(ec))
      if (it->path().extension() == kSuffix) files.push_back(it->path());
    // Sorting fixes which file wins when two paths give one id: "kde/foo.desktop" and
    // "kde-foo.desktop" both become "kde-foo".
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      const auto id = idOf(file, paths);
      if (!id || !seen.insert(*id).second) continue;  // a higher folder's entry of this ID wins, even hidden
      const auto entry = readEntryGroup(file);
      // readInstalledApplication does not test these keys, so a hidden entry chosen through the
      // picker can still be blocked.
      if (!entry || isTrue(*entry, "NoDisplay") || isTrue(*entry, "Hidden")) continue;
      if (auto app = readInstalledApplication(file, paths)) apps.push_back(std::move(*app));
    }
  }
  // A stable sort keeps discovery order among names that differ only in case.
  std::stable_sort(apps.begin(), apps.end(), [](const auto& a, const auto& b) {
    return QString::fromStdString(a.name).compare(QString::fromStdString(b.name), Qt::CaseInsensitive) < 0;
  });
  return apps;
}

}  // namespace norv::screens
