// Started under a Wayland compositor (or a plain X11 window manager) by WaylandSessionTest, as the
// app starts: chooses the platform before Qt starts, shows the countdown panel, then an ordinary
// window placed over it and raised; then a full-screen overlay as the app opens one for a break,
// and after it X11 and Wayland windows of other programs, raised or mapped over it. Prints what it
// sees, one "key=value" a line:
//
//   chosen=xcb|none      what the app asked for (none: Qt's own choice stands)
//   platform=NAME        the platform Qt runs on
//   icon=1               the windows carry the app's icon
//   panel-override-redirect=0|1, panel-above-cover=0|1   (xcb only) the panel's window kept above
//   overlay-override-redirect=0|1, overlay-focused=0|1   (xcb only) the overlay unmanaged, and
//                        holding the keyboard once opened
//   overlay-above-cover=0|1   (xcb only) the overlay above the X11 windows raised or mapped after it,
//                        and above the countdown panel, still shown
//   raises-when-still=N  (xcb only) how often the panel and the overlay raised themselves again in a
//                        second when no other window moved
//   overlay-on-screen=F  the share of the compositor's screenshot in the overlay's colour, with the
//                        other windows mapped (-1 when no screenshot could be taken)
//   overlay-on-screen-before=F   the same before the overlay opened
//
// With an argument (a PNG path), the screenshot with the overlay is kept there, and the one before
// it next to it ("-before.png").

#include "shell/WindowManager.h"
#include "ui/KitStyle.h"
#include "ui/PlatformChoice.h"
#include "ui/layout/ScreenGeometry.h"
#include "ui/panel/CountdownPanel.h"
#include "ui/panel/CountdownPanelView.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

void settle(int ms) {
  const QDeadlineTimer until(ms);
  while (!until.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
}

// The child of the root window that holds `window` (its frame, where a window manager made one).
xcb_window_t topLevelOf(xcb_connection_t* c, xcb_window_t root, xcb_window_t window) {
  for (int depth = 0; depth < 16; ++depth) {
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    if (!tree) return XCB_NONE;
    const xcb_window_t parent = tree->parent;
    free(tree);
    if (parent == root || parent == XCB_NONE) return window;
    window = parent;
  }
  return XCB_NONE;
}

// Prints whether `window` is override-redirect and whether it stands above every one of `covers`
// among the root's children, each key prefixed with `name`.
void printStacking(const char* name, xcb_window_t window, const std::vector<xcb_window_t>& covers) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  if (auto* attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr)) {
    std::printf("%s-override-redirect=%d\n", name, attributes->override_redirect ? 1 : 0);
    free(attributes);
  }
  const xcb_window_t windowTop = topLevelOf(c, root, window);
  std::vector<xcb_window_t> coverTops;
  for (xcb_window_t cover : covers) coverTops.push_back(topLevelOf(c, root, cover));
  // The root's children, bottom to top.
  if (auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)) {
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    const auto at = [&](xcb_window_t w) { return int(std::find(children, children + count, w) - children); };
    const int windowAt = at(windowTop);
    bool above = windowAt < count;
    for (xcb_window_t cover : coverTops) above = above && at(cover) < windowAt;
    std::printf("%s-above-cover=%d\n", name, above ? 1 : 0);
    free(tree);
  }
  xcb_disconnect(c);
}

bool hasInputFocus(xcb_window_t window) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  bool focused = false;
  if (!xcb_connection_has_error(c)) {
    if (auto* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)) {
      focused = focus->focus == window;
      free(focus);
    }
  }
  xcb_disconnect(c);
  return focused;
}

// What the compositor shows, through its screenshot client; null when it took none.
QImage compositorScreenshot() {
  QTemporaryDir folder;
  QProcess shooter;
  shooter.setWorkingDirectory(folder.path());
  shooter.start(QStringLiteral("weston-screenshooter"), {});
  if (!shooter.waitForFinished(20000)) shooter.kill();
  const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
  return shots.isEmpty() ? QImage() : QImage(QDir(folder.path()).filePath(shots.first()));
}

// The share of the image's pixels in `colour`, give or take rounding.
double shareIn(const QImage& image, QColor colour) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  qint64 matching = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb p = line[x];
      if (std::abs(qRed(p) - colour.red()) <= 2 && std::abs(qGreen(p) - colour.green()) <= 2 &&
          std::abs(qBlue(p) - colour.blue()) <= 2)
        ++matching;
    }
  }
  return rgb.isNull() ? 0.0 : double(matching) / (double(rgb.width()) * rgb.height());
}

// An ordinary window of one colour, shown and brought to the front.
void showPlainWindow(QWidget& window, const QRect& geometry, const QColor& colour) {
  window.setWindowTitle(QStringLiteral("Another program"));
  window.setGeometry(geometry);
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, colour);
  window.setPalette(palette);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<std::string> chosen = norv::ui::choosePlatformBeforeQtStarts();
  QApplication app(argc, argv);
  norv::ui::installKit(app);
  std::printf("chosen=%s\n", chosen.value_or("none").c_str());
  std::printf("platform=%s\n", qPrintable(QGuiApplication::platformName()));
  std::printf("icon=%d\n", QApplication::windowIcon().isNull() ? 0 : 1);

  norv::ui::QtScreenGeometryProvider screens;
  norv::ui::CountdownPanel pill(screens, [] { return new QLabel(QStringLiteral("Session ends in 45:00")); });
  pill.setCanExpand(false);
  pill.show();
  settle(500);
  QWidget* panel = pill.panel();
  if (!panel) return 2;

  // An ordinary window over the panel, brought to the front as a click would.
  QWidget cover;
  cover.setWindowTitle(QStringLiteral("Cover"));
  cover.setGeometry(panel->geometry().adjusted(-40, -10, 40, 40));
  cover.show();
  cover.raise();
  cover.activateWindow();
  settle(1000);
  const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
  if (x11) printStacking("panel", xcb_window_t(panel->winId()), {xcb_window_t(cover.winId())});
  auto* panelWindow = dynamic_cast<norv::ui::CountdownPanelWindow*>(panel);
  if (panelWindow) std::printf("panel-raised-again=%d\n", panelWindow->keepAbove().raises());
  cover.hide();

  // Windows of other programs already open: an X11 one and a Wayland one.
  QWidget earlier;
  showPlainWindow(earlier, QRect(100, 150, 400, 300), QColor(0xE0, 0x40, 0x40));
  QProcess waylandEarlier;
  waylandEarlier.start(QStringLiteral("weston-flower"), {});
  settle(1500);
  const QImage before = compositorScreenshot();

  // A break's overlay, opened as the app opens one.
  using norv::shell::WindowManager;
  WindowManager windows;
  auto made = WindowManager::makeOverlayWindow(QStringLiteral("overlay"), QGuiApplication::primaryScreen());
  const QColor fill = made->backgroundFill();
  norv::ui::NorvWindow* overlay = made.get();
  if (!windows.open(std::move(made), WindowManager::kScreenSaverLevel, false)) return 3;
  settle(1000);
  if (x11) std::printf("overlay-focused=%d\n", hasInputFocus(xcb_window_t(overlay->winId())) ? 1 : 0);

  // Then the earlier X11 window brought to the front, and new X11 and Wayland windows mapped.
  earlier.raise();
  earlier.activateWindow();
  QWidget later;
  showPlainWindow(later, QRect(700, 300, 400, 300), QColor(0x40, 0x60, 0xE0));
  QProcess waylandLater;
  waylandLater.start(QStringLiteral("weston-flower"), {});
  settle(2000);
  if (x11)
    printStacking("overlay", xcb_window_t(overlay->winId()),
                  {xcb_window_t(earlier.winId()), xcb_window_t(later.winId()), xcb_window_t(panel->winId())});
  // Once nothing else moves, the panel and the overlay, both kept above, leave each other be.
  const auto keptRaises = [&] {
    return (panelWindow ? panelWindow->keepAbove().raises() : 0) +
           (overlay->keepAbove() ? overlay->keepAbove()->raises() : 0);
  };
  const int raisesBefore = keptRaises();
  settle(1000);
  std::printf("raises-when-still=%d\n", keptRaises() - raisesBefore);
  const QImage after = compositorScreenshot();
  std::printf("overlay-on-screen-before=%.3f\n", before.isNull() ? -1.0 : shareIn(before, fill));
  std::printf("overlay-on-screen=%.3f\n", after.isNull() ? -1.0 : shareIn(after, fill));
  if (argc > 1) {
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!before.isNull()) before.save(QString(path).replace(QStringLiteral(".png"), QStringLiteral("-before.png")));
    if (!after.isNull()) after.save(path);
  }
  for (QProcess* wayland : {&waylandEarlier, &waylandLater}) {
    wayland->kill();
    wayland->waitForFinished(2000);
  }
  std::fflush(stdout);
  return 0;
}
