#pragma once

#include "ui/controls/AppIconLookup.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace norv::ui::appicon {

// An application the desktop offers: its desktop-file ID (what blocking
// matches), the name it shows and the entry it was read from.
struct InstalledApplication {
  std::string id;
  std::string name;
  std::filesystem::path desktopFile;
};

// The entry at `desktopFile`, read as data (nothing in it is ever run): its
// ID from its place under one of the "applications" folders of `paths` (else
// its file name), its untranslated Name. Nothing for a file that cannot be
// read, is no application, or whose ID or name is unusable.
std::optional<InstalledApplication> readInstalledApplication(const std::filesystem::path& desktopFile,
                                                             const SearchPaths& paths);

// Every application entry the user would see in a launcher: the first entry
// of each ID in folder precedence, hidden ones left out, sorted by name.
std::vector<InstalledApplication> installedApplications(const SearchPaths& paths);

}  // namespace norv::ui::appicon
