#include "curfew/CurfewManager.h"

#include <QGuiApplication>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QVBoxLayout>

#include <ctime>

#include "core/state/AppState.h"
#include "core/usecases/UseCases.h"
#include "curfew/views/ShutdownReminderNotificationView.h"
#include "ports/DaemonClient.h"
#include "shell/AlertManager.h"
#include "shell/WindowManager.h"
#include "shell/Windows.h"
#include "ui/DesignTokens.h"
#include "ui/layout/NorvWindow.h"

namespace norv::curfew {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 3600;
// How far the card slides in from the screen edge.
constexpr int kSlide = static_cast<int>(ui::Padding::m);

// Seconds from `now` to the curfew's start minute, 0 when it starts now, always
// looking ahead (over midnight when need be). The start's own seconds do not count.
std::int64_t secondsUntilStart(core::TimeOfDay now, core::TimeOfDay start) {
  const std::int64_t nowSeconds = now.hour * 3600 + now.minute * 60 + now.second;
  const std::int64_t startSeconds = start.hour * 3600 + start.minute * 60;
  return ((startSeconds - nowSeconds) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
}

// One shutdown request; a failure reaches `onFailure`, with its cause, only while its owner lives.
QCoro::Task<> enforceOnce(core::EnforceCurfewUseCase& useCase, core::TimeOfDay now, core::TimeOfDay start,
                          core::TimeOfDay end, QPointer<QObject> owner, std::function<void(const QString&)> onFailure) {
  std::optional<QString> failure;
  try {
    co_await useCase.execute(now, start, end);
  } catch (const ports::DaemonUnreachableError& error) {
    failure = QString::fromStdString(error.what());  // the use case has logged it
  } catch (const std::exception&) {
    failure = QString();
  }
  if (failure && owner) onFailure(*failure);
}

}  // namespace

core::TimeOfDay localTimeOfDay(core::WallTime now) {
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  ::tzset();  // the zone in force now, not the one at start-up
  std::tm local{};
  ::localtime_r(&t, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

CurfewManager::CurfewManager(Services services, QObject* parent) : QObject(parent), s_(std::move(services)) {
  if (!s_.mainScreen) s_.mainScreen = [] { return QGuiApplication::primaryScreen(); };
}

CurfewManager::~CurfewManager() = default;

bool CurfewManager::isEnabled() const { return s_.appState.settings().curfewSettings.isEnabled; }

void CurfewManager::start() {
  if (!isEnabled() || monitoringTimer_.isActive()) return;
  endEpisode();
  monitoringTimer_ = s_.timers.repeating(kCheckInterval, [this] { check(); });
  check();
}

void CurfewManager::stop() {
  monitoringTimer_.cancel();
  endEpisode();
}

void CurfewManager::endEpisode() {
  holdUntil_.reset();
  reminderShown_ = false;
  delayed_ = false;
  lastRequest_.reset();
  failureShown_ = false;
  // A card counting down to a shutdown that is no longer due would only mislead.
  if (s_.windowManager.isOpen(shell::Windows::shutdownReminder)) closeReminder();
}

void CurfewManager::check() {
  const auto& curfew = s_.appState.settings().curfewSettings;
  if (!curfew.isEnabled) {
    endEpisode();
    return;
  }
  const core::TimeOfDay now = localTimeOfDay(s_.clock.wallNow());
  const bool inside = core::EnforceCurfewUseCase::isWithinCurfew(now, curfew.startTime, curfew.endTime);
  if (!inside && secondsUntilStart(now, curfew.startTime) > kReminderLead.count()) {
    endEpisode();  // the evening is over, or still more than a minute away (the clock may have moved back)
    return;
  }
  const core::SteadyTime steady = s_.clock.steadyNow();
  // Within the last minute before the curfew, or inside it: the card comes a full
  // minute before the first request, whenever this is first seen.
  if (curfew.showReminder) {
    if (!holdUntil_) holdUntil_ = steady + kReminderLead;
    if (!reminderShown_ && *holdUntil_ - steady <= kReminderLead) {
      reminderShown_ = true;
      const auto remaining = std::chrono::ceil<std::chrono::seconds>(*holdUntil_ - steady).count();
      showReminder(static_cast<int>(remaining));
    }
  }
  if (!inside) return;
  if (holdUntil_ && steady < *holdUntil_) return;
  if (lastRequest_ && steady - *lastRequest_ < kShutdownRetryInterval) return;
  lastRequest_ = steady;
  requestShutdown(now);
}

void CurfewManager::requestShutdown(core::TimeOfDay now) {
  const auto& curfew = s_.appState.settings().curfewSettings;
  emit shutdownRequested();
  enforceOnce(s_.enforceCurfewUseCase, {now.hour, now.minute, 0}, curfew.startTime, curfew.endTime, this,
              [this](const QString& cause) {
                emit shutdownFailed();
                const QString message = cause.isEmpty() ? tr(kFailureMessage) : cause;
                // The card stops counting to a shutdown that will not come, and says why.
                if (ui::NorvWindow* window = s_.windowManager.getWindow(shell::Windows::shutdownReminder))
                  if (auto* card = window->findChild<ShutdownReminderNotificationView*>()) card->showFailure(message);
                // Once per evening: the next requests keep failing the same way.
                if (failureShown_) return;
                failureShown_ = true;
                s_.alertManager.showAlert(tr(kFailureTitle), message, shell::AlertStyle::warning);
              });
}

void CurfewManager::delay() {
  if (delayed_) return;  // one delay per evening
  closeReminder();
  holdUntil_ = s_.clock.steadyNow() + kDelay;
  reminderShown_ = false;
  delayed_ = true;
}

void CurfewManager::cancel() {
  emit shutdownCancelled();
  closeReminder();
  monitoringTimer_.cancel();
  endEpisode();
}

void CurfewManager::closeReminder() { s_.windowManager.close(shell::Windows::shutdownReminder); }

void CurfewManager::showReminder(int remainingSeconds) {
  // A card still open from earlier counts down to another deadline.
  if (s_.windowManager.isOpen(shell::Windows::shutdownReminder)) closeReminder();
  QScreen* screen = s_.mainScreen();
  if (!screen) return;

  const auto& curfew = s_.appState.settings().curfewSettings;
  const QPointer<CurfewManager> self(this);
  QList<ui::NotificationAction> actions;
  // The delay is offered once: after it the shutdown follows.
  if (curfew.allowPostpone && !delayed_)
    actions.append({tr(kDelayTitle), [self] {
                      if (self) self->delay();
                    }});
  if (curfew.allowCancel)
    actions.append({tr(kCancelTitle), [self] {
                      if (self) self->cancel();
                    }});
  auto* view = new ShutdownReminderNotificationView(
      remainingSeconds, actions,
      [self] {
        if (self) self->closeReminder();
      },
      s_.timers);
  // The window is made to the card's whole size: nothing of it runs past the edge.
  const QSize size = ui::fittingSize(*view);
  const QRect area = screen->availableGeometry();
  const int finalX = area.right() + 1 - size.width() - kSlide;
  const int y = std::max(screen->geometry().top() + kReminderTopOffset - size.height(), area.top());

  auto window = shell::WindowManager::makeWindow(shell::Windows::shutdownReminder, size, QPoint(finalX, y));
  if (ui::platformCompositesWindows()) window->setAttribute(Qt::WA_TranslucentBackground);
  window->setWindowFlag(Qt::Tool, true);
  // The countdown never takes the keyboard from what the user is typing in.
  window->setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(window.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view);
  window->setScreen(screen);
  window->setWindowOpacity(0.0);
  ui::NorvWindow* shown = window.get();
  if (!s_.windowManager.open(std::move(window), shell::WindowManager::kScreenSaverLevel, false)) return;
  shown->move(finalX + kSlide, y);

  // Slides 12 px in from the edge while it fades in.
  auto* slide = new QPropertyAnimation(shown, "pos");
  slide->setDuration(400);
  slide->setStartValue(QPoint(finalX + kSlide, y));
  slide->setEndValue(QPoint(finalX, y));
  auto* fade = new QPropertyAnimation(shown, "windowOpacity");
  fade->setDuration(400);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  auto* group = new QParallelAnimationGroup(shown);
  group->addAnimation(slide);
  group->addAnimation(fade);
  group->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace norv::curfew
