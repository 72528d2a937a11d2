#pragma once

#include <QString>

#include <filesystem>
#include <optional>

namespace norv::screens {

// Tells the app that the website-blocking settings should be applied again
// (the traffic-settings notification). The composition root fills it with the
// app's notification bus.
class ITrafficSettingsNotifier {
 public:
  virtual ~ITrafficSettingsNotifier() = default;
  virtual void postTrafficSettingsUpdated() = 0;
};

// One-off outcomes of an action: an informational alert with one "OK" button.
class IAlertPresenter {
 public:
  virtual ~IAlertPresenter() = default;
  virtual void showAlert(const QString& message, const QString& informativeText) = 0;
};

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

}  // namespace norv::screens
