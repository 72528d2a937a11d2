#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QImage;

namespace norv::ui::appicon {

// An application is named by its desktop-file ID ("org.mozilla.firefox"):
// core::desktop's rule, only such IDs are ever looked up.
bool isValidIdentifier(std::string_view id);

// Where to look: the XDG data folders in precedence order (data home first),
// and the icon theme tried before "hicolor".
struct SearchPaths {
  std::vector<std::filesystem::path> dataDirs;
  std::string themeName;

  // $XDG_DATA_HOME (or ~/.local/share), then $XDG_DATA_DIRS (or
  // /usr/local/share:/usr/share).
  static SearchPaths fromEnvironment(std::string themeName = {});
};

// The desktop entry for an ID; "a-b.desktop" may also live at "a/b.desktop".
std::optional<std::filesystem::path> findDesktopFile(std::string_view id, const SearchPaths& paths);

// The Icon= key of the [Desktop Entry] group.
std::optional<std::string> readIconKey(const std::filesystem::path& desktopFile);

// An icon file for an Icon= value: an absolute path as is, otherwise a name
// searched in the theme, then "hicolor", then the pixmaps folders (scalable
// first, then the largest size).
std::optional<std::filesystem::path> findIconFile(std::string_view icon, const SearchPaths& paths);

// The whole lookup; a null image when any step finds nothing. Blocking:
// call it off the GUI thread.
QImage loadAppIcon(std::string_view id, const SearchPaths& paths, int pixelSize = 128);

// The desktop's generic application icon, named as icon themes name it.
inline constexpr std::string_view kGenericApplicationIcon = "application-x-executable";
// An icon of the theme by its name (or an absolute path); null when none is
// found. Blocking, like loadAppIcon.
QImage loadIcon(std::string_view icon, const SearchPaths& paths, int pixelSize = 128);

}  // namespace norv::ui::appicon
