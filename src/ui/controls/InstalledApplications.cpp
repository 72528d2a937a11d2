/*
 * Turns desktop entry files into InstalledApplication records. readInstalledApplication reads one
 * file, while installedApplications walks every application folder of the search paths, skips
 * entries flagged NoDisplay or Hidden and sorts the rest by name. Both pass through applicationOf,
 * which accepts only entries of Type Application with a usable Name.
 */
#include "ui/controls/InstalledApplications.h"

#include "core/desktop/DesktopEntry.h"
#include "core/utils/Strings.h"

#include <QString>

#include <algorithm>

namespace fs = std::filesystem;

namespace norv::ui::appicon {
namespace {

// Only the exact value "true" counts; any other spelling reads as false.
bool isTrue(const core::desktop::Group& entry, const std::string& key) {
  const auto it = entry.find(key);
  return it != entry.end() && it->second == "true";
}

std::optional<InstalledApplication> applicationOf(std::string id, const fs::path& desktopFile,
                                                  const core::desktop::Group& entry) {
  const auto type = entry.find("Type");
  const auto name = entry.find("Name");
  if (type == entry.end() || type->second != "Application" || name == entry.end()) return std::nullopt;
  std::string shown = core::desktop::unescapeValue(name->second);
  // A name is shown and stored: refuse what is not text.
  if (shown.empty() || core::hasControlCharacter(shown) || QString::fromUtf8(shown).toStdString() != shown)
    return std::nullopt;
  return InstalledApplication{std::move(id), std::move(shown), desktopFile};
}

}  // namespace

std::optional<InstalledApplication> readInstalledApplication(const fs::path& desktopFile, const SearchPaths& paths) {
  auto id = core::desktop::desktopFileId(desktopFile, core::desktop::applicationFolders(paths.dataDirs));
  if (!id) return std::nullopt;
  // Unlike installedApplications, this checks no NoDisplay or Hidden flag, so a hidden entry is
  // still returned.
  const auto entry = core::desktop::readDesktopEntry(desktopFile);
  if (!entry) return std::nullopt;
  return applicationOf(std::move(*id), desktopFile, *entry);
}

std::vector<InstalledApplication> installedApplications(const SearchPaths& paths) {
  std::vector<InstalledApplication> apps;
  // A higher folder's entry of an ID wins, even a hidden one.
  for (auto& [id, file] : core::desktop::desktopFiles(core::desktop::applicationFolders(paths.dataDirs))) {
    const auto entry = core::desktop::readDesktopEntry(file);
    if (!entry || isTrue(*entry, "NoDisplay") || isTrue(*entry, "Hidden")) continue;
    if (auto app = applicationOf(std::move(id), file, *entry)) apps.push_back(std::move(*app));
  }
  // A stable sort keeps folder order among names that differ only in case.
  std::stable_sort(apps.begin(), apps.end(), [](const auto& a, const auto& b) {
    return QString::fromStdString(a.name).compare(QString::fromStdString(b.name), Qt::CaseInsensitive) < 0;
  });
  return apps;
}

}  // namespace norv::ui::appicon
