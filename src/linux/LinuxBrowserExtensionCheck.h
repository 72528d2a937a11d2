#pragma once

#include "ports/BrowserExtensionCheck.h"

#include <sys/types.h>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

namespace norv::ports {
class IBrowserControl;
class IProcessTable;
}  // namespace norv::ports

namespace norv::linux {

// Finds the user's Firefox (ESR) and Chromium main processes in /proc (or a folder laid out like
// it) by their executable, and names those whose kind has no extension connected. A browser just
// started is left alone: its extension needs a moment to connect.
class LinuxBrowserExtensionCheck final : public ports::IBrowserExtensionCheck {
 public:
  static constexpr std::chrono::seconds kGracePeriod{20};

  struct Config {
    std::filesystem::path procRoot = "/proc";
    uid_t user = 0;
  };

  LinuxBrowserExtensionCheck(ports::IProcessTable& processes, const ports::IBrowserControl& browsers, Config config);

  std::vector<ports::BrowserWithoutExtension> browsersWithoutExtension() override;

 private:
  std::optional<double> uptimeSeconds() const;

  ports::IProcessTable& processes_;
  const ports::IBrowserControl& browsers_;
  Config config_;
};

// What the extension calls itself in a browser run by `executable` (a file name: "firefox-esr"),
// and what the user calls that browser; nothing for a browser Norv does not support.
struct SupportedBrowser {
  std::string_view extensionName;
  std::string_view userName;
};
std::optional<SupportedBrowser> supportedBrowser(std::string_view executable);

}  // namespace norv::linux
