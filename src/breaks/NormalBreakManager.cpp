/*
 * Runs a normal break's countdown. start shows the countdown panel with a remaining-time view. A
 * BreakTimer then reports elapsed seconds to one connection, which hides the panel and runs the
 * completion once the break's length is reached. duration_ and elapsed_ mirror that progress for
 * secondsLeft, and skip moves the timer forward after sleep.
 */
#include "breaks/NormalBreakManager.h"

#include <algorithm>
#include <climits>

#include "shell/countdown/RemainingTimeCountdownPanelView.h"

namespace norv::breaks {

NormalBreakManager::NormalBreakManager(core::ITimerFactory& timers, QObject* parent)
    : QObject(parent), timers_(timers), breakTimer_(timers) {}

void NormalBreakManager::start(const core::BreakSettings& settings, ui::CountdownPanel& pill,
                               std::function<void()> completion) {
  pill_ = &pill;
  // The view takes an int, so the duration is clamped to 0..INT32_MAX; duration_ and the end check
  // keep the raw value.
  const int duration = int(std::clamp<std::int64_t>(settings.breakDurationInSeconds, 0, INT32_MAX));
  auto* timers = &timers_;
  // Passed as a factory that builds a fresh view on each call, rather than as one widget.
  const auto countdown = [timers, duration]() -> QWidget* {
    return new shell::RemainingTimeCountdownPanelView(shell::kBreakEndsIn, duration, duration, *timers);
  };
  pill.setCompactContent(countdown);
  pill.setExpandedContent(countdown);
  // Nothing more to say on hover: the panel steps aside instead.
  pill.setCanExpand(false);
  pill.show();

  // Drops the previous break's handler, so a restart never fires an old completion.
  disconnect(connection_);
  const std::int64_t breakDuration = settings.breakDurationInSeconds;
  duration_ = breakDuration;
  elapsed_ = 0;
  connection_ = connect(&breakTimer_, &shell::BreakTimer::elapsed, this,
                        [this, breakDuration, completion = std::move(completion)](int elapsed) {
                          elapsed_ = elapsed;
                          if (elapsed < breakDuration) return;
                          breakTimer_.stop();
                          if (pill_) pill_->hide();
                          const auto done = completion;  // the connection owns the lambda
                          disconnect(connection_);
                          if (done) done();
                        });
  breakTimer_.start();
}

void NormalBreakManager::skip(std::int64_t seconds) {
  // The upper bound keeps the elapsed count below INT32_MAX: with elapsed_ at 100, at most
  // INT32_MAX - 101 seconds are skipped.
  breakTimer_.skip(int(std::clamp<std::int64_t>(seconds, 0, INT32_MAX - elapsed_ - 1)));
}

std::optional<qint64> NormalBreakManager::secondsLeft() const {
  if (!isCounting()) return std::nullopt;
  // Never negative: a stored duration of zero or less reads as 0 while counting.
  return std::max<std::int64_t>(duration_ - elapsed_, 0);
}

}  // namespace norv::breaks
