/*
 * Resolves a desktop-file ID to a decoded icon image using the filesystem alone. loadAppIcon finds
 * the desktop file in the data directories' application folders, reads its Icon key and hands that
 * key to loadIcon. loadIcon gets a file from findIconFile, which takes an absolute path as it is.
 * Otherwise findIconFile searches the configured theme, then hicolor, in every data directory, and
 * then each pixmaps folder. Names are checked against a character set before they become path
 * components.
 */
#include "ui/controls/AppIconLookup.h"

#include "core/desktop/DesktopEntry.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace fs = std::filesystem;

namespace norv::ui::appicon {
namespace {

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
}

// Icon names in desktop entries also use "+"; never a path separator.
bool isValidIconName(std::string_view name) {
  // A leading dot rules out '.', '..' and hidden names. With no slash allowed, the name stays a
  // single entry inside a folder.
  if (name.empty() || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return isNameChar(c) || c == '+'; });
}

bool isRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

constexpr std::string_view kExtensions[] = {".svg", ".png", ".xpm"};

// Size of a theme folder name: "48x48" or "48x48@2" → 48 (times scale),
// "48" → 48, "scalable" → a size larger than any bitmap.
int folderSize(const std::string& name) {
  // 1 << 20 ranks a scalable folder above every bitmap size, so a file found there wins.
  if (name == "scalable") return 1 << 20;
  // atoi reads only the leading digits: '48x48' gives 48, '48x48@2' gives 48 × 2 = 96, and a name
  // with no digits gives 0. A scale below 1 counts as 1.
  int size = std::atoi(name.c_str());
  if (const auto at = name.find('@'); at != std::string::npos) size *= std::max(1, std::atoi(name.c_str() + at + 1));
  return size;
}

std::optional<fs::path> findInTheme(const fs::path& themeDir, std::string_view name) {
  std::error_code ec;
  if (!fs::is_directory(themeDir, ec)) return std::nullopt;
  std::optional<fs::path> best;
  int bestSize = -1;
  auto consider = [&](const fs::path& dir, int size) {
    // Only a strictly larger size replaces the best so far, so of equal sizes the first one walked
    // is kept. Within one folder, .svg is tried before .png, then .xpm.
    if (size <= bestSize) return;
    for (std::string_view ext : kExtensions) {
      const fs::path file = dir / (std::string(name) + std::string(ext));
      if (isRegularFile(file)) {
        best = file;
        bestSize = size;
        return;
      }
    }
  };
  // Both layouts in use: <size>/apps/<name> and apps/<size>/<name>. Applications'
  // icons live under "apps"; the generic application icon under "mimetypes".
  for (const char* context : {"apps", "mimetypes"}) {
    // An entry named like the context is walked as <context>/<size>; any other entry is read as a
    // size folder holding <context>. With 16x16/apps and 48x48/apps, the 48 file wins.
    for (const auto& entry : fs::directory_iterator(themeDir, ec)) {
      const std::string dirName = entry.path().filename().string();
      if (dirName == context) {
        std::error_code ec2;
        for (const auto& sub : fs::directory_iterator(entry.path(), ec2))
          consider(sub.path(), folderSize(sub.path().filename().string()));
      } else {
        consider(entry.path() / context, folderSize(dirName));
      }
    }
    // 'mimetypes' is searched only when nothing was found under 'apps'.
    if (best) return best;
  }
  return best;
}

}  // namespace

bool isValidIdentifier(std::string_view id) { return core::desktop::isValidDesktopId(id); }

SearchPaths SearchPaths::fromEnvironment(std::string themeName) {
  return SearchPaths{core::desktop::xdgDataDirsFromEnvironment(), std::move(themeName)};
}

std::optional<fs::path> findDesktopFile(std::string_view id, const SearchPaths& paths) {
  return core::desktop::findDesktopFile(id, core::desktop::applicationFolders(paths.dataDirs));
}

std::optional<std::string> readIconKey(const fs::path& desktopFile) {
  const auto entry = core::desktop::readDesktopEntry(desktopFile);
  if (!entry) return std::nullopt;
  const auto icon = entry->find("Icon");
  if (icon == entry->end() || icon->second.empty()) return std::nullopt;
  return icon->second;
}

std::optional<fs::path> findIconFile(std::string_view icon, const SearchPaths& paths) {
  if (icon.empty()) return std::nullopt;
  // An absolute Icon value is used only if it is an existing regular file; no name check applies
  // to it.
  if (icon.front() == '/') {
    const fs::path p(icon);
    if (isRegularFile(p)) return p;
    return std::nullopt;
  }
  if (!isValidIconName(icon)) return std::nullopt;
  std::vector<std::string> themes;
  // hicolor is always searched last. The configured theme is skipped if its name fails the
  // icon-name check or is hicolor itself.
  if (!paths.themeName.empty() && isValidIconName(paths.themeName) && paths.themeName != "hicolor")
    themes.push_back(paths.themeName);
  themes.emplace_back("hicolor");
  // Theme order comes before data-directory order: the configured theme is searched in every data
  // directory before hicolor is searched in any.
  for (const std::string& theme : themes) {
    for (const fs::path& dir : paths.dataDirs) {
      if (auto found = findInTheme(dir / "icons" / theme, icon)) return found;
    }
  }
  // The pixmaps folders are the last resort. Each one tries the name as given, which may carry its
  // own extension, and then the name with each extension.
  for (const fs::path& dir : paths.dataDirs) {
    const fs::path pixmaps = dir / "pixmaps";
    if (isRegularFile(pixmaps / icon)) return pixmaps / icon;
    for (std::string_view ext : kExtensions) {
      const fs::path file = pixmaps / (std::string(icon) + std::string(ext));
      if (isRegularFile(file)) return file;
    }
  }
  return std::nullopt;
}

QImage loadAppIcon(std::string_view id, const SearchPaths& paths, int pixelSize) {
  // Runs on a worker thread: a folder that vanishes mid-walk must not throw
  // into the GUI thread that collects the result.
  try {
    const auto desktop = findDesktopFile(id, paths);
    if (!desktop) return {};
    const auto icon = readIconKey(*desktop);
    if (!icon) return {};
    return loadIcon(*icon, paths, pixelSize);
  } catch (const std::exception&) {
    return {};
  }
}

QImage loadIcon(std::string_view icon, const SearchPaths& paths, int pixelSize) {
  try {
    const auto file = findIconFile(icon, paths);
    if (!file) return {};
    QImageReader reader(QFile::decodeName(file->native().c_str()));
    // size() comes from the file's header. When it is invalid, no scaled size is set.
    const QSize natural = reader.size();
    // Only bitmaps larger than pixelSize are shrunk; smaller ones keep their size. An SVG is
    // always scaled to pixelSize. For example, 256×128 with a pixelSize of 64 becomes 64×32.
    if (natural.isValid() &&
        (natural.width() > pixelSize || natural.height() > pixelSize || file->extension() == ".svg"))
      reader.setScaledSize(natural.scaled(pixelSize, pixelSize, Qt::KeepAspectRatio));
    return reader.read();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace norv::ui::appicon
