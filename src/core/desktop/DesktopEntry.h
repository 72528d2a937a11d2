#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Desktop entries (".desktop" files) read as data: nothing in them is ever run.
namespace norv::core::desktop {

// An application is named by its desktop-file ID ("org.mozilla.firefox").
// Only IDs of letters, digits, ".", "-" and "_" are accepted, so no path,
// query or command is ever built from other text.
bool isValidDesktopId(std::string_view id);

// The XDG data folders in precedence order: `dataHome` (else `home`/.local/share),
// then the absolute folders of `dataDirs` (else /usr/local/share:/usr/share).
std::vector<std::filesystem::path> xdgDataDirs(std::string_view dataHome, std::string_view home,
                                               std::string_view dataDirs);
// The same from this process's XDG_DATA_HOME, HOME and XDG_DATA_DIRS.
std::vector<std::filesystem::path> xdgDataDirsFromEnvironment();
// The "applications" folder of each data folder.
std::vector<std::filesystem::path> applicationFolders(const std::vector<std::filesystem::path>& dataDirs);

using Group = std::map<std::string, std::string>;

// The keys of `group` in an ini-style text (desktop entry, .flatpak-info),
// trimmed and not unescaped; the first occurrence of a key wins. Nothing when
// the group is missing.
std::optional<Group> readGroup(std::string_view text, std::string_view group);

// The [Desktop Entry] group of the file; nothing for a file that is no regular
// file, cannot be read, is larger than an entry ever is, or has no such group.
std::optional<Group> readDesktopEntry(const std::filesystem::path& file);

// A string value with the escapes of desktop entries ("\s", "\n", "\t", "\r", "\\") undone.
std::string unescapeValue(std::string_view value);

// The desktop-file ID of `file` (without ".desktop") when it lies in one of
// `folders`: "kde/org.kde.foo.desktop" becomes "kde-org.kde.foo". A file in
// none of them gives its own name. Nothing for an invalid ID.
std::optional<std::string> desktopFileId(const std::filesystem::path& file,
                                         const std::vector<std::filesystem::path>& folders);

// The program of an Exec value (its first word, unquoted).
std::optional<std::string> execProgram(std::string_view exec);

// The entry file of an ID in `folders` (precedence order); "a-b.desktop" may
// also live at "a/b.desktop". Nothing for an invalid ID.
std::optional<std::filesystem::path> findDesktopFile(std::string_view id,
                                                     const std::vector<std::filesystem::path>& folders);

struct DesktopFile {
  std::string id;
  std::filesystem::path file;
};

// Every entry file below `folders`, only the first of each ID in folder
// precedence (a higher folder's entry hides a lower one, even when it is
// itself hidden), in folder order then path order.
std::vector<DesktopFile> desktopFiles(const std::vector<std::filesystem::path>& folders);

}  // namespace norv::core::desktop
