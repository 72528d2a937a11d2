#pragma once

// What the status menu's items do. Until the features start the menu is short
// ("Check for updates", "Quit"); the start-up-finished notification asks for
// the full one through onMenuNeedsRebuild(true). Widget-free.

#include <QObject>

#include <functional>

namespace norv::app {

class INotificationCenter;

class StatusBarViewModel final : public QObject {
  Q_OBJECT
 public:
  // `checkForUpdates` runs the updater's check; `terminate` allows termination and quits (the delegate's).
  StatusBarViewModel(INotificationCenter& notificationCenter, std::function<void()> checkForUpdates,
                     std::function<void()> terminate, QObject* parent = nullptr);

  // The only way the app quits on the user's request.
  void quit();
  void checkForUpdates();
  // Asks the coordinator for a break.
  void startBreak();

  // Installed by the status bar; true asks for the full menu.
  std::function<void(bool full)> onMenuNeedsRebuild;

 private:
  INotificationCenter& notificationCenter_;
  std::function<void()> checkForUpdates_;
  std::function<void()> terminate_;
};

}  // namespace norv::app
