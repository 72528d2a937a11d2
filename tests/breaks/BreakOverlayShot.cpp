// Runs on a real X server (the test's Xvfb): an eye-relief break through the real
// break manager, then checks that every screen is covered by its own overlay, saves
// a picture of each screen as <prefix>_<n>.png, ends the break and checks that no
// overlay is left. Prints "screens=N covered=N closed=1"; exits non-zero on a miss.

#include <QtGui/qguiapplication_platform.h>
#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>

#include <cstdio>

#include "breaks/BreakManager.h"
#include "core/time/ManualClock.h"
#include "linux/X11KeyboardGrab.h"
#include "shell/SystemStateManager.h"
#include "shell/UserNotifications.h"
#include "shell/WindowManager.h"
#include "shell/Windows.h"
#include "tests/support/FakeCameraRig.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeUserNotifier.h"
#include "ui/layout/ScreenGeometry.h"
#include "ui/panel/CountdownPanel.h"
#include "vision/camera/CameraClient.h"

using namespace norv;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // After the application exists: a style set before it has no owner, and leaks once replaced.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  if (argc < 2) return 2;
  const QString prefix = QString::fromLocal8Bit(argv[1]);

  core::ManualClock clock;
  test::FakeCameraRig rig;
  test::FakeUserNotifier notifier;
  test::RecordingCrashReporter crashes;
  shell::UserNotifications notifications(notifier, crashes);
  shell::WindowManager windows;
  ui::QtScreenGeometryProvider screens;
  ui::CountdownPanel pill(screens);
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  linux::X11KeyboardGrab keyboard(x11 ? x11->connection() : nullptr);
  breaks::BreakManager manager(
      {windows, pill, rig.client, rig.systemState, notifications, keyboard, clock, clock, nullptr});

  core::BreakSettings settings;
  settings.mode = core::BreakMode::eyeReliever;
  settings.breakDurationInSeconds = 1200;
  auto start = manager.startBreak(settings);

  const auto overlays = [&] {
    std::vector<QWidget*> list;
    for (auto* w : windows.windows())
      if (w->id() == shell::Windows::breakOverlay && w->isVisible()) list.push_back(w);
    return list;
  };
  for (QWidget* w : overlays()) (void)QTest::qWaitForWindowExposed(w, 5000);
  QTest::qWait(300);

  int covered = 0;
  const auto all = QGuiApplication::screens();
  for (int i = 0; i < all.size(); ++i) {
    QScreen* screen = all[i];
    bool found = false;
    for (QWidget* w : overlays()) found = found || (w->screen() == screen && w->frameGeometry() == screen->geometry());
    covered += found;
    std::fprintf(stderr, "screen %d %s %dx%d+%d+%d covered=%d\n", i, qPrintable(screen->name()),
                 screen->geometry().width(), screen->geometry().height(), screen->geometry().x(),
                 screen->geometry().y(), int(found));
    screen->grabWindow(0).save(QStringLiteral("%1_%2.png").arg(prefix).arg(i + 1));
  }

  clock.advance(std::chrono::seconds(1200));
  QTest::qWait(200);
  const bool closed = overlays().empty() && windows.windows().empty() && !manager.isInBreak();
  std::printf("screens=%d covered=%d closed=%d\n", int(all.size()), covered, int(closed));
  return covered == all.size() && all.size() >= 2 && closed ? 0 : 1;
}
