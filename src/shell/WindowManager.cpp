/*
 * Keeps a registry of open NorvWindows, owned through unique_ptr, and builds the overlay, plain
 * and hosting windows the shell opens. open refuses a second window for an id already open unless
 * that id is multi-window. It then sets stacking flags from the level, centres the window, shows
 * it and watches it with an event filter. The filter hands each Close event to the window first.
 * Only a window that accepts is removed and deleted later, and windowDidClose is emitted for it.
 * closeAll drops every window whether it closed or not.
 */
#include "shell/WindowManager.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "shell/Windows.h"
#include "ui/DesignTokens.h"

namespace norv::shell {

WindowManager::WindowManager(QSet<QString> multiWindowIds, QObject* parent)
    : QObject(parent), multiWindowIds_(std::move(multiWindowIds)) {}

WindowManager::~WindowManager() {
  // The filters come off first so no event reaching a window while the registry is torn down is
  // routed into eventFilter.
  for (auto& window : windows_) window->removeEventFilter(this);
}

// By default only the break overlay may have several windows open at once.
QSet<QString> WindowManager::defaultMultiWindowIds() { return {Windows::breakOverlay}; }

ui::NorvWindow* WindowManager::getWindow(const QString& id) const {
  for (const auto& window : windows_)
    if (window->id() == id) return window.get();
  return nullptr;
}

bool WindowManager::isOpen(const QString& id) const { return getWindow(id) != nullptr; }

std::vector<ui::NorvWindow*> WindowManager::windows() const {
  std::vector<ui::NorvWindow*> result;
  for (const auto& window : windows_) result.push_back(window.get());
  return result;
}

bool WindowManager::open(std::unique_ptr<ui::NorvWindow> window, int level, bool center) {
  if (!window) return false;
  // A refused window is destroyed when the unique_ptr argument goes out of scope; for a
  // multi-window id the duplicate is opened and kept.
  if (isOpen(window->id()) && !multiWindowIds_.contains(window->id())) return false;

  // Levels between the normal and screen-saver levels leave the window's flags as they came.
  if (level >= kScreenSaverLevel) {
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->setWindowFlag(Qt::FramelessWindowHint, true);
  } else if (level <= kNormalLevel) {
    window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
  }
  if (center) {
    // Falls back to the primary screen; with neither, the window keeps its given position.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
      QRect frame = window->frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      window->move(frame.topLeft());
    }
  }
  window->installEventFilter(this);
  window->show();
  window->raise();
  // A card that only informs leaves the keyboard where the user is typing.
  if (!window->testAttribute(Qt::WA_ShowWithoutActivating)) window->activateWindow();
  windows_.push_back(std::move(window));
  return true;
}

void WindowManager::close(const QString& id) {
  if (multiWindowIds_.contains(id)) {
    // Closing one changes the list: collect first.
    std::vector<ui::NorvWindow*> matching;
    for (const auto& window : windows_)
      if (window->id() == id) matching.push_back(window.get());
    for (ui::NorvWindow* window : matching) window->close();
    return;
  }
  if (ui::NorvWindow* window = getWindow(id)) window->close();
}

void WindowManager::closeAll() {
  // Each close passes through eventFilter, which forgets accepted windows, so this loop walks a
  // copy and whatever stays in windows_ refused to close.
  for (ui::NorvWindow* window : windows()) window->close();
  // A window that refused to close is not kept either.
  for (auto& window : windows_) {
    window->removeEventFilter(this);
    // release hands the window to deleteLater, so the unique_ptr does not delete it a second time
    // on clear.
    window.release()->deleteLater();
  }
  windows_.clear();
}

bool WindowManager::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
  auto* window = qobject_cast<ui::NorvWindow*>(watched);
  // The filter is only installed on NorvWindows; any other object gets the close delivered as
  // usual.
  if (!window) return false;
  // Let the window decide first; only a close it accepts takes it out of the registry.
  watched->removeEventFilter(this);
  // Calls the window's own handler directly, so its closeEvent accepts or ignores before the
  // registry changes.
  static_cast<QObject*>(window)->event(event);
  if (event->isAccepted()) {
    forget(window);
  } else {
    window->installEventFilter(this);
  }
  // Returning true stops Qt from delivering the same Close event to the window a second time.
  return true;
}

void WindowManager::forget(ui::NorvWindow* window) {
  auto it = std::find_if(windows_.begin(), windows_.end(), [window](const auto& kept) { return kept.get() == window; });
  if (it == windows_.end()) return;
  // The id is copied before the window is handed to deleteLater, and the signal comes last, so
  // listeners see a registry without this window.
  const QString id = window->id();
  it->release()->deleteLater();
  windows_.erase(it);
  emit windowDidClose(id);
}

std::unique_ptr<ui::NorvWindow> WindowManager::makeOverlayWindow(const QString& id, QScreen* screen) {
  // Without a screen the overlay falls back to an 800 by 600 frame at the origin.
  const QRect frame = screen ? screen->geometry() : QRect(0, 0, 800, 600);
  auto window = std::make_unique<ui::NorvWindow>(id, frame, ui::WindowStyle::Frameless);
  window->setBackgroundFill(ui::backgroundColor());
  window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  if (screen) window->setScreen(screen);
  // One rule for every overlay: over every other window, whatever the window manager.
  window->coverScreen();
  return window;
}

std::unique_ptr<ui::NorvWindow> WindowManager::makeWindow(const QString& id, QSize size, QPoint origin) {
  return std::make_unique<ui::NorvWindow>(id, QRect(origin, size), ui::WindowStyle::Frameless);
}

std::unique_ptr<ui::NorvWindow> WindowManager::makeHostingWindow(const QString& id, ui::WindowStyles style,
                                                                 QWidget* view, QSize size, QPoint origin) {
  auto window = std::make_unique<ui::NorvWindow>(id, QRect(origin, size), style);
  auto* layout = new QVBoxLayout(window.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (view) layout->addWidget(view);
  // Raised so the view added above does not cover the close button.
  if (window->closeButton()) window->closeButton()->raise();
  QColor fill = ui::backgroundColor();
  // Hosting windows get a 98 percent opaque fill, unlike overlays, which use the plain background
  // colour.
  fill.setAlphaF(0.98);
  window->setBackgroundFill(fill);
  return window;
}

}  // namespace norv::shell
