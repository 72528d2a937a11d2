#pragma once

#include <QMetaObject>
#include <QObject>

#include <memory>
#include <optional>

#include "settings/views/SettingsPanes.h"
#include "shell/ISettingsWindowPresenter.h"

namespace norv::settings {
class SettingsWindowController;
}  // namespace norv::settings
namespace norv::shell {
class WindowManager;
}

namespace norv::app {

// The app's one settings window. It exists from the start, for those built before
// the services its panes use (the posture monitorings' "Go to Settings"); the panes
// come with a SettingsPanesLifetime, made after those services. The window and its
// panes are built on first showing, so launching the app costs nothing for a window
// the user may never open. Asked for while the settings file is read at start-up, it
// shows once the document is there: it would show the defaults, and save them.
class SettingsWindow final : public shell::ISettingsWindowPresenter {
 public:
  explicit SettingsWindow(shell::WindowManager& windows);
  ~SettingsWindow() override;

  void showSettingsWindow() override;
  void showPostureMonitoringSettings() override;
  void showYourWeek() override;

 private:
  friend class SettingsPanesLifetime;
  enum class Pane { general, posture, yourWeek };
  void show(Pane pane);
  // True when the document is still being read: `pane` then shows once it is there.
  bool waitsForSettings(Pane pane);
  // Null once the panes are gone (the app is shutting down).
  settings::SettingsWindowController* controller();
  void dropPanes();

  shell::WindowManager& windows_;
  std::optional<settings::SettingsPaneServices> services_;
  bool dropped_ = false;
  std::unique_ptr<settings::SettingsPanes> panes_;
  std::unique_ptr<settings::SettingsWindowController> controller_;
  // The last pane asked for while the document was read.
  std::optional<Pane> wanted_;
  QMetaObject::Connection waiting_;
  // The context of the window's connections: none outlives the window.
  QObject context_;
};

// Gives the window its panes' services, and takes the window and its panes away
// when it goes: made after the services the panes use, it goes before them.
class SettingsPanesLifetime {
 public:
  SettingsPanesLifetime(SettingsWindow& window, settings::SettingsPaneServices services);
  ~SettingsPanesLifetime();
  SettingsPanesLifetime(const SettingsPanesLifetime&) = delete;
  SettingsPanesLifetime& operator=(const SettingsPanesLifetime&) = delete;

 private:
  SettingsWindow& window_;
};

}  // namespace norv::app
