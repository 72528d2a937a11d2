#include "settings/views/SettingsWindowController.h"

#include <QCoreApplication>

#include "shell/WindowManager.h"
#include "shell/Windows.h"
#include "ui/layout/NorvWindow.h"
#include "ui/layout/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace norv::settings {

SettingsWindowController::SettingsWindowController(shell::WindowManager& windowManager,
                                                   SettingsView::PaneFactory makePane,
                                                   ui::AccountPictureSource accountPicture, QObject* parent)
    : QObject(parent),
      windowManager_(windowManager),
      view_(new SettingsView(std::move(makePane), std::move(accountPicture))) {
  connect(&windowManager_, &shell::WindowManager::windowDidClose, this, [this](const QString& id) {
    if (id == shell::Windows::settings) windowClosed();
  });
}

SettingsWindowController::~SettingsWindowController() {
  if (view_ && !view_->parent()) delete view_.data();
}

void SettingsWindowController::showSettingsWindow() {
  // Another settings window open, or this one: the registry shows at most one.
  if (windowManager_.isOpen(shell::Windows::settings) || !view_) return;
  using ui::WindowStyle;
  // A normal window: the desktop draws its title bar and its controls.
  auto window = shell::WindowManager::makeHostingWindow(
      shell::Windows::settings,
      WindowStyle::Titled | WindowStyle::Closable | WindowStyle::Minimizable | WindowStyle::Resizable, view_.data(),
      QSize(kWidth, kHeight));
  window->setMinimumSize(kMinimumWidth, kMinimumHeight);
  window->setWindowTitle(QCoreApplication::translate("norv::settings::SettingsWindowController", "Norv Settings"));
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // Fits a small screen with a panel: the title bar below the panel, the bottom on the screen.
    const QRect placed = ui::placeOnScreen(QSize(kWidth, kHeight), window->minimumSize(), screen->availableGeometry());
    window->setMinimumSize(window->minimumSize().boundedTo(placed.size()));
    window->resize(placed.size());
    window->move(placed.topLeft());
  }
  ui::NorvWindow* shown = window.get();
  view_->show();
  if (windowManager_.open(std::move(window), shell::WindowManager::kNormalLevel)) window_ = shown;
}

void SettingsWindowController::showPostureMonitoringSettings() {
  if (view_) view_->select(TabType::postureMonitoring);
  showSettingsWindow();
}

void SettingsWindowController::showYourWeek() {
  if (view_) view_->select(TabType::yourWeek);
  showSettingsWindow();
}

void SettingsWindowController::windowClosed() {
  if (!window_) return;
  const auto kept = windowManager_.windows();
  if (std::find(kept.begin(), kept.end(), window_.data()) != kept.end()) return;  // another one closed
  // The window goes away later; take the view out of it first.
  view_->hide();
  view_->setParent(nullptr);
  window_ = nullptr;
}

}  // namespace norv::settings
