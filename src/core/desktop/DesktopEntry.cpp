/*
 * Finds and reads XDG desktop entries as plain data. It builds the data-folder list from the
 * environment and maps entry files to desktop-file IDs and back. It also parses one group of an
 * ini-style text and takes the program out of an Exec value. Names derived from files and IDs used
 * for lookup pass isValidDesktopId, so only letters, digits, '.', '-' and '_' become part of a
 * path. desktopFiles walks each applications folder and keeps the first file of each ID in folder
 * order.
 */
#include "core/desktop/DesktopEntry.h"

#include "core/fs/SmallFile.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace fs = std::filesystem;

namespace norv::core::desktop {
namespace {

constexpr std::string_view kSuffix = ".desktop";
// readDesktopEntry reads up to one byte past this limit and rejects any text longer than it.
constexpr std::size_t kMaxEntryBytes = 1 << 20;  // a desktop entry is a few KiB

bool isIdChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
}

// Trims only spaces, tabs and carriage returns, so a CRLF line loses its '\r'. An all-blank line
// becomes empty.
std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

bool isRegularFile(const fs::path& path) {
  std::error_code ec;
  // Any error, such as a missing path, counts as "not a regular file" instead of throwing.
  return fs::is_regular_file(path, ec);
}

std::optional<std::string> idFromFileName(std::string name) {
  // The suffix is stripped before validation: "org.foo.desktop" yields "org.foo". A name without
  // the suffix, or with other characters, yields nothing.
  if (!name.ends_with(kSuffix)) return std::nullopt;
  name.resize(name.size() - kSuffix.size());
  if (!isValidDesktopId(name)) return std::nullopt;
  return name;
}

// "a-b-c.desktop" may sit at a/b-c.desktop, a/b/c.desktop, a-b/c.desktop...
std::optional<fs::path> findUnder(const fs::path& dir, const std::string& rest) {
  // Tries the whole remaining name first, then each dash as a folder boundary, recursing. For
  // "a-b-c.desktop": a-b-c.desktop, then a/ with "b-c.desktop", then a-b/ with "c.desktop". The
  // first hit in that order wins.
  if (isRegularFile(dir / rest)) return dir / rest;
  for (std::size_t dash = rest.find('-'); dash != std::string::npos; dash = rest.find('-', dash + 1)) {
    const fs::path sub = dir / rest.substr(0, dash);
    std::error_code ec;
    // Only existing folders are entered, and each level consumes at least one dash, so the
    // recursion is bounded.
    if (!fs::is_directory(sub, ec)) continue;
    if (auto found = findUnder(sub, rest.substr(dash + 1))) return found;
  }
  return std::nullopt;
}

}  // namespace

bool isValidDesktopId(std::string_view id) {
  // A leading '.' or '-' is refused, so ".." or "-x" is never an ID.
  if (id.empty() || id.size() > 255 || id.front() == '.' || id.front() == '-') return false;
  return std::all_of(id.begin(), id.end(), isIdChar);
}

// Example: empty dataHome, home "/home/u", dataDirs "/opt/share::rel" give /home/u/.local/share
// and /opt/share. The empty and relative entries are dropped.
std::vector<fs::path> xdgDataDirs(std::string_view dataHome, std::string_view home, std::string_view dataDirs) {
  std::vector<fs::path> dirs;
  if (!dataHome.empty())
    dirs.emplace_back(dataHome);
  else if (!home.empty())
    dirs.push_back(fs::path(home) / ".local/share");
  // Only an empty value gets the default; a value with no absolute entry yields no system folders
  // at all.
  if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
  while (!dataDirs.empty()) {
    const auto colon = dataDirs.find(':');
    const std::string_view one = dataDirs.substr(0, colon);
    if (!one.empty() && one.front() == '/') dirs.emplace_back(one);
    if (colon == std::string_view::npos) break;
    dataDirs.remove_prefix(colon + 1);
  }
  return dirs;
}

std::vector<fs::path> xdgDataDirsFromEnvironment() {
  const auto env = [](const char* name) -> std::string_view {
    const char* value = std::getenv(name);
    // An unset variable reads as empty, which xdgDataDirs treats as absent.
    return value ? value : "";
  };
  return xdgDataDirs(env("XDG_DATA_HOME"), env("HOME"), env("XDG_DATA_DIRS"));
}

std::vector<fs::path> applicationFolders(const std::vector<fs::path>& dataDirs) {
  std::vector<fs::path> folders;
  folders.reserve(dataDirs.size());
  for (const auto& dir : dataDirs) folders.push_back(dir / "applications");
  return folders;
}

std::optional<Group> readGroup(std::string_view text, std::string_view group) {
  Group values;
  bool found = false;
  bool inGroup = false;
  std::size_t pos = 0;
  // Allows pos to reach text.size(), so a last line without a newline is still read.
  while (pos <= text.size()) {
    auto end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = trim(text.substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      // A header after the group ends the scan, so only the first occurrence of the group is read.
      if (inGroup) break;
      // Matches only an exact bracketed name: "[Desktop Entry]" gives "Desktop Entry". A header
      // lacking ']' never matches.
      inGroup = line.size() >= 2 && line.back() == ']' && line.substr(1, line.size() - 2) == group;
      found = found || inGroup;
      continue;
    }
    if (!inGroup) continue;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    // emplace leaves an existing key untouched, so the first value of a repeated key wins.
    values.emplace(std::string(trim(line.substr(0, eq))), std::string(trim(line.substr(eq + 1))));
  }
  // An empty but present group gives an empty map, not nothing.
  if (!found) return std::nullopt;
  return values;
}

std::optional<Group> readDesktopEntry(const fs::path& file) {
  const auto text = readSmallFile(file, kMaxEntryBytes + 1);
  if (!text || text->size() > kMaxEntryBytes) return std::nullopt;
  return readGroup(*text, "Desktop Entry");
}

std::string unescapeValue(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A lone trailing backslash is copied as it stands.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out.push_back(value[i]);
      continue;
    }
    const char next = value[++i];
    switch (next) {
      case 's':
        out.push_back(' ');
        break;
      case 'n':
        out.push_back('\n');
        break;
      case 't':
        out.push_back('\t');
        break;
      case 'r':
        out.push_back('\r');
        break;
      case '\\':
        out.push_back('\\');
        break;
      default:  // not an escape of string values: kept as written
        out.push_back('\\');
        out.push_back(next);
        break;
    }
  }
  return out;
}

std::optional<std::string> desktopFileId(const fs::path& file, const std::vector<fs::path>& folders) {
  const fs::path normal = file.lexically_normal();
  for (const auto& folder : folders) {
    const fs::path rel = normal.lexically_relative(folder.lexically_normal());
    // Skips a folder not containing the file: an empty relative path, one climbing out with "..",
    // or the folder itself. The check is lexical, so symlinks are not resolved.
    if (rel.empty() || *rel.begin() == ".." || rel == ".") continue;
    std::string id = rel.generic_string();
    std::replace(id.begin(), id.end(), '/', '-');
    // The first containing folder decides: folder /usr/share/applications and file
    // /usr/share/applications/kde/org.foo.desktop give "kde-org.foo".
    return idFromFileName(std::move(id));
  }
  // A file in none of the folders falls back to its bare file name.
  return idFromFileName(normal.filename().string());
}

std::optional<std::string> execProgram(std::string_view exec) {
  // Escapes are undone before the scan, so "\s" is already a plain space that ends an unquoted
  // word.
  const std::string value = unescapeValue(trim(exec));
  std::string program;
  std::size_t i = 0;
  if (!value.empty() && value.front() == '"') {
    // Inside double quotes, a backslash takes the next character as it stands, and spaces are kept
    // up to the closing quote.
    for (i = 1; i < value.size() && value[i] != '"'; ++i) {
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      program.push_back(value[i]);
    }
    if (i >= value.size()) return std::nullopt;  // unterminated quote
  } else {
    while (i < value.size() && value[i] != ' ' && value[i] != '\t') program.push_back(value[i++]);
  }
  // An empty value, or a pair of empty quotes, gives nothing.
  if (program.empty()) return std::nullopt;
  return program;
}

std::optional<fs::path> findDesktopFile(std::string_view id, const std::vector<fs::path>& folders) {
  if (!isValidDesktopId(id)) return std::nullopt;
  std::string file(id);
  // The suffix is added only when missing, so "org.foo" and "org.foo.desktop" find the same file.
  if (!file.ends_with(kSuffix)) file += kSuffix;
  for (const fs::path& folder : folders) {
    if (auto found = findUnder(folder, file)) return found;
  }
  return std::nullopt;
}

std::vector<DesktopFile> desktopFiles(const std::vector<fs::path>& folders) {
  std::vector<DesktopFile> entries;
  std::set<std::string> seen;
  for (const auto& folder : folders) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A failure to open or step ends only that folder's walk; subfolders denied by permission are
    // skipped.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
      if (it->path().extension() == kSuffix) files.push_back(it->path());
    }
    // Sorting fixes which of two files with one ID wins within a folder, independent of directory
    // listing order.
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
      // The ID is taken relative to this folder alone.
      auto id = desktopFileId(file, {folder});
      // seen spans all folders, so an ID already taken by an earlier folder or file is skipped.
      if (!id || !seen.insert(*id).second) continue;
      entries.push_back({std::move(*id), std::move(file)});
    }
  }
  return entries;
}

}  // namespace norv::core::desktop
