#pragma once

// The app's handle on the desktop: an icon in the status area (system tray)
// with its menu. Where no status area exists the app still runs and says so
// once in the log.

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <memory>

#include "app/shell/StatusBarViewModel.h"

class QAction;

namespace norv::app {

class StatusBar final : public QObject {
  Q_OBJECT
 public:
  explicit StatusBar(StatusBarViewModel& viewModel, QObject* parent = nullptr);
  ~StatusBar() override;

  // Installs the status item with the short menu.
  void setup();
  // Short: "Check for updates", separator, "Quit". The full menu's feature items come with the features.
  void rebuildMenu(bool full);

  QMenu& menu() { return menu_; }
  QSystemTrayIcon* item() const { return item_.get(); }
  QAction* exitMenuItem() const { return exitMenuItem_; }
  QAction* checkForUpdatesMenuItem() const { return checkForUpdatesMenuItem_; }

 private:
  void tintItemImages();

  StatusBarViewModel& viewModel_;
  QMenu menu_;
  QAction* exitMenuItem_;
  QAction* checkForUpdatesMenuItem_;
  std::unique_ptr<QSystemTrayIcon> item_;
};

}  // namespace norv::app
