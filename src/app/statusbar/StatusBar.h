#pragma once

// The app's handle on the desktop: an icon in the status area (system tray)
// with its menu. Where no status area exists the app still runs, says so once
// in the log, and shows the icon once a status area appears.
//
// Short menu until the features start: "Check for updates", separator, "Quit".
// Full menu: a line that says what runs, "Start break", "Pause breaks" (for an hour, until
// tomorrow) or, while paused, "Resume breaks", "Start session" (its submenu
// lists the stored sessions, filled whenever they or the running session change, never
// as it opens: a desktop's menu host does not open a submenu exported empty), "Settings",
// separator, then the short menu. What cannot work now is disabled.

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <memory>

#include "app/statusbar/StatusBarViewModel.h"
#include "ui/DesignTokens.h"

class QAction;

namespace norv::app {

class StatusBar final : public QObject {
  Q_OBJECT
 public:
  explicit StatusBar(StatusBarViewModel& viewModel, QObject* parent = nullptr);
  ~StatusBar() override;

  // The colour of the symbolic status icon on the desktop's panel: GNOME's top
  // bar is dark in both looks; elsewhere the panel follows the desktop's look.
  // `desktop` is XDG_CURRENT_DESKTOP.
  static QColor iconColor(const QString& desktop, ui::Appearance appearance);
  // The icon in that colour, at the sizes panels ask for.
  static QIcon statusIcon(const QColor& color);
  // The symbolic icon the package installs in the icon theme, which panels paint in their own colour.
  static constexpr const char* kSymbolicIconName = "com.brindlelabs.norv-symbolic";
  // The installed symbolic icon where the theme has it, else statusIcon() for this desktop.
  static QIcon itemIcon();

  // Installs the status item with the short menu (once a status area runs).
  void setup();
  void rebuildMenu(bool full);
  // Refills the "Start session" submenu from the stored sessions.
  void reloadSessionsMenu();
  // Follows the view model's menu state: the status line and what is enabled.
  void applyMenuState();
  // The item text that shows a session's name as typed, "&" included.
  QString sessionItemTitle(const QString& name) const;

  QMenu& menu() { return menu_; }
  QMenu& sessionsMenu() { return sessionsMenu_; }
  QMenu& pauseBreaksMenu() { return pauseBreaksMenu_; }
  // Null while no status area runs.
  QSystemTrayIcon* item() const { return item_.get(); }
  QAction* exitMenuItem() const { return exitMenuItem_; }
  QAction* checkForUpdatesMenuItem() const { return checkForUpdatesMenuItem_; }
  QAction* startBreakMenuItem() const { return startBreakMenuItem_; }
  QAction* startSessionMenuItem() const { return startSessionMenuItem_; }
  QAction* settingsMenuItem() const { return settingsMenuItem_; }
  QAction* statusLineItem() const { return statusLineItem_; }
  QAction* pauseBreaksMenuItem() const { return pauseBreaksMenuItem_; }
  QAction* pauseForAnHourItem() const { return pauseForAnHourItem_; }
  QAction* pauseUntilTomorrowItem() const { return pauseUntilTomorrowItem_; }
  QAction* resumeBreaksMenuItem() const { return resumeBreaksMenuItem_; }

 private:
  void tintItemImages();
  void installItem();

  StatusBarViewModel& viewModel_;
  QMenu menu_;
  QMenu sessionsMenu_;
  QMenu pauseBreaksMenu_;
  QAction* exitMenuItem_;
  QAction* checkForUpdatesMenuItem_;
  QAction* startBreakMenuItem_;
  QAction* startSessionMenuItem_;
  QAction* settingsMenuItem_;
  QAction* statusLineItem_;
  QAction* pauseBreaksMenuItem_;
  QAction* pauseForAnHourItem_;
  QAction* pauseUntilTomorrowItem_;
  QAction* resumeBreaksMenuItem_;
  std::unique_ptr<QSystemTrayIcon> item_;
};

}  // namespace norv::app
