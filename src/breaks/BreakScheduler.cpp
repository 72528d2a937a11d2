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

void BreakScheduler::start() { restartCount(); }

void BreakScheduler::stop() {
  ticker_.stop();
  // A card counting towards a break that no longer comes (breaks paused or off, a session) goes.
  s_.windowManager.close(shell::Windows::breakReminder);
  idlePoll_.cancel();
  forgetAbsence();
}

void BreakScheduler::delay(std::chrono::seconds by) {
  ticker_.delay(by);
  // A break put off waits for nobody: it falls due again later and is asked about then.
  if (!ticker_.isRunning() || !(checkingDue_ || breakWaits_)) return;
  checkingDue_ = breakWaits_ = false;
  ++generation_;
  pollEvery(kIdlePoll);
}

void BreakScheduler::restartCount() {
  ticker_.restart();
  forgetAbsence();
  if (s_.idleTime) pollEvery(kIdlePoll);
}

void BreakScheduler::forgetAbsence() {
  // A read still on its way answers for the count before.
  ++generation_;
  fromReturn_ = checkingDue_ = breakWaits_ = awayForABreak_ = false;
  lastIdle_.reset();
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
  if (remaining > 0 || checkingDue_ || breakWaits_) return;
  if (!s_.idleTime) return startBreak(breaks);
  // Due: shown only to someone who is there.
  checkingDue_ = true;
  readIdle();
}

void BreakScheduler::startBreak(const core::BreakSettings& settings) {
  s_.windowManager.close(shell::Windows::breakReminder);
  [[maybe_unused]] auto t = runBreak(settings);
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
  // The next break counts from the end of this one, unless the count was stopped meanwhile
  // (breaks paused or switched off during the break): only a start counts again then.
  if (ticker_.isRunning() && s_.state.settings().breakSettings.isEnabled && !s_.state.isDeepWorkSessionActive())
    restartCount();
}

bool BreakScheduler::watchesIdle() const {
  return s_.idleTime && ticker_.isRunning() && !held_ && !breakRunning_ && s_.state.settings().breakSettings.isEnabled;
}

void BreakScheduler::pollEvery(std::chrono::seconds interval) {
  idlePoll_ = s_.timers.repeating(interval, [this] {
    if (watchesIdle()) readIdle();
  });
}

void BreakScheduler::readIdle() {
  if (readPending_) return;
  readPending_ = true;
  QPointer<BreakScheduler> self(this);
  s_.idleTime->read([self, generation = generation_](std::optional<std::chrono::milliseconds> idle) {
    if (!self) return;
    self->readPending_ = false;
    if (generation != self->generation_ || !self->watchesIdle()) return;
    if (idle) return self->followIdle(*idle);
    // Nobody can tell whether anyone is there: a due break comes by the clock.
    if (std::exchange(self->checkingDue_, false) || std::exchange(self->breakWaits_, false)) {
      self->pollEvery(kIdlePoll);
      self->startBreak(self->s_.state.settings().breakSettings);
    }
  });
}

void BreakScheduler::followIdle(std::chrono::milliseconds idle) {
  const auto& breaks = s_.state.settings().breakSettings;
  // Idle time only grows between inputs: less than before means someone was there since.
  const bool inputSince = lastIdle_ && idle < *lastIdle_;
  lastIdle_ = idle;
  if (awayForABreak_ && inputSince) {
    // Back from an absence as long as a break: that was the break, and the next counts from the return.
    s_.windowManager.close(shell::Windows::breakReminder);
    restartCount();
    ticker_.delay(-idle);
    lastIdle_ = idle;
    fromReturn_ = true;
    emit awayCounted();
  }
  if (idle >= std::chrono::seconds(breaks.breakDurationInSeconds)) awayForABreak_ = true;
  if (breakWaits_) {
    if (!inputSince) return;
    breakWaits_ = false;
    pollEvery(kIdlePoll);
    return startBreak(breaks);
  }
  if (std::exchange(checkingDue_, false)) {
    if (idle < kAwayAfter) return startBreak(breaks);
    breakWaits_ = true;
    pollEvery(kReturnPoll);
  }
}

}  // namespace norv::breaks
