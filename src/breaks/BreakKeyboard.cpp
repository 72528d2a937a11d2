#include "breaks/BreakKeyboard.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <utility>

#include "core/logging/Logging.h"

namespace norv::breaks {

BreakKeyboard::BreakKeyboard(ports::IKeyboardGrab& grab, core::ITimerFactory& timers, QObject* parent)
    : QObject(parent), grab_(grab), timers_(timers) {
  // The desktop handed the activation elsewhere, or to none of the app's windows.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
    if (overlays_.isEmpty()) return;
    if (!isOverlay(focus) && target())
      qCInfo(lcNorvApp) << "The activation left the break's overlays: they take it back";
    // Also when it moved to another overlay: the hold follows it.
    takeBack();
  });
  // The desktop gave its keyboard to another window with the activation seemingly still ours.
  grab_.onHandedAway([this] {
    if (overlays_.isEmpty()) return;
    qCInfo(lcNorvApp) << "The desktop handed the keyboard away from the break's overlays: they take it back";
    takeBack();
  });
}

BreakKeyboard::~BreakKeyboard() {
  grab_.onHandedAway({});
  stop(Then::keepSetAsideHidden);
}

void BreakKeyboard::add(QWidget* overlay) {
  if (overlay && !overlays_.contains(overlay)) overlays_.append(overlay);
}

void BreakKeyboard::takeBack() {
  retry_.cancel();
  QWidget* overlay = target();
  if (!overlay) return;
  setAsideBlockingWindows();
  // An open menu of the app's own holds the keyboard for itself, and lets it go as it closes.
  if (QApplication::activePopupWidget()) {
    heldFor_ = nullptr;
    retry_ = timers_.singleShot(kRetry, [this] { takeBack(); });
    return;
  }
  if (QGuiApplication::focusWindow() != overlay->windowHandle()) {
    overlay->raise();
    overlay->activateWindow();
  }
  if (!grab_.available()) return;
  // Asked again each time: a grab of the app's own (a menu's) ends the one held before it.
  if (grab_.grab(overlay->winId())) {
    heldFor_ = overlay;
    return;
  }
  heldFor_ = nullptr;
  retry_ = timers_.singleShot(kRetry, [this] { takeBack(); });
}

void BreakKeyboard::release() {
  retry_.cancel();
  heldFor_ = nullptr;
  grab_.release();
}

void BreakKeyboard::stop(Then then) {
  overlays_.clear();
  release();
  const auto setAside = std::exchange(setAside_, {});
  if (then == Then::keepSetAsideHidden) return;
  for (const QPointer<QWidget>& window : setAside)
    if (window) window->show();
}

void BreakKeyboard::setAsideBlockingWindows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->windowModality() != Qt::ApplicationModal || !window->isVisible()) continue;
    if (isOverlay(window->windowHandle())) continue;
    qCInfo(lcNorvApp) << "A window of the app's own blocks the others:" << window->windowTitle()
                      << "waits hidden until the break ends";
    setAside_.append(window);
    window->hide();
  }
}

QWidget* BreakKeyboard::target() const {
  QWidget* chosen = nullptr;
  for (const QPointer<QWidget>& overlay : overlays_) {
    if (!overlay || !overlay->isVisible()) continue;
    if (overlay->windowHandle() == QGuiApplication::focusWindow()) return overlay;
    if (!chosen ||
        (overlay->screen() == QGuiApplication::primaryScreen() && chosen->screen() != QGuiApplication::primaryScreen()))
      chosen = overlay;
  }
  return chosen;
}

bool BreakKeyboard::isOverlay(const QWindow* window) const {
  if (!window) return false;
  for (const QPointer<QWidget>& overlay : overlays_)
    if (overlay && overlay->windowHandle() == window) return true;
  return false;
}

}  // namespace norv::breaks
