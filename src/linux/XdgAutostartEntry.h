#pragma once

#include "ports/AutostartEntry.h"

#include <filesystem>
#include <string>
#include <vector>

namespace norv::linux {

// An XDG autostart entry `<autostart folder>/<fileName>`, written or removed
// atomically, whose Exec line is quoted as desktop entries require.
class XdgAutostartEntry final : public ports::IAutostartEntry {
 public:
  struct Entry {
    std::string fileName = "com.brindlelabs.norv.desktop";
    std::string name = "Norv";
    std::filesystem::path executable;
    std::vector<std::string> arguments;
  };

  // The folder is normally autostartFolder().
  XdgAutostartEntry(std::filesystem::path autostartFolder, Entry entry);

  void registerItem() override;
  void unregisterItem() override;

  std::filesystem::path entryFile() const { return folder_ / entry_.fileName; }
  // The entry's whole text.
  std::string desktopEntryText() const;

 private:
  std::filesystem::path folder_;
  Entry entry_;
};

// $XDG_CONFIG_HOME/autostart when XDG_CONFIG_HOME is absolute, else <home>/.config/autostart.
std::filesystem::path autostartFolder(const std::filesystem::path& home);

// The value of an Exec key for the program and its arguments: reserved
// characters quoted, "%" doubled, then the string escapes (\\ \n \t \r) applied.
std::string desktopExecValue(const std::vector<std::string>& commandLine);

}  // namespace norv::linux
