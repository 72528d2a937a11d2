#pragma once

#include <filesystem>
#include <optional>

namespace norv::panes {

// Lets the user choose a local HTML file; nothing when cancelled.
class IHtmlFilePicker {
 public:
  virtual ~IHtmlFilePicker() = default;
  virtual std::optional<std::filesystem::path> chooseHtmlFile() = 0;
};

// Lets the user choose an installed application; answers the desktop entry
// file chosen, or nothing when cancelled.
class IApplicationPicker {
 public:
  virtual ~IApplicationPicker() = default;
  virtual std::optional<std::filesystem::path> chooseApplication() = 0;
};

// Lets the user choose an image file (a break's background); nothing when cancelled.
class IImageFilePicker {
 public:
  virtual ~IImageFilePicker() = default;
  virtual std::optional<std::filesystem::path> chooseImageFile() = 0;
};

}  // namespace norv::panes
