#pragma once

// The top-level window type of the app. Each window carries an identifier
// fixed at creation (the window registry keeps windows by it), has no
// visible title, survives being closed (closing hides it) and can always
// take keyboard focus, even without a frame.

#include <QFlags>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QWindow;

namespace norv::ui {

class KeepAbove;

enum class WindowStyle {
  Frameless = 0,
  Titled = 1 << 0,
  Closable = 1 << 1,
  Minimizable = 1 << 2,
  Resizable = 1 << 3,
  // Content reaches under the title area. Window managers on Linux draw their
  // own title bars, so such a window is frameless and paints everything.
  ContentUnderTitleBar = 1 << 4,
};
Q_DECLARE_FLAGS(WindowStyles, WindowStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(WindowStyles)

class NorvWindow : public QWidget {
  Q_OBJECT
 public:
  // Height of the strip along the top that stands for the title bar of a
  // window whose content reaches under it: dragging there moves the window.
  static constexpr int kTitleBarHeight = 28;
  // Asks the window system to move the window with the pointer; false when
  // it cannot, and the window then follows the drag itself.
  using SystemMove = std::function<bool(QWindow*)>;

  NorvWindow(const QString& id, const QRect& contentRect, WindowStyles style, QWidget* parent = nullptr);
  ~NorvWindow() override;

  const QString& id() const { return id_; }

  // The close control drawn by a frameless, closable window; null otherwise.
  QAbstractButton* closeButton() const { return closeButton_; }

  // Background fill painted behind the content; transparent by default.
  void setBackgroundFill(const QColor& color);
  QColor backgroundFill() const { return fill_; }

  // True when the window has no frame of the window manager's and the top
  // strip moves it.
  bool movesByTitleStrip() const;
  void setSystemMove(SystemMove move) { systemMove_ = std::move(move); }

  // Makes this a window over everything, as a full-screen overlay is (before it is shown, at its
  // screen's geometry). On X11 no window manager stacks it (override-redirect): it stays over the
  // windows raised after it whatever the window manager (Weston's for Xwayland, say, restacks
  // others over a window it manages), raising itself again over any window mapped or restacked
  // later, and, no window manager giving it the keyboard, takes it itself when activated.
  // Where the desktop hands its keyboard only to windows it manages (setOverlaysManaged), it is
  // such a window instead, full screen and kept above the others. Elsewhere (Wayland, where the
  // user chose it) it asks for full screen.
  void coverScreen();
  // Chosen once, before any overlay is made (see ui/PlatformChoice.h).
  static void setOverlaysManaged(bool managed);
  // Null unless coverScreen() made the window one no window manager stacks.
  const KeepAbove* keepAbove() const { return keepAbove_.get(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void applyStyle();

  const QString id_;
  WindowStyles style_;
  QColor fill_ = Qt::transparent;
  QAbstractButton* closeButton_ = nullptr;
  SystemMove systemMove_;
  // Pointer position in the window while it follows a drag by itself.
  std::optional<QPoint> dragOffset_;
  std::unique_ptr<KeepAbove> keepAbove_;
};

// The size a view asks for as the whole content of a window: its size hint kept
// within its minimum and maximum sizes and, for a view whose height follows its
// width (wrapped text), the height at that width. A window of this size shows
// all of the view.
QSize fittingSize(QWidget& view);

// True when the windowing system blends translucent windows with what lies
// beneath (a compositor runs); false where translucent pixels turn black.
bool platformCompositesWindows();

// Lets the pointer reach `window` only inside `region` (window coordinates),
// without cutting what it shows; elsewhere clicks go to what lies beneath.
// X11 sets the window's input shape, Wayland its input region.
void setInputRegion(QWidget* window, const QRegion& region);

// Keeps `window` above every other window of the X display while this lives: a window that the
// window manager does not stack (override-redirect, as the countdown panel is) is otherwise
// covered by the next window raised. Raises it again whenever another top-level is mapped or
// restacked. Every window kept above is raised together, those of a higher `layer` last, so
// they end above the others (a break overlay over the countdown panel) and never take turns
// raising themselves over each other. Does nothing off X11.
class KeepAbove {
 public:
  static constexpr int kPanelLayer = 0;
  static constexpr int kOverlayLayer = 1;

  explicit KeepAbove(QWidget* window, int layer = kPanelLayer);
  ~KeepAbove();
  KeepAbove(const KeepAbove&) = delete;
  KeepAbove& operator=(const KeepAbove&) = delete;
  // How many times the window was raised again.
  int raises() const { return raises_; }

 private:
  class Filter;
  friend class Filter;

  QPointer<QWidget> window_;
  int layer_;
  int raises_ = 0;
};

namespace WindowFactory {

inline constexpr qreal kBackgroundAlpha = 0.7;
// Fill used instead where windows cannot be translucent.
inline const QColor kOpaqueFallbackFill = QColor(0x1C, 0x1C, 0x1E);

// A hidden, floating, shadowless translucent-black window hosting `rootView`
// (which fills it and follows its size). Showing and registering it is the
// caller's work. `composited` defaults to platformCompositesWindows().
std::unique_ptr<NorvWindow> makeWindow(const QString& id, const QRect& frame, bool hasCloseButton, QWidget* rootView);
std::unique_ptr<NorvWindow> makeWindow(const QString& id, const QRect& frame, bool hasCloseButton, QWidget* rootView,
                                       bool composited);

}  // namespace WindowFactory

}  // namespace norv::ui
