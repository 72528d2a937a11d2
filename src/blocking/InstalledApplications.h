#pragma once

#include "ui/controls/AppIconLookup.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace norv::blocking {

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
                                                             const ui::appicon::SearchPaths& paths);

// Norv's own ID or its agent's: blocking either would end Norv itself, or the
// agent that keeps it running.
bool isNorvsOwnApplication(const std::string& id);

// Every application entry the user would see in a launcher: the first entry
// of each ID in folder precedence, hidden ones left out, sorted by name.
std::vector<InstalledApplication> installedApplications(const ui::appicon::SearchPaths& paths);

}  // namespace norv::blocking
