#pragma once

#include "settings/views/SettingsView.h"
#include "shell/ISettingsWindowPresenter.h"
#include "ui/layout/NorvWindow.h"

#include <QObject>
#include <QPointer>

namespace norv::shell {
class WindowManager;
}

namespace norv::settings {

// Keeps one settings view for the life of the app and shows it in a window
// through the window registry. Closing the window only puts the view away,
// so the selected pane and its state are there again on the next showing.
class SettingsWindowController : public QObject, public shell::ISettingsWindowPresenter {
  Q_OBJECT
 public:
  static constexpr int kWidth = 900;
  static constexpr int kHeight = 700;
  // Small enough for a 1366 × 768 screen with a panel and the window's title bar.
  static constexpr int kMinimumWidth = 760;
  static constexpr int kMinimumHeight = 560;

  SettingsWindowController(shell::WindowManager& windowManager, SettingsView::PaneFactory makePane,
                           ui::AccountPictureSource accountPicture = {}, QObject* parent = nullptr);
  ~SettingsWindowController() override;

  void showSettingsWindow() override;
  void showPostureMonitoringSettings() override;
  void showYourWeek() override;
  SettingsView& view() const { return *view_; }
  // The window on screen; null while closed.
  ui::NorvWindow* window() const { return window_; }

 private:
  void windowClosed();

  shell::WindowManager& windowManager_;
  // Ours while put away; the window's child while shown.
  QPointer<SettingsView> view_;
  QPointer<ui::NorvWindow> window_;
};

}  // namespace norv::settings
