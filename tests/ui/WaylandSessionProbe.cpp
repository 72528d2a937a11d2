// Started under a Wayland compositor by WaylandSessionTest, as the app starts: chooses the
// platform before Qt starts, shows the countdown panel, then an ordinary window placed over it
// and raised, and prints what it sees, one "key=value" a line:
//
//   chosen=xcb|none      what the app asked for (none: Qt's own choice stands)
//   platform=NAME        the platform Qt runs on
//   icon=1               the windows carry the app's icon
//   panel-override-redirect=0|1, panel-above-cover=0|1   (xcb only) the panel's window kept above

#include "ui/KitStyle.h"
#include "ui/PlatformChoice.h"
#include "ui/layout/ScreenGeometry.h"
#include "ui/panel/CountdownPanel.h"
#include "ui/panel/CountdownPanelView.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QThread>

#include <xcb/xcb.h>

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

void printStacking(xcb_window_t panel, xcb_window_t cover) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  if (auto* attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, panel), nullptr)) {
    std::printf("panel-override-redirect=%d\n", attributes->override_redirect ? 1 : 0);
    free(attributes);
  }
  const xcb_window_t panelTop = topLevelOf(c, root, panel);
  const xcb_window_t coverTop = topLevelOf(c, root, cover);
  // The root's children, bottom to top.
  if (auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)) {
    const xcb_window_t* children = xcb_query_tree_children(tree);
    int panelAt = -1, coverAt = -1;
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
      if (children[i] == panelTop) panelAt = i;
      if (children[i] == coverTop) coverAt = i;
    }
    std::printf("panel-above-cover=%d\n", panelAt >= 0 && coverAt >= 0 && panelAt > coverAt ? 1 : 0);
    free(tree);
  }
  xcb_disconnect(c);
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
  norv::ui::CountdownPanel island(screens, [] { return new QLabel(QStringLiteral("Session ends in 45:00")); });
  island.setCanExpand(false);
  island.show();
  settle(500);
  QWidget* panel = island.panel();
  if (!panel) return 2;

  // An ordinary window over the panel, brought to the front as a click would.
  QWidget cover;
  cover.setWindowTitle(QStringLiteral("Cover"));
  cover.setGeometry(panel->geometry().adjusted(-40, -10, 40, 40));
  cover.show();
  cover.raise();
  cover.activateWindow();
  settle(1000);
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    printStacking(xcb_window_t(panel->winId()), xcb_window_t(cover.winId()));
  if (auto* window = dynamic_cast<norv::ui::CountdownPanelWindow*>(panel))
    std::printf("panel-raised-again=%d\n", window->keepAbove().raises());
  std::fflush(stdout);
  return 0;
}
