#include "breaks/BreakKeyboard.h"

#include <QApplication>
#include <QEvent>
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
  if (!overlay || overlays_.contains(overlay)) return;
  // Watches the app's windows showing while a break runs.
  if (overlays_.isEmpty()) qApp->installEventFilter(this);
  overlays_.append(overlay);
}

bool BreakKeyboard::eventFilter(QObject* watched, QEvent* event) {
  // A window of the app's own that blocks the others, opened during the break: set aside once it
  // has shown.
  if (event->type() == QEvent::Show && watched->isWidgetType() && !overlays_.isEmpty()) {
    const auto* window = static_cast<QWidget*>(watched);
    if (window->isWindow() && window->windowModality() == Qt::ApplicationModal)
      QMetaObject::invokeMethod(
          this, [this] { takeBack(); }, Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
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
  qApp->removeEventFilter(this);
  overlays_.clear();
  release();
  const auto setAside = std::exchange(setAside_, {});
  if (then == Then::keepSetAsideHidden) return;
  for (const QPointer<QWidget>& window : setAside)
    if (window) window->show();
}

void BreakKeyboard::setAsideBlockingWindows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || window->windowModality() == Qt::NonModal) continue;
    if (isOverlay(window->windowHandle())) continue;
    // One opened during the break sits on the overlay the app had active: it would block that
    // overlay and close with it. It leaves the overlay, blocking as one without a window does.
    const QWidget* parent = window->parentWidget();
    const bool onOverlay = parent && isOverlay(parent->window()->windowHandle());
    if (window->windowModality() == Qt::WindowModal && !onOverlay) continue;
    qCInfo(lcNorvApp) << "A window of the app's own blocks the others:" << window->windowTitle()
                      << "waits hidden until the break ends";
    setAside_.append(window);
    window->hide();
    if (onOverlay) {
      window->setParent(nullptr, window->windowFlags());
      window->setWindowModality(Qt::ApplicationModal);
    }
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
