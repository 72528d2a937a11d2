#include "breaks/BreakScheduler.h"

#include <QPointer>

#include <QCoro/QCoroSignal>

#include "breaks/IBreakManager.h"
#include "core/state/AppState.h"
#include "shell/AppLog.h"
#include "shell/WindowManager.h"
#include "shell/Windows.h"

namespace norv::breaks {

BreakScheduler::BreakScheduler(Services services, QObject* parent)
    : IBreakScheduler(parent), s_(services), ticker_(services.clock, services.timers) {
  connect(&ticker_, &shell::GlobalTimer::ticked, this, [this](qint64 elapsed) { tick(elapsed); });
}

void BreakScheduler::stop() {
  ticker_.stop();
  // A card counting towards a break that no longer comes (breaks paused or off, a session) goes.
  s_.windowManager.close(shell::Windows::breakReminder);
}

void BreakScheduler::tick(qint64 elapsedSeconds) {
  const auto& breaks = s_.state.settings().breakSettings;
  const qint64 remaining = breaks.intervalBetweenBreaksInSeconds - elapsedSeconds;
  emit secondsLeftChanged(remaining);
  if (held_ || !breaks.isEnabled || breakRunning_) return;
  if (remaining == kReminderLeadSeconds) {
    emit reminderDue();
    return;
  }
  if (remaining > 0) return;
  s_.windowManager.close(shell::Windows::breakReminder);
  [[maybe_unused]] auto t = runBreak(breaks);
}

QCoro::Task<> BreakScheduler::runBreak(core::BreakSettings settings) {
  QPointer<BreakScheduler> self(this);
  breakRunning_ = true;
  try {
    co_await s_.breakManager.startBreak(std::move(settings));
    if (self && s_.breakManager.isInBreak()) co_await qCoro(&s_.breakManager, &IBreakManager::breakDidEnd);
  } catch (const std::exception& error) {
    qCInfo(lcNorvApp, "The break did not start: %s", error.what());
  }
  if (!self) co_return;
  breakRunning_ = false;
  // The next break counts from the end of this one.
  if (s_.state.settings().breakSettings.isEnabled && !s_.state.isDeepWorkSessionActive()) ticker_.restart();
}

}  // namespace norv::breaks
