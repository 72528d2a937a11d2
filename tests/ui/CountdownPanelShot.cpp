// Shows the countdown panel on the display named by DISPLAY, over a light
// desktop, and saves what the screen shows in its compact and expanded looks.
//
//   countdown_panel_shot OUTPUT_PREFIX [--expect-compositor] [--top-panel HEIGHT] [--dark]
//
// Prints "composited=0" or "composited=1" (whether the panel took the
// translucent form), then the work area Qt reports and the panel's window
// ("available=x,y,w,h", "panel=x,y,w,h"). With --top-panel the program plays
// the window manager's part for a dark top panel HEIGHT pixels high: it
// publishes the work area below it on the root window before Qt starts. Run
// by CountdownPanelOnDisplayTest under its own Xvfb. --dark: the dark look, on a dark desktop.

#include "ui/DesignTokens.h"
#include "ui/KitStyle.h"
#include "ui/layout/NorvWindow.h"
#include "ui/panel/CountdownPanel.h"
#include "ui/panel/CountdownPanelView.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

using namespace norv::ui;

const QColor kTopPanel(0x24, 0x24, 0x28);

// Runs the event loop for a while: the X server and the compositor draw on
// their own time.
void settle(int ms) {
  const QDeadlineTimer until(ms);
  while (!until.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
}

QLabel* text(const QString& s, int pixels, QFont::Weight weight) {
  QLabel* label = plainTextLabel(s, systemFont(FontSize::regular, weight));
  QFont f = label->font();
  f.setPixelSize(pixels);
  label->setFont(f);
  return label;
}

// What a window manager does for a top panel: the work area below it, on the root window.
bool publishWorkArea(int topPanelHeight) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return false;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const char* name = "_NET_WORKAREA";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  if (!atom) return false;
  const uint32_t area[] = {0, static_cast<uint32_t>(topPanelHeight), screen->width_in_pixels,
                           static_cast<uint32_t>(screen->height_in_pixels - topPanelHeight)};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, atom->atom, XCB_ATOM_CARDINAL, 32, 4, area);
  free(atom);
  xcb_flush(c);
  xcb_disconnect(c);
  return true;
}

QWidget* plainWindow(QColor color, const QRect& frame, Qt::WindowFlags flags) {
  auto* window = new QWidget(nullptr, Qt::FramelessWindowHint | flags);
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, color);
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  window->setGeometry(frame);
  window->show();
  return window;
}

// Waits until the screen's pixel at `at` is what `shown` looks for; at most
// 15 s by default, as a loaded machine draws late. Says whether it came.
bool waitForPixel(QPoint at, std::function<bool(QColor)> shown, int ms = 15000) {
  const QDeadlineTimer until(ms);
  while (!until.hasExpired()) {
    const QColor now = QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
    if (shown(now)) return true;
    settle(50);
  }
  return false;
}

void print(const char* name, const QRect& r) {
  std::printf("%s=%d,%d,%d,%d\n", name, r.x(), r.y(), r.width(), r.height());
  std::fflush(stdout);
}

QImage grabTop() {
  // The top of the screen, across its width: the top panel, the pill and its shadow.
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen->grabWindow(0, 0, 0, screen->geometry().width(), 260).toImage();
}

void grab(const QString& path) { grabTop().save(path); }

// The shot itself shows the shadow below the pill's body at column x, as the test reads it: a
// compositor may paint a frame without it (after a fade or a new damage) while it settles.
bool grabShowingShadow(const QString& path, int x, int desktopGray, int ms) {
  const QDeadlineTimer until(ms);
  QImage image;
  for (;;) {
    image = grabTop();
    int bottom = 0;
    while (bottom < image.height() && qGray(image.pixel(x, bottom)) < 60) ++bottom;
    if (bottom + 2 < image.height() && qGray(image.pixel(x, bottom + 2)) + 10 < desktopGray) break;
    if (until.hasExpired()) {
      image.save(path);
      return false;
    }
    settle(50);
  }
  return image.save(path);
}

}  // namespace

int main(int argc, char** argv) {
  bool expectCompositor = false;
  bool dark = false;
  int topPanel = 0;
  for (int i = 2; i < argc; ++i) {
    if (QByteArray(argv[i]) == "--expect-compositor") expectCompositor = true;
    if (QByteArray(argv[i]) == "--dark") dark = true;
    if (QByteArray(argv[i]) == "--top-panel" && i + 1 < argc) topPanel = std::atoi(argv[++i]);
  }
  if (topPanel > 0 && !publishWorkArea(topPanel)) return 3;
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString prefix = QString::fromLocal8Bit(argv[1]);
  installKit(app);
  Theme::instance().setAppearanceOverride(dark ? Appearance::Dark : Appearance::Light);

  if (expectCompositor) {
    const QDeadlineTimer until(10000);
    while (!platformCompositesWindows() && !until.hasExpired()) settle(50);
  }
  std::printf("composited=%d\n", platformCompositesWindows() ? 1 : 0);
  QScreen* primary = QGuiApplication::primaryScreen();
  // A compositor that starts meanwhile may leave Qt with the whole screen:
  // published again, the change reaches Qt as a window manager's would.
  const QDeadlineTimer workArea(10000);
  while (topPanel > 0 && primary->availableGeometry().top() != topPanel && !workArea.hasExpired()) {
    publishWorkArea(topPanel);
    settle(200);
  }
  print("available", primary->availableGeometry());

  // A light desktop under the panel, and the desktop's top panel over it.
  const QColor desktopColor = dark ? QColor(0x24, 0x26, 0x2C) : QColor(0xD9, 0xDE, 0xE8);
  std::unique_ptr<QWidget> desktop(plainWindow(desktopColor, primary->geometry(), Qt::WindowStaysOnBottomHint));
  std::unique_ptr<QWidget> bar;
  if (topPanel > 0) bar.reset(plainWindow(kTopPanel, QRect(0, 0, primary->geometry().width(), topPanel), {}));
  settle(300);
  waitForPixel(QPoint(8, topPanel + 8), [&](QColor c) { return c.rgb() == desktopColor.rgb(); });
  if (topPanel > 0) waitForPixel(QPoint(8, 4), [](QColor c) { return c.rgb() == kTopPanel.rgb(); });

  QtScreenGeometryProvider screens{QString()};  // the top edge, whatever desktop runs the test
  CountdownPanel pill(
      screens, [] { return text(QStringLiteral("24:59"), 13, QFont::DemiBold); },
      [] {
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(text(QStringLiteral("Deep work"), 13, QFont::Medium));
        column->addWidget(text(QStringLiteral("24:59 left"), 28, QFont::Bold));
        return box;
      });
  pill.show();
  settle(800);
  const int cx = primary->geometry().width() / 2;
  waitForPixel(QPoint(cx - 60, topPanel + 4), [](QColor c) { return qGray(c.rgb()) < 30; });
  if (pill.panel()) print("panel", pill.panel()->frameGeometry());
  // With a compositor, its shadow as well: the compositor paints on its own time, late on a
  // loaded machine, so the wait is long; "shadow=0" tells the test it never came.
  if (expectCompositor) {
    const bool shadow =
        grabShowingShadow(prefix + QStringLiteral("_compact.png"), cx - 60, qGray(desktopColor.rgb()), 60000);
    std::printf("shadow=%d\n", shadow ? 1 : 0);
  } else {
    grab(prefix + QStringLiteral("_compact.png"));
  }
  pill.handleHover(true);
  settle(springDurationMs(Springs::kPillExpand) + 800);
  waitForPixel(QPoint(cx - 60, topPanel + 60), [](QColor c) { return qGray(c.rgb()) < 30; });
  if (pill.panel()) print("expandedpanel", pill.panel()->frameGeometry());
  grab(prefix + QStringLiteral("_expanded.png"));
  pill.hide();
  return 0;
}
