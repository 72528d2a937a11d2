#include "ui/layout/NorvWindow.h"
#include "ui/layout/WindowPlacement.h"

#include "ui/DesignTokens.h"
#include "ui/KitStyle.h"
#include "ui/controls/AccessibleTraits.h"
#include "ui/controls/FocusRing.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <vector>

#ifdef NORV_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#ifdef NORV_HAVE_XCB_SHAPE
#include <xcb/shape.h>
#endif
#endif

namespace norv::ui {

namespace {

// A small round close control for frameless windows, in the top-left corner.
class WindowCloseButton : public QAbstractButton {
 public:
  static constexpr int kDiameter = 14;
  explicit WindowCloseButton(QWidget* parent) : QAbstractButton(parent) {
    setFixedSize(kDiameter, kDiameter);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QCoreApplication::translate("norv::ui::NorvWindow", "Close"));
    makeKeyboardControl(this, FocusRing::kCapsule);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(destructiveColor());
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (underMouse()) {
      p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap));
      const QRectF r = QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5);
      p.drawLine(r.topLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomLeft());
    }
  }
  void enterEvent(QEnterEvent* e) override {
    QAbstractButton::enterEvent(e);
    update();
  }
  void leaveEvent(QEvent* e) override {
    QAbstractButton::leaveEvent(e);
    update();
  }
};

// The close control sits in the window's leading top corner: the right one right to left.
void placeCloseButton(QWidget& window, QWidget& button) {
  const QRect leading(QPoint(static_cast<int>(Padding::m), static_cast<int>(Padding::m)), button.size());
  button.move(QStyle::visualRect(window.layoutDirection(), window.rect(), leading).topLeft());
}

}  // namespace

NorvWindow::NorvWindow(const QString& id, const QRect& contentRect, WindowStyles style, QWidget* parent)
    : QWidget(parent, Qt::Window),
      id_(id),
      style_(style),
      systemMove_([](QWindow* window) { return window && window->startSystemMove(); }) {
  setObjectName(id);
  // The kit's font in every window, also where the desktop's would be inherited.
  setFont(kitFont());
  // Closing only hides: the owner keeps the same object and may show it again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // No visible title; a screen reader reads the one set later.
  setWindowTitle(QString());
  exposeAsWindow(this);
  setGeometry(contentRect);
  applyStyle();
}

NorvWindow::~NorvWindow() = default;

namespace {
bool managedOverlays = false;
}  // namespace

void NorvWindow::setOverlaysManaged(bool managed) { managedOverlays = managed; }

void NorvWindow::coverScreen() {
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // Full screen and above the others where the window manager keeps it there (Mutter's layers).
  if (QGuiApplication::platformName() != QLatin1String("xcb") || managedOverlays) {
    setWindowState(windowState() | Qt::WindowFullScreen);
    return;
  }
  // No full-screen state on a window no window manager handles: it has its screen's geometry
  // already, and Weston's window manager for Xwayland aborts on such a window asking for it.
  setWindowFlag(Qt::X11BypassWindowManagerHint, true);
  if (!keepAbove_) keepAbove_ = std::make_unique<KeepAbove>(this, KeepAbove::kOverlayLayer);
}

void NorvWindow::applyStyle() {
  const bool visible = isVisible();
  Qt::WindowFlags flags = windowFlags() & ~(Qt::WindowType_Mask | Qt::FramelessWindowHint | Qt::CustomizeWindowHint |
                                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                            Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
  flags |= Qt::Window;
  const bool frameless = !(style_ & WindowStyle::Titled) || (style_ & WindowStyle::ContentUnderTitleBar);
  if (frameless) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style_ & WindowStyle::Closable) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    if (style_ & WindowStyle::Minimizable) flags |= Qt::WindowMinimizeButtonHint;
    if (style_ & WindowStyle::Resizable) flags |= Qt::WindowMaximizeButtonHint;
  }
  // Focus is never refused, whatever the frame.
  flags &= ~Qt::WindowDoesNotAcceptFocus;
  setWindowFlags(flags);

  if (!(style_ & WindowStyle::Resizable)) {
    setFixedSize(size());
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }

  const bool wantsCloseControl = frameless && (style_ & WindowStyle::Closable) && (style_ & WindowStyle::Titled);
  if (wantsCloseControl && !closeButton_) {
    closeButton_ = new WindowCloseButton(this);
    connect(closeButton_, &QAbstractButton::clicked, this, &QWidget::close);
    placeCloseButton(*this, *closeButton_);
    closeButton_->raise();
    closeButton_->show();
  } else if (!wantsCloseControl && closeButton_) {
    delete closeButton_;
    closeButton_ = nullptr;
  }
  if (visible) show();
}

void NorvWindow::setBackgroundFill(const QColor& color) {
  fill_ = color;
  update();
}

void NorvWindow::paintEvent(QPaintEvent*) {
  if (fill_.alpha() == 0) return;
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(rect(), fill_);
}

bool NorvWindow::movesByTitleStrip() const {
  return (style_ & WindowStyle::Titled) && (style_ & WindowStyle::ContentUnderTitleBar);
}

void NorvWindow::mousePressEvent(QMouseEvent* event) {
  // Presses reach the window only where no child took them: on the strip's
  // background, not on its buttons.
  if (event->button() == Qt::LeftButton && movesByTitleStrip() && event->position().y() < kTitleBarHeight) {
    event->accept();
    if (!systemMove_(windowHandle())) dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    return;
  }
  QWidget::mousePressEvent(event);
}

void NorvWindow::mouseMoveEvent(QMouseEvent* event) {
  if (dragOffset_ && (event->buttons() & Qt::LeftButton)) {
    move(event->globalPosition().toPoint() - *dragOffset_);
    event->accept();
    return;
  }
  QWidget::mouseMoveEvent(event);
}

void NorvWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (dragOffset_ && event->button() == Qt::LeftButton) {
    dragOffset_.reset();
    event->accept();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void NorvWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (closeButton_) {
    placeCloseButton(*this, *closeButton_);
    closeButton_->raise();
  }
}

QSize fittingSize(QWidget& view) {
  view.ensurePolished();
  if (view.layout()) view.layout()->activate();
  QSize size = view.sizeHint().expandedTo(view.minimumSizeHint()).expandedTo(view.minimumSize());
  size = size.boundedTo(view.maximumSize());
  if (view.hasHeightForWidth()) size.setHeight(std::max(view.heightForWidth(size.width()), view.minimumHeight()));
  return size;
}

QRect placeOnScreen(QSize preferred, QSize minimum, const QRect& available) {
  const QSize room(available.width(), available.height() - kTitleBarAllowance);
  // A screen smaller than the minimum (large text scales every window) wins: the content scrolls.
  const QSize size = preferred.boundedTo(room).expandedTo(minimum.boundedTo(room));
  const int x = available.x() + (available.width() - size.width()) / 2;
  const int y = available.y() + std::max(0, (room.height() - size.height()) / 2);
  return {QPoint(x, y), size};
}

bool x11SelectionHasOwner(const char* selection) {
#ifdef NORV_HAVE_XCB
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return false;
  xcb_connection_t* c = x11->connection();
  const QByteArray name(selection);
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(name.size()), name.constData()), nullptr);
  if (!atom) return false;
  const xcb_atom_t a = atom->atom;
  free(atom);
  if (a == XCB_ATOM_NONE) return false;
  xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, a), nullptr);
  const bool owned = owner && owner->owner != XCB_NONE;
  free(owner);
  return owned;
#else
  (void)selection;
  return false;
#endif
}

bool platformCompositesWindows() {
  const QString platform = QGuiApplication::platformName();
  if (platform.startsWith(QLatin1String("wayland"))) return true;
  // A compositing manager owns the _NET_WM_CM_S<screen> selection.
  return x11SelectionHasOwner("_NET_WM_CM_S0");
}

// One filter for every window kept above: it hears what may have covered one and raises them all
// together, once per turn of the event loop, however many windows moved.
class KeepAbove::Filter : public QAbstractNativeEventFilter {
 public:
  static void add(KeepAbove* kept) {
    if (!instance_) instance_ = new Filter;
    instance_->kept_.push_back(kept);
  }
  static void remove(KeepAbove* kept) {
    if (!instance_) return;
    std::erase(instance_->kept_, kept);
    if (!instance_->kept_.empty()) return;
    delete instance_;
    instance_ = nullptr;
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
#ifdef NORV_HAVE_XCB
    if (type != "xcb_generic_event_t" || root_ == 0 || pending_) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
      case XCB_MAP_NOTIFY: {
        // A kept window mapped again (the panel coming back) may cover one of a higher layer.
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        if (map->event != root_) return false;
        break;
      }
      case XCB_CONFIGURE_NOTIFY: {
        // The kept windows' own restacking is what the raises below report: it starts nothing,
        // or they would raise one another for ever.
        const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        if (configure->event != root_ || isKept(configure->window)) return false;
        break;
      }
      default:
        return false;
    }
    if (!anyShown()) return false;
    pending_ = true;
    QTimer::singleShot(0, &context_, [this] { raiseAll(); });
#else
    Q_UNUSED(type);
    Q_UNUSED(message);
#endif
    return false;
  }

 private:
  Filter() {
#ifdef NORV_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* c = x11->connection();
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Added to what the root already reports to this client, which Qt relies on.
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (auto* attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root_), nullptr)) {
      mask |= attributes->your_event_mask;
      free(attributes);
    }
    xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    QCoreApplication::instance()->installNativeEventFilter(this);
#endif
  }
  ~Filter() override {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
  }

  bool isKept(unsigned window) const {
    return std::any_of(kept_.begin(), kept_.end(), [window](const KeepAbove* kept) {
      return kept->window_ && kept->window_->internalWinId() == window;
    });
  }

  bool anyShown() const {
    return std::any_of(kept_.begin(), kept_.end(),
                       [](const KeepAbove* kept) { return kept->window_ && kept->window_->isVisible(); });
  }

  void raiseAll() {
    pending_ = false;
    std::vector<KeepAbove*> order;
    for (KeepAbove* kept : kept_)
      if (kept->window_ && kept->window_->isVisible()) order.push_back(kept);
    std::stable_sort(order.begin(), order.end(),
                     [](const KeepAbove* a, const KeepAbove* b) { return a->layer_ < b->layer_; });
    for (KeepAbove* kept : order) {
      ++kept->raises_;
      kept->window_->raise();
    }
  }

  static inline Filter* instance_ = nullptr;
  std::vector<KeepAbove*> kept_;
  QObject context_;
  unsigned root_ = 0;
  bool pending_ = false;
};

KeepAbove::KeepAbove(QWidget* window, int layer) : window_(window), layer_(layer) { Filter::add(this); }
KeepAbove::~KeepAbove() { Filter::remove(this); }

void setInputRegion(QWidget* window, const QRegion& region) {
  if (!window || !window->testAttribute(Qt::WA_WState_Created)) return;
  const QString platform = QGuiApplication::platformName();
#if defined(NORV_HAVE_XCB) && defined(NORV_HAVE_XCB_SHAPE)
  if (platform == QLatin1String("xcb")) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    std::vector<xcb_rectangle_t> rects;
    const qreal dpr = window->devicePixelRatioF();
    for (const QRect& r : region) {
      const QRect px(QPoint(qRound(r.left() * dpr), qRound(r.top() * dpr)),
                     QPoint(qRound((r.right() + 1) * dpr) - 1, qRound((r.bottom() + 1) * dpr) - 1));
      rects.push_back({static_cast<int16_t>(px.x()), static_cast<int16_t>(px.y()), static_cast<uint16_t>(px.width()),
                       static_cast<uint16_t>(px.height())});
    }
    xcb_shape_rectangles(x11->connection(), XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         static_cast<xcb_window_t>(window->winId()), 0, 0, static_cast<uint32_t>(rects.size()),
                         rects.data());
    xcb_flush(x11->connection());
    return;
  }
#endif
  // On Wayland a window's mask is its input region; elsewhere there is nothing to set.
  if (platform.startsWith(QLatin1String("wayland")) && window->windowHandle()) window->windowHandle()->setMask(region);
}

namespace WindowFactory {

std::unique_ptr<NorvWindow> makeWindow(const QString& id, const QRect& frame, bool hasCloseButton, QWidget* rootView) {
  return makeWindow(id, frame, hasCloseButton, rootView, platformCompositesWindows());
}

std::unique_ptr<NorvWindow> makeWindow(const QString& id, const QRect& frame, bool hasCloseButton, QWidget* rootView,
                                       bool composited) {
  WindowStyles style = WindowStyle::Titled | WindowStyle::ContentUnderTitleBar;
  if (hasCloseButton) style |= WindowStyle::Closable;
  auto window = std::make_unique<NorvWindow>(id, frame, style);

  // The hosted view fills the content area and follows its size.
  auto* layout = new QVBoxLayout(window.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (rootView) layout->addWidget(rootView);
  if (window->closeButton()) window->closeButton()->raise();

  if (composited) {
    window->setAttribute(Qt::WA_TranslucentBackground);
    QColor fill = Qt::black;
    fill.setAlphaF(kBackgroundAlpha);
    window->setBackgroundFill(fill);
  } else {
    // Without a compositor translucent pixels come out black; a dark opaque
    // fill looks the same as intended and keeps the text readable.
    window->setBackgroundFill(kOpaqueFallbackFill);
  }
  window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  window->setWindowFlag(Qt::NoDropShadowWindowHint, true);
  return window;
}

}  // namespace WindowFactory

}  // namespace norv::ui
