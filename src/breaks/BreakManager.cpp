#include "breaks/BreakManager.h"
#include "breaks/BreakModes.h"

#include <QCoro/QCoroFuture>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <mutex>

#include "breaks/BreakOverlayViewModel.h"
#include "breaks/views/BreakOverlayView.h"
#include "core/logging/Logging.h"
#include "core/utils/OffThread.h"
#include "shell/AppLog.h"
#include "shell/Windows.h"

namespace norv::breaks {

using core::BreakMode;

BreakManager::BreakManager(Services services, QObject* parent)
    : IBreakManager(parent),
      services_(std::move(services)),
      lockState_(services_.systemState),
      sleepWatch_(services_.systemState, services_.clock, services_.timers),
      normalBreakManager_(services_.timers),
      keyboard_(services_.keyboard, services_.timers) {
  connect(&lockState_, &ScreenLockState::eventApplied, this, &BreakManager::followLockState);
  connect(&sleepWatch_, &shell::SleepWatch::slept, this, &BreakManager::countSleep);
}

BreakManager::~BreakManager() {
  for (const auto& connection : screenConnections_) disconnect(connection);
}

QCoro::Task<> BreakManager::startBreak(core::BreakSettings settings) {
  if (isInBreak_) co_return;
  isInBreak_ = true;
  QPointer<BreakManager> self(this);
  std::unique_ptr<vision::IExerciseChain> chain;
  if (usesCamera(settings.mode) && services_.makeChain) {
    // Models load on a worker; the interface goes on meanwhile.
    // Under a lock of its own: the future ends through Qt's locks, which a race checker cannot see.
    struct Made {
      std::mutex mutex;
      std::unique_ptr<vision::IExerciseChain> chain;
    };
    auto made = std::make_shared<Made>();
    // Kept in a variable: GCC 12 mishandles a temporary awaited in place.
    auto loading = core::runOffThread([made, make = services_.makeChain] {
      auto madeChain = make();
      std::lock_guard lock(made->mutex);
      made->chain = std::move(madeChain);
    });
    co_await loading;
    if (!self) co_return;
    std::lock_guard lock(made->mutex);
    chain = std::move(made->chain);
  }
  // Without the exercise model nothing can count repetitions: a normal break instead.
  if (!chain && settings.mode == BreakMode::exercise) settings.mode = BreakMode::normal;
  emit breakBegan(settings.mode, settings.breakDurationInSeconds);

  switch (settings.mode) {
    case BreakMode::normal:
      normalBreakManager_.start(settings, services_.countdownPanel, [this] { scheduleEnd(); });
      // The countdown runs from here: a notification that cannot be shown (no
      // notification service on the bus) is only logged, and the break goes on.
      try {
        co_await services_.notifications.sendUserNotification(tr(kNotificationTitle), tr(kNotificationBody));
      } catch (const std::exception& error) {
        qCWarning(lcNorvApp, "The break's notification could not be shown: %s", error.what());
      }
      if (!self) co_return;
      tellStarted();
      co_return;
    case BreakMode::eyeReliever:
      showOverlays(settings, nullptr);
      tellStarted();
      co_return;
    case BreakMode::afk:
    case BreakMode::exercise:
      // The camera serves only a chain that reads its frames, and never a locked
      // screen: the overlay starts it after the unlock. Without a chain the break
      // counts down by time alone.
      if (chain && !lockState_.isAway()) {
        try {
          services_.camera.start();
        } catch (const std::exception& error) {
          // The break still happens, timed, with the overlay's no-camera card.
          qCWarning(lcNorvApp, "The break's camera could not start (%s): the break runs by time alone", error.what());
          chain.reset();
        }
      }
      showOverlays(settings, std::move(chain));
      tellStarted();
      co_return;
  }
}

std::optional<qint64> BreakManager::secondsLeft() const {
  if (!isInBreak_) return std::nullopt;
  if (overlayModel_) return std::max<qint64>(overlayModel_->breakTimeLeftInSeconds(), 0);
  return normalBreakManager_.secondsLeft();
}

void BreakManager::showOverlays(const core::BreakSettings& settings, std::unique_ptr<vision::IExerciseChain> chain) {
  overlayModel_ = std::make_unique<BreakOverlayViewModel>(
      settings, BreakOverlayViewModel::Services{services_.camera, lockState_, services_.clock, services_.timers},
      std::move(chain));
  connect(overlayModel_.get(), &BreakOverlayViewModel::breakCompleted, this, &BreakManager::scheduleEnd);
  for (QScreen* screen : QGuiApplication::screens()) openOverlay(screen);
  auto* app = qGuiApp;
  screenConnections_ << connect(app, &QGuiApplication::screenAdded, this, &BreakManager::openOverlay)
                     << connect(app, &QGuiApplication::screenRemoved, this, &BreakManager::closeOverlay);
  overlayModel_->startBreak();
  keyboard_.takeBack();
}

void BreakManager::openOverlay(QScreen* screen) {
  if (!overlayModel_ || overlays_.contains(screen)) return;
  auto window = shell::WindowManager::makeOverlayWindow(shell::Windows::breakOverlay, screen);
  auto* layout = new QVBoxLayout(window.get());
  layout->setContentsMargins(0, 0, 0, 0);
  auto* view = new BreakOverlayView(*overlayModel_, services_.timers, services_.makeDemonstration, window.get());
  layout->addWidget(view);
  // A screen reader names the window as its content says what the break is.
  window->setAccessibleName(view->content()->accessibleName());
  window->setAccessibleDescription(view->content()->accessibleDescription());
  QPointer<QWidget> kept(window.get());
  screenConnections_ << connect(screen, &QScreen::geometryChanged, this, [kept](const QRect& geometry) {
    if (kept) kept->setGeometry(geometry);
  });
  if (!services_.windowManager.open(std::move(window), shell::WindowManager::kScreenSaverLevel, false)) return;
  // A close that is not the break's own end (the window manager's, Alt+F4) is refused: the break
  // has no skip, and a break running unseen would hold "Start break" and the schedule. Installed
  // after the registry's, so it is asked first.
  kept->installEventFilter(this);
  overlays_.insert(screen, kept);
  keyboard_.add(kept);
  if (lockState_.isAway()) kept->hide();
}

void BreakManager::closeOverlay(QScreen* screen) {
  const QPointer<QWidget> window = overlays_.take(screen);
  closing_ = true;
  if (window) window->close();  // the registry forgets a window once it closes
  closing_ = false;
}

bool BreakManager::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Close || closing_ || quitting_ || !isInBreak_)
    return IBreakManager::eventFilter(watched, event);
  qCInfo(lcNorvApp) << "A break overlay was asked to close before the break's end: it stays";
  event->ignore();
  if (auto* window = qobject_cast<QWidget*>(watched); window && !lockState_.isAway()) {
    window->show();
    window->raise();
  }
  return true;
}

void BreakManager::followLockState() {
  for (const QPointer<QWidget>& window : std::as_const(overlays_)) {
    if (!window) continue;
    if (lockState_.isAway()) {
      window->hide();
    } else {
      window->show();
      window->raise();
    }
  }
  // A locked screen has the keyboard for its own prompt.
  if (lockState_.isAway())
    keyboard_.release();
  else
    keyboard_.takeBack();
}

void BreakManager::countSleep(std::chrono::seconds slept) {
  if (!isInBreak_) return;
  qCInfo(lcNorvApp, "The break counts the %lld s the machine slept", static_cast<long long>(slept.count()));
  // A sleep as long as what is left is the rest of the break: it ends now.
  if (overlayModel_)
    overlayModel_->skip(slept.count());
  else
    normalBreakManager_.skip(slept.count());
}

void BreakManager::scheduleEnd() {
  // Never inside the timer's or the model's own call.
  QMetaObject::invokeMethod(this, &BreakManager::endBreak, Qt::QueuedConnection);
}

void BreakManager::endBreak() {
  if (!isInBreak_) return;
  for (const auto& connection : screenConnections_) disconnect(connection);
  screenConnections_.clear();
  // Before the overlays close, or the focus they leave would be taken back.
  keyboard_.stop();
  closing_ = true;
  services_.windowManager.close(shell::Windows::breakOverlay);
  closing_ = false;
  overlays_.clear();
  if (overlayModel_) overlayModel_.release()->deleteLater();
  isInBreak_ = false;
  tellEnded();
}

void BreakManager::appIsQuitting() {
  quitting_ = true;
  keyboard_.stop(BreakKeyboard::Then::keepSetAsideHidden);
}

void BreakManager::tellStarted() {
  sleepWatch_.watch();
  qCInfo(lcNorvApp) << "A break started";
  emit breakDidStart();
}

void BreakManager::tellEnded() {
  sleepWatch_.stopWatching();
  qCInfo(lcNorvApp) << "The break ended";
  emit breakDidEnd();
}

}  // namespace norv::breaks
