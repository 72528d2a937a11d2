#pragma once

// Keeps the keyboard on a break's overlays while they show, so that no key typed during a break
// reaches another window. Where the display server lets a client hold the keyboard (X11,
// Xwayland's windows) it is held for one overlay; whenever the desktop hands the activation to
// another window (one opened during the break, an overview), it is taken back at once. A hold the
// server refuses (another client holds the keyboard for a moment) is asked again shortly.
// A window of the app's own that blocks the others (an alert shown while no window of the app was
// active) would block the overlays too, and Qt hands their activation and keys to it: such windows,
// open when the break begins or opened during it, wait hidden until the break ends. GUI thread only.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <chrono>

#include "core/time/Clock.h"
#include "ports/KeyboardGrab.h"

namespace norv::breaks {

class BreakKeyboard final : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds kRetry{200};

  BreakKeyboard(ports::IKeyboardGrab& grab, core::ITimerFactory& timers, QObject* parent = nullptr);
  ~BreakKeyboard() override;

  // An overlay of the running break: from now on the keyboard stays on the overlays.
  void add(QWidget* overlay);
  // Activates an overlay (the focused one, else the primary screen's) and holds the keyboard for
  // it; nothing while none shows (the screen locked).
  void takeBack();
  // Lets the keyboard go while the overlays are hidden; takeBack() holds it again.
  void release();
  // Lets the keyboard go and forgets the overlays: the break's end (where the windows set aside
  // show again), the app's quit (where they stay hidden).
  enum class Then { showSetAside, keepSetAsideHidden };
  void stop(Then then = Then::showSetAside);

  // The overlay the keyboard is held for; null when not held.
  QWidget* heldFor() const { return heldFor_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* target() const;
  bool isOverlay(const QWindow* window) const;
  void setAsideBlockingWindows();

  ports::IKeyboardGrab& grab_;
  core::ITimerFactory& timers_;
  QList<QPointer<QWidget>> overlays_;
  QPointer<QWidget> heldFor_;
  QList<QPointer<QWidget>> setAside_;
  core::Timer retry_;
};

}  // namespace norv::breaks
