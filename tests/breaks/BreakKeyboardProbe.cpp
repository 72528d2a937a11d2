// Runs on a real X server (the test's Xvfb): an eye-relief break through the real break manager,
// holding the keyboard through the X server as the app does. Tells on stdout, a line each:
//   "held <window>"  the keyboard is held for an overlay (its X window), once
//   "keys <text>"    all the text the overlays were typed so far, after each key
//   "ended"          the break ended (after the command "end")
//   "quit"           the app's quit went through during the break (after the command "quit")
// Commands come one a line on stdin: "end", "quit", "exit".
// With --managed the overlays are windows the window manager manages, as under GNOME on Wayland.

#include <QtGui/qguiapplication_platform.h>
#include <QApplication>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>

#include <unistd.h>
#include <cstdio>
#include <functional>
#include <string>

#include "breaks/BreakManager.h"
#include "core/time/ManualClock.h"
#include "linux/X11KeyboardGrab.h"
#include "shell/UserNotifications.h"
#include "shell/WindowManager.h"
#include "shell/Windows.h"
#include "tests/support/FakeCameraRig.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeUserNotifier.h"
#include "ui/layout/NorvWindow.h"
#include "ui/layout/ScreenGeometry.h"
#include "ui/panel/CountdownPanel.h"

using namespace norv;

namespace {

void tell(const QString& line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

// Collects the text of every key an overlay's window is given.
class KeyRecorder : public QObject {
 public:
  QString typed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      typed += static_cast<QKeyEvent*>(event)->text();
      tell(QStringLiteral("keys ") + typed);
    }
    return QObject::eventFilter(watched, event);
  }
};

// The app's keyboard hold, telling on stderr what it is asked (shown when a test fails).
class TellingKeyboardGrab final : public ports::IKeyboardGrab {
 public:
  explicit TellingKeyboardGrab(ports::IKeyboardGrab& grab) : grab_(grab) {}
  bool available() const override { return grab_.available(); }
  bool grab(std::uintptr_t window) override {
    const bool held = grab_.grab(window);
    std::fprintf(stderr, "grab %lu: %s\n", static_cast<unsigned long>(window), held ? "held" : "refused");
    return held;
  }
  void release() override {
    std::fprintf(stderr, "release\n");
    grab_.release();
  }
  void onHandedAway(std::function<void()> lost) override {
    grab_.onHandedAway([lost = std::move(lost)] {
      std::fprintf(stderr, "handed away\n");
      if (lost) lost();
    });
  }

 private:
  ports::IKeyboardGrab& grab_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // As the app: the overlays closing at the break's end is no quit.
  QApplication::setQuitOnLastWindowClosed(false);
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return 2;
  if (QCoreApplication::arguments().contains(QStringLiteral("--managed"))) ui::NorvWindow::setOverlaysManaged(true);

  core::ManualClock clock;
  test::FakeCameraRig rig;
  test::FakeUserNotifier notifier;
  test::RecordingCrashReporter crashes;
  shell::UserNotifications notifications(notifier, crashes);
  shell::WindowManager windows;
  ui::QtScreenGeometryProvider screens;
  ui::CountdownPanel pill(screens);
  linux::X11KeyboardGrab x11Keyboard(x11->connection());
  TellingKeyboardGrab keyboard(x11Keyboard);
  breaks::BreakManager manager(
      {windows, pill, rig.client, rig.systemState, notifications, keyboard, clock, clock, nullptr});

  core::BreakSettings settings;
  settings.mode = core::BreakMode::eyeReliever;
  settings.breakDurationInSeconds = 1200;
  auto start = manager.startBreak(settings);

  KeyRecorder recorder;
  for (auto* window : windows.windows())
    if (window->id() == shell::Windows::breakOverlay) window->windowHandle()->installEventFilter(&recorder);

  bool toldHeld = false;
  bool ending = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
    if (manager.isInBreak()) {
      if (const QWidget* held = manager.keyboard().heldFor()) {
        if (!toldHeld) tell(QStringLiteral("held %1").arg(held->winId()));
        toldHeld = true;
      } else {
        clock.advance(breaks::BreakKeyboard::kRetry);  // time for the hold to be asked again
      }
    }
    if (ending && !manager.isInBreak()) {
      ending = false;
      tell(QStringLiteral("ended"));
    }
  });
  watch.start(20);

  QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
  std::string pending;
  QObject::connect(&commands, &QSocketNotifier::activated, &commands, [&] {
    char buffer[256];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      QApplication::exit(3);
      return;
    }
    pending.append(buffer, std::size_t(n));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      const std::string command = pending.substr(0, end);
      if (command == "end") {
        ending = true;
        clock.advance(std::chrono::seconds(1200));
      } else if (command == "quit") {
        // As the app's quit does: the manager hears it, then every window closes.
        manager.appIsQuitting();
        windows.closeAll();
        tell(QStringLiteral("quit"));
      } else if (command == "exit") {
        QApplication::quit();
      }
    }
  });
  return QApplication::exec();
}
