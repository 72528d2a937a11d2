#pragma once

// The app's handle on the desktop: an icon in the status area (system tray)
// with its menu. Where no status area exists the app still runs, says so once
// in the log, and shows the icon once a status area appears.
//
// The items, their order and their states come from the table in StatusMenuItems: a short
// menu until the features start ("Check for updates", "Quit"), then the full one. The
// "Start session" submenu lists the stored sessions, filled whenever they or the running
// session change, never as it opens: a desktop's menu host does not open a submenu exported empty.

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <array>
#include <memory>

#include "app/statusbar/StatusBarViewModel.h"
#include "app/statusbar/StatusMenuItems.h"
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
  QMenu& pauseBreaksMenu() { return *submenus_[std::size_t(MenuItem::pauseBreaks)]; }
  QMenu& breakLengthsMenu() { return *submenus_[std::size_t(MenuItem::startBreakOfLength)]; }
  // Null while no status area runs.
  QSystemTrayIcon* item() const { return item_.get(); }
  QAction* action(MenuItem item) const { return actions_[std::size_t(item)]; }
  QAction* exitMenuItem() const { return action(MenuItem::quit); }
  QAction* checkForUpdatesMenuItem() const { return action(MenuItem::checkForUpdates); }
  QAction* startBreakMenuItem() const { return action(MenuItem::startBreak); }
  QAction* breakLengthsMenuItem() const { return action(MenuItem::startBreakOfLength); }
  QAction* startSessionMenuItem() const { return action(MenuItem::startSession); }
  QAction* settingsMenuItem() const { return action(MenuItem::settings); }
  QAction* yourWeekMenuItem() const { return action(MenuItem::yourWeek); }
  QAction* statusLineItem() const { return action(MenuItem::statusLine); }
  QAction* pauseBreaksMenuItem() const { return action(MenuItem::pauseBreaks); }
  QAction* pauseForAnHourItem() const { return action(MenuItem::pauseForAnHour); }
  QAction* pauseUntilTomorrowItem() const { return action(MenuItem::pauseUntilTomorrow); }
  QAction* resumeBreaksMenuItem() const { return action(MenuItem::resumeBreaks); }

 private:
  void tintItemImages();
  void installItem();
  // The submenu of `item`, made with its first item.
  QMenu& submenu(MenuItem item);

  StatusBarViewModel& viewModel_;
  QMenu menu_;
  QMenu sessionsMenu_;
  // One per item of the table; each submenu by the item that opens it.
  std::array<QAction*, kMenuItemCount> actions_{};
  std::array<std::unique_ptr<QMenu>, kMenuItemCount> submenus_;
  std::unique_ptr<QSystemTrayIcon> item_;
};

}  // namespace norv::app
