#pragma once

// The one break manager of the app (see IBreakManager.h). A normal break is a
// countdown in the countdown panel with a banner; away, exercise and eye-relief breaks
// cover every screen with an overlay window (all under Windows::breakOverlay, one
// per screen, following screens added or removed during the break); away and
// exercise breaks also use the camera when their models can be used (built on a
// worker), and keep the keyboard on their overlays (see BreakKeyboard.h). A break counts down whether or not anyone is
// at the screen: one due while the screen is locked or the machine asleep starts then and may end then, and
// the time the machine slept counts (a break whose end passed during a sleep ends at the wake). Its overlays
// stay hidden and the camera off until the user is back. GUI thread only.

#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>

#include "breaks/BreakKeyboard.h"
#include "breaks/IBreakManager.h"
#include "breaks/NormalBreakManager.h"
#include "breaks/ScreenLockState.h"
#include "shell/SleepWatch.h"
#include "shell/UserNotifications.h"
#include "shell/WindowManager.h"
#include "vision/IExerciseChain.h"
#include "vision/camera/CameraClient.h"

class QScreen;

namespace norv::breaks {

class BreakOverlayViewModel;

class BreakManager final : public IBreakManager {
  Q_OBJECT
 public:
  static constexpr const char* kNotificationTitle = QT_TR_NOOP("It's time to take a break");
  static constexpr const char* kNotificationBody =
      QT_TR_NOOP("Take the opportunity to go for a walk or get a bit of fresh air");

  // A new exercise chain for one break; null when the models cannot be used. Called
  // on a worker thread.
  using ChainFactory = std::function<std::unique_ptr<vision::IExerciseChain>()>;

  struct Services {
    shell::WindowManager& windowManager;
    ui::CountdownPanel& countdownPanel;
    vision::CameraClient& camera;
    shell::ISystemStateManager& systemState;
    shell::UserNotifications& notifications;
    // Held for the overlays during a break, where the display server allows it.
    ports::IKeyboardGrab& keyboard;
    const core::IClock& clock;
    core::ITimerFactory& timers;
    ChainFactory makeChain;
    // The exercise break's demonstration clip; none when empty.
    std::function<QWidget*(QWidget* parent)> makeDemonstration = {};
  };

  explicit BreakManager(Services services, QObject* parent = nullptr);

  ~BreakManager() override;

  QCoro::Task<> startBreak(core::BreakSettings settings) override;
  bool isInBreak() const override { return isInBreak_; }
  std::optional<qint64> secondsLeft() const override;
  void appIsQuitting() override;

  const ScreenLockState& lockState() const { return lockState_; }
  // The running break's model; null during a normal break or none.
  BreakOverlayViewModel* overlayModel() const { return overlayModel_.get(); }
  const BreakKeyboard& keyboard() const { return keyboard_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showOverlays(const core::BreakSettings& settings, std::unique_ptr<vision::IExerciseChain> chain);
  void openOverlay(QScreen* screen);
  void closeOverlay(QScreen* screen);
  void followLockState();
  void countSleep(std::chrono::seconds slept);
  void scheduleEnd();
  void endBreak();
  void tellStarted();
  void tellEnded();

  Services services_;
  ScreenLockState lockState_;
  shell::SleepWatch sleepWatch_;
  NormalBreakManager normalBreakManager_;
  BreakKeyboard keyboard_;
  bool isInBreak_ = false;
  // The break itself closes its overlays (its end, a screen gone): those closes pass.
  bool closing_ = false;
  bool quitting_ = false;
  std::unique_ptr<BreakOverlayViewModel> overlayModel_;
  QHash<QScreen*, QPointer<QWidget>> overlays_;
  QList<QMetaObject::Connection> screenConnections_;
};

}  // namespace norv::breaks
