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
    : IBreakScheduler(parent), s_(services), ticker_(services.clock, services.timers), busy_(services.busy) {
  connect(&ticker_, &shell::GlobalTimer::ticked, this, [this](qint64 elapsed) { tick(elapsed); });
  if (s_.systemState) {
    sleepWatch_ = std::make_unique<shell::SleepWatch>(*s_.systemState, s_.clock, s_.timers);
    connect(sleepWatch_.get(), &shell::SleepWatch::slept, this, &BreakScheduler::countSleep);
  }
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
  // The user put the break off: it is asked about afresh when it falls due again.
  if (ticker_.isRunning()) {
    busyPoll_.cancel();
    waitingSince_.reset();
    owesCard_ = announced_ = capped_ = false;
  }
  // A break put off waits for nobody: it falls due again later and is asked about then.
  if (!ticker_.isRunning() || !(checkingDue_ || breakWaits_)) return;
  checkingDue_ = breakWaits_ = false;
  ++generation_;
  pollEvery(kIdlePoll);
}

void BreakScheduler::takeBreak(std::optional<std::chrono::seconds> length) {
  if (breakRunning_ || s_.breakManager.isInBreak()) return;
  core::BreakSettings settings = s_.state.settings().breakSettings;
  if (!settings.isEnabled) {
    // The pane's kind and length are dimmed, not chosen: only the length the user picked, as a countdown.
    if (!length || length->count() <= 0) {
      qCInfo(lcNorvApp, "No break starts: breaks are off and no length was chosen");
      return;
    }
    settings.mode = core::BreakMode::normal;
    settings.breakDurationInSeconds = length->count();
  }
  startBreak(settings);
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
  lastAway_ = watchedUntil_ = std::chrono::milliseconds(0);
  busyPoll_.cancel();
  waitingSince_.reset();
  owesCard_ = announced_ = capped_ = false;
}

void BreakScheduler::tick(qint64 elapsedSeconds) {
  const auto& breaks = s_.state.settings().breakSettings;
  const qint64 remaining = breaks.intervalBetweenBreaksInSeconds - elapsedSeconds;
  emit secondsLeftChanged(remaining);
  if (held_ || !breaks.isEnabled || breakRunning_) return;
  // Woken, but logind has yet to say for how long: the sleep may be this break.
  if (sleepWatch_ && sleepWatch_->isAsleep()) return;
  if (remaining == kReminderLeadSeconds) return reminderReached();
  if (remaining > 0 || checkingDue_ || breakWaits_ || busyPending_ || breakWaitsForUser()) return;
  if (!s_.idleTime) return breakFallsDue();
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

bool BreakScheduler::counts() const {
  return ticker_.isRunning() && !held_ && !breakRunning_ && s_.state.settings().breakSettings.isEnabled;
}

bool BreakScheduler::watchesIdle() const { return s_.idleTime && counts(); }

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
    if (idle) return self->readInhibit(*idle);
    // Nobody can tell whether anyone is there: a due break comes by the clock.
    if (std::exchange(self->checkingDue_, false) || std::exchange(self->breakWaits_, false)) {
      self->pollEvery(kIdlePoll);
      self->breakFallsDue();
    }
  });
}

void BreakScheduler::readInhibit(std::chrono::milliseconds idle) {
  // Asked only once the person may be away: a film held without input is no absence.
  if (!s_.busy.idleInhibit || idle < kIdlePoll) return followIdle(idle, false);
  readPending_ = true;
  QPointer<BreakScheduler> self(this);
  s_.busy.idleInhibit->read([self, idle, generation = generation_](std::optional<bool> inhibited) {
    if (!self) return;
    self->readPending_ = false;
    if (generation != self->generation_ || !self->watchesIdle()) return;
    self->followIdle(idle, inhibited.value_or(false));
  });
}

void BreakScheduler::followIdle(std::chrono::milliseconds rawIdle, bool inhibited) {
  const auto& breaks = s_.state.settings().breakSettings;
  // Idle time only grows between inputs: less than before means someone was there since.
  const bool inputSince = lastIdle_ && rawIdle < *lastIdle_;
  if (inputSince) watchedUntil_ = std::chrono::milliseconds(0);
  // While a program keeps the session awake (a film, slides) the time without input is watching,
  // not time away: the absence counts from the last read that found none.
  if (inhibited) watchedUntil_ = rawIdle;
  const auto idle = rawIdle - std::min(watchedUntil_, rawIdle);
  const auto before = lastAway_;
  lastIdle_ = rawIdle;
  lastAway_ = idle;
  if (awayForABreak_ && inputSince) {
    // Back from an absence as long as a break: that was the break, and the next counts from the return.
    qCInfo(lcNorvApp, "Back after at least %lld s away: that was a break",
           static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(before).count()));
    s_.windowManager.close(shell::Windows::breakReminder);
    restartCount();
    ticker_.delay(-idle);
    lastIdle_ = rawIdle;
    fromReturn_ = true;
    emit awayCounted();
  }
  if (idle >= std::chrono::seconds(breaks.breakDurationInSeconds)) awayForABreak_ = true;
  if (breakWaits_) {
    if (!inputSince) return;
    breakWaits_ = false;
    pollEvery(kIdlePoll);
    return breakFallsDue();
  }
  if (std::exchange(checkingDue_, false)) {
    if (idle < kAwayAfter) return breakFallsDue();
    breakWaits_ = true;
    pollEvery(kReturnPoll);
  }
}

void BreakScheduler::reminderReached() {
  if (busyPending_ || !busy_.watches(s_.state.settings().breakSettings)) {
    emit reminderDue();
    return;
  }
  busyPending_ = true;
  QPointer<BreakScheduler> self(this);
  busy_.ask(s_.state.settings().breakSettings, [self, generation = generation_](std::optional<BusyCauses::Cause> busy) {
    if (!self) return;
    self->busyPending_ = false;
    if (generation != self->generation_ || !self->counts()) return;
    // The card would interrupt too: it comes once the user is free, before the break.
    if (busy)
      self->owesCard_ = true;
    else
      emit self->reminderDue();
  });
}

void BreakScheduler::breakFallsDue() {
  const auto& breaks = s_.state.settings().breakSettings;
  if (capped_) return startBreak(breaks);
  // Causes switched off meanwhile: a break that waited, or whose card was left out, is still announced.
  if (!busy_.watches(breaks)) {
    if (std::exchange(owesCard_, false) || breakWaitsForUser()) return announce();
    return startBreak(breaks);
  }
  busyPending_ = true;
  QPointer<BreakScheduler> self(this);
  busy_.ask(breaks, [self, generation = generation_](std::optional<BusyCauses::Cause> busy) {
    if (!self) return;
    self->busyPending_ = false;
    if (generation != self->generation_ || !self->counts()) return;
    auto& s = *self;
    if (!busy) {
      s.busyPoll_.cancel();
      // A break that waited, or whose card was left out, is announced first.
      if (std::exchange(s.owesCard_, false) || s.breakWaitsForUser()) return s.announce();
      return s.startBreak(s.s_.state.settings().breakSettings);
    }
    const auto now = s.s_.clock.steadyNow();
    if (!s.waitingSince_) {
      s.waitingSince_ = now;
      qCInfo(lcNorvApp, "A break waits: %s", BusyCauses::name(*busy));
      emit s.breakWaits(*busy == BusyCauses::Cause::doNotDisturb ? QStringLiteral("doNotDisturb")
                        : *busy == BusyCauses::Cause::fullScreen ? QStringLiteral("fullScreen")
                                                                 : QStringLiteral("call"));
    }
    if (now - *s.waitingSince_ >= kLongestWait) {
      qCInfo(lcNorvApp, "A break waited its longest: it comes now");
      s.capped_ = true;
      return s.announce();
    }
    s.announced_ = false;
    // A card still up counts towards a break that does not come yet.
    s.s_.windowManager.close(shell::Windows::breakReminder);
    if (!s.busyPoll_.isActive())
      s.busyPoll_ = s.s_.timers.repeating(kBusyPoll, [self] {
        if (self && self->counts() && !self->busyPending_ && self->breakWaitsForUser()) self->breakFallsDue();
      });
  });
}

void BreakScheduler::countSleep(std::chrono::seconds slept) {
  if (!counts() || slept < std::chrono::seconds(s_.state.settings().breakSettings.breakDurationInSeconds)) return;
  qCInfo(lcNorvApp, "Asleep for %lld s: that was a break", static_cast<long long>(slept.count()));
  s_.windowManager.close(shell::Windows::breakReminder);
  restartCount();
  fromReturn_ = true;
  emit awayCounted();
}

void BreakScheduler::announce() {
  busyPoll_.cancel();
  owesCard_ = false;
  announced_ = true;
  // The count now stands kAnnounceLead before the break, and the card counts it down.
  const qint64 remaining =
      s_.state.settings().breakSettings.intervalBetweenBreaksInSeconds - ticker_.elapsed().value_or(0);
  ticker_.delay(std::chrono::seconds(kAnnounceLead.count() - remaining));
  emit reminderDue();
  emit secondsLeftChanged(kAnnounceLead.count());
}

}  // namespace norv::breaks
