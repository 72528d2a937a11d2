/*
 * Builds the break feature. It makes a camera client, an X11 keyboard grab and the break manager,
 * then the busy and idle signals, then the scheduler, the reminder presenter and the pause. Each
 * of the idle time, Do Not Disturb, full screen, idle inhibit and capture-in-use signals comes
 * from the environment when it is set there; otherwise a desktop implementation is built into the
 * store. The scheduler's reminderDue signal reaches the reminder presenter only through the
 * connection made here.
 */
#include "app/root/Compositions.h"

#include <QtGui/qguiapplication_platform.h>
#include <unistd.h>
#include <QGuiApplication>

#include "breaks/BreakManager.h"
#include "breaks/BreakPause.h"
#include "breaks/BreakReminderPresenter.h"
#include "breaks/BreakScheduler.h"
#include "linux/ChosenIdleTime.h"
#include "linux/DBusDoNotDisturb.h"
#include "linux/DBusIdleInhibit.h"
#include "linux/LinuxCaptureInUse.h"
#include "linux/X11FullScreenFocus.h"
#include "linux/X11KeyboardGrab.h"
#include "shell/AppLog.h"
#include "shell/SystemStateManager.h"
#include "shell/UserNotifications.h"
#include "shell/WindowManager.h"
#include "vision/camera/CameraClient.h"

namespace norv::app {

Breaks composeBreaks(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f,
                     const Vision& vision) {
  auto& camera = store.make<vision::CameraClient>(vision.camera);
  // On the app's own X connection: the server reports held keys to the client that holds them. None
  // off X11.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  auto& keyboard = store.make<linux::X11KeyboardGrab>(x11 ? x11->connection() : nullptr);
  auto& manager = store.make<breaks::BreakManager>(
      breaks::BreakManager::Services{f.windows, f.countdownPanel, camera, f.systemState, f.notifications, keyboard,
                                     f.clock, f.timers, vision.exerciseChains, vision.workoutDemonstration});
  // Time away from the computer, from the first idle time this desktop answers.
  ports::IIdleTime& idleTime =
      environment.idleTime ? *environment.idleTime
                           : store.make<linux::ChosenIdleTime>(
                                 linux::ChosenIdleTime::desktopForms(environment.sessionBus, environment.waylandDisplay,
                                                                     environment.x11Display, f.clock, f.timers),
                                 shell::appLogSink());
  // What the user is busy with, asked only as a break nears or waits.
  ports::IDoNotDisturb& doNotDisturb =
      environment.doNotDisturb
          ? *environment.doNotDisturb
          : store.make<linux::DBusDoNotDisturb>(environment.sessionBus, shell::appLogSink(), environment.gsettings,
                                                environment.currentDesktop.split(QLatin1Char(':'))
                                                    .contains(QStringLiteral("GNOME"), Qt::CaseInsensitive));
  // fromProcess leaves x11Display empty under Wayland, so the X11 full-screen check gets no
  // display there.
  ports::IFullScreenFocus& fullScreen = environment.fullScreenFocus
                                            ? *environment.fullScreenFocus
                                            : store.make<linux::X11FullScreenFocus>(environment.x11Display);
  // A film or slides on any desktop, Wayland's too: the program keeps the session awake.
  ports::IIdleInhibit& idleInhibit =
      environment.idleInhibit ? *environment.idleInhibit
                              : store.make<linux::DBusIdleInhibit>(environment.sessionBus, shell::appLogSink());
  // Capture use reads processes under procRoot, and lists recording streams through pactl when
  // that is set, excluding nothing but as told by this process's pid and uid.
  ports::ICaptureInUse& capture =
      environment.captureInUse
          ? *environment.captureInUse
          : store.make<linux::LinuxCaptureInUse>(linux::LinuxCaptureInUse::Paths{.procRoot = environment.procRoot,
                                                                                 .pactl = environment.pactl,
                                                                                 .self = ::getpid(),
                                                                                 .user = ::getuid()},
                                                 f.timers);
  // The one break schedule, asked by the coordinator, the sessions, the breaks pane and the card.
  auto& scheduler = store.make<breaks::BreakScheduler>(
      breaks::BreakScheduler::Services{f.appState,
                                       manager,
                                       f.windows,
                                       f.clock,
                                       f.timers,
                                       &idleTime,
                                       {&doNotDisturb, &fullScreen, &capture, &idleInhibit},
                                       &f.systemState});
  auto& reminder = store.make<breaks::BreakReminderPresenter>(
      breaks::BreakReminderViewModel::Services{f.windows, scheduler, f.timers, environment.currentDesktop});
  // Without this connection a due reminder would never reach the presenter.
  QObject::connect(&scheduler, &breaks::IBreakScheduler::reminderDue, &reminder,
                   &breaks::IBreakReminderPresenter::showBreakReminder);
  // The pause uses only the shared defaults, the clock and the timers; nothing here links it to
  // the scheduler.
  auto& pause = store.make<breaks::BreakPause>(breaks::BreakPause::Services{f.sharedDefaults, f.clock, f.timers});
  // Of the busy signals, only capture-in-use is returned; the others stay reachable only through
  // the scheduler.
  return Breaks{.camera = camera,
                .manager = manager,
                .scheduler = scheduler,
                .reminder = reminder,
                .pause = pause,
                .captureInUse = capture};
}

}  // namespace norv::app
