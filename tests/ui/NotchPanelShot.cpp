// Shows the notch panel on the display named by DISPLAY, over a light
// desktop, and saves what the screen shows in its compact and expanded looks.
//
//   notch_panel_shot OUTPUT_PREFIX [--expect-compositor]
//
// Prints "composited=0" or "composited=1" (whether the panel took the
// translucent form). Run by NotchOnDisplayTest under its own Xvfb.

#include "ui/DesignTokens.h"
#include "ui/DynamicIsland.h"
#include "ui/KitStyle.h"
#include "ui/NorvWindow.h"
#include "ui/NotchView.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include <cstdio>

namespace {

using namespace norv::ui;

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

// The upper part of the panel's area, where the island and its shadow are, as the screen shows it.
QImage grabTop() {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = notchPanelFrame(QtScreenGeometryProvider().screens().front()).toRect();
  const QRect top(area.x(), area.y(), area.width(), std::min(area.height(), 220));
  return screen->grabWindow(0, top.x(), top.y(), top.width(), top.height()).toImage();
}

// Lets the X server and the compositor draw until the screen shows the desktop far from the
// island and the island's black body near the top: on a machine loaded by other builds that
// takes far longer than on an idle one.
void settleUntilDrawn() {
  const QDeadlineTimer until(30000);
  while (!until.hasExpired()) {
    settle(50);
    const QImage image = grabTop();
    if (image.isNull()) continue;
    const int cx = image.width() / 2;
    if (image.pixelColor(8, image.height() - 8) == QColor(0xD9, 0xDE, 0xE8) && qGray(image.pixel(cx - 60, 4)) < 30)
      return;
  }
}

void grab(const QString& path) { grabTop().save(path); }

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString prefix = QString::fromLocal8Bit(argv[1]);
  const bool expectCompositor = argc > 2 && QByteArray(argv[2]) == "--expect-compositor";
  installKit(app);

  if (expectCompositor) {
    const QDeadlineTimer until(10000);
    while (!platformCompositesWindows() && !until.hasExpired()) settle(50);
  }
  std::printf("composited=%d\n", platformCompositesWindows() ? 1 : 0);
  std::fflush(stdout);

  // A light desktop under the panel.
  QWidget desktop(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
  QPalette palette = desktop.palette();
  palette.setColor(QPalette::Window, QColor(0xD9, 0xDE, 0xE8));
  desktop.setPalette(palette);
  desktop.setAutoFillBackground(true);
  desktop.setGeometry(QGuiApplication::primaryScreen()->geometry());
  desktop.show();
  settle(300);

  QtScreenGeometryProvider screens;
  DynamicIsland island(
      screens, [] { return text(QStringLiteral("24:59"), 13, QFont::DemiBold); },
      [] {
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(text(QStringLiteral("Deep work"), 13, QFont::Medium));
        column->addWidget(text(QStringLiteral("24:59 left"), 28, QFont::Bold));
        return box;
      });
  island.show();
  settle(800);
  settleUntilDrawn();
  grab(prefix + QStringLiteral("_compact.png"));
  island.handleHover(true);
  settle(springDurationMs(Springs::kIslandExpand) + 800);
  settleUntilDrawn();
  grab(prefix + QStringLiteral("_expanded.png"));
  island.hide();
  return 0;
}
