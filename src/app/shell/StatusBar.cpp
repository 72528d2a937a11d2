/*
 * Puts a tray icon with a three-entry menu on the desktop and routes its two actions to the view
 * model. The constructor makes both actions and tints their icons, and tints them again on every
 * appearance change. setup() must run afterwards: it registers the rebuild callback, creates the
 * tray icon and attaches the menu, which rebuildMenu clears and refills each time.
 */
#include "app/shell/StatusBar.h"

#include <QAction>
#include <QPointer>

#include "app/assets/Assets.h"
#include "app/services/AppLog.h"
#include "ui/DesignTokens.h"

namespace norv::app {

StatusBar::StatusBar(StatusBarViewModel& viewModel, QObject* parent)
    : QObject(parent),
      viewModel_(viewModel),
      exitMenuItem_(new QAction(QStringLiteral("Quit"), this)),
      checkForUpdatesMenuItem_(new QAction(QStringLiteral("Check for updates"), this)) {
  tintItemImages();
  connect(&ui::Theme::instance(), &ui::Theme::appearanceChanged, this, [this] { tintItemImages(); });
  // The actions only forward to the view model, which holds the quit and update-check callbacks.
  connect(exitMenuItem_, &QAction::triggered, this, [this] { viewModel_.quit(); });
  connect(checkForUpdatesMenuItem_, &QAction::triggered, this, [this] { viewModel_.checkForUpdates(); });
}

StatusBar::~StatusBar() = default;

void StatusBar::tintItemImages() {
  // Our own artwork for the two symbols, in the text colour of the current look.
  auto symbol = [](const QString& name) {
    const auto pixmap = ui::tintedImage(name, QSize(32, 32), ui::foregroundColor());
    return pixmap ? QIcon(*pixmap) : QIcon();
  };
  exitMenuItem_->setIcon(symbol(QStringLiteral("power")));
  checkForUpdatesMenuItem_->setIcon(symbol(QStringLiteral("arrow.triangle.2.circlepath")));
}

void StatusBar::setup() {
  // The QPointer turns a rebuild request that arrives after this object is destroyed into a no-op
  // instead of a call on a dead object.
  viewModel_.onMenuNeedsRebuild = [self = QPointer<StatusBar>(this)](bool full) {
    if (self) self->rebuildMenu(full);
  };
  item_ = std::make_unique<QSystemTrayIcon>(NorvAsset::Images::menuBarIcon.icon());
  item_->setToolTip(QStringLiteral("Norv"));
  rebuildMenu(false);
  item_->setContextMenu(&menu_);
  if (!QSystemTrayIcon::isSystemTrayAvailable())
    qCInfo(lcNorvApp) << "No status area (system tray) is running on this desktop: Norv runs without its status item";
  item_->show();
  qCInfo(lcNorvApp) << "Status item ready";
}

void StatusBar::rebuildMenu(bool /*full*/) {
  menu_.clear();
  menu_.addAction(checkForUpdatesMenuItem_);
  menu_.addSeparator();
  menu_.addAction(exitMenuItem_);
}

}  // namespace norv::app
