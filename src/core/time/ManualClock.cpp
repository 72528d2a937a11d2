/*
 * A hand-driven clock and timer factory for tests. Each timer is an Entry shared between the
 * clock's queue and the ManualControl inside the returned Timer; the control holds only weak
 * pointers, so a Timer that outlives the clock, or an entry already dropped from the queue, makes
 * cancel and isActive harmless. Cancelling only marks the entry, and it stays queued until advance
 * reaches it. advance takes the earliest entry, moves both clocks to its due time, requeues a
 * repeating timer and then runs its action.
 */
#include "core/time/ManualClock.h"

#include <vector>

namespace norv::core {

struct ManualClock::Entry {
  // Because repeating clamps its interval to at least 1 ms, zero here always means single shot.
  std::chrono::milliseconds interval{0};  // zero for a single shot
  std::function<void()> action;
  bool cancelled = false;
};

struct ManualClock::State {
  WallTime wall;
  SteadyTime steady{};
  // Gives each queued entry a unique tie-breaker. A rescheduled repeating timer takes a new
  // number, so among timers due at the same instant it runs after those queued earlier.
  std::uint64_t sequence = 0;
  // Due time, then creation order.
  std::map<std::pair<SteadyTime, std::uint64_t>, std::shared_ptr<Entry>> queue;
};

namespace {

class ManualControl final : public ITimerControl {
 public:
  ManualControl(std::weak_ptr<ManualClock::State> state, std::weak_ptr<ManualClock::Entry> entry)
      : state_(std::move(state)), entry_(std::move(entry)) {}
  void cancel() override {
    if (auto entry = entry_.lock()) {
      entry->cancelled = true;
      // Drops whatever the action captured right away, although the entry stays queued until
      // advance skips it.
      entry->action = nullptr;
    }
  }
  bool isActive() const override {
    auto state = state_.lock();
    auto entry = entry_.lock();
    // A fired single shot has been erased from the queue, so it reads inactive. A repeating timer
    // is requeued before its action runs, so it reads active even while that action runs.
    if (!state || !entry || entry->cancelled) return false;
    for (const auto& [key, queued] : state->queue)
      if (queued == entry) return true;
    return false;
  }

 private:
  std::weak_ptr<ManualClock::State> state_;
  std::weak_ptr<ManualClock::Entry> entry_;
};

}  // namespace

ManualClock::ManualClock(WallTime wallStart) : state_(std::make_shared<State>()) { state_->wall = wallStart; }

ManualClock::~ManualClock() = default;

WallTime ManualClock::wallNow() const { return state_->wall; }
SteadyTime ManualClock::steadyNow() const { return state_->steady; }

Timer ManualClock::schedule(std::chrono::milliseconds delay, std::chrono::milliseconds interval,
                            std::function<void()> action) {
  auto entry = std::make_shared<Entry>();
  entry->interval = interval;
  entry->action = std::move(action);
  // A negative delay is clamped to zero, so nothing is ever due before the current steady time.
  const auto due = state_->steady + std::max(delay, std::chrono::milliseconds(0));
  state_->queue.emplace(std::make_pair(due, state_->sequence++), entry);
  return Timer(std::make_unique<ManualControl>(state_, entry));
}

Timer ManualClock::singleShot(std::chrono::milliseconds delay, std::function<void()> action) {
  return schedule(delay, std::chrono::milliseconds(0), std::move(action));
}

Timer ManualClock::repeating(std::chrono::milliseconds interval, std::function<void()> action) {
  // A repeating timer of zero would never let time move on.
  interval = std::max(interval, std::chrono::milliseconds(1));
  return schedule(interval, interval, std::move(action));
}

void ManualClock::advance(std::chrono::milliseconds by) {
  // Example: a repeating 1000 ms timer created at steady 0, then advance(1500ms). It fires at
  // 1000, is requeued for 2000, which is past 1500, so the loop stops and steady ends at 1500.
  const SteadyTime target = state_->steady + std::max(by, std::chrono::milliseconds(0));
  while (!state_->queue.empty()) {
    auto first = state_->queue.begin();
    if (first->first.first > target) break;
    const SteadyTime due = first->first.first;
    std::shared_ptr<Entry> entry = first->second;
    state_->queue.erase(first);
    if (entry->cancelled) continue;
    // Wall time moves by the same step as steady time, so an offset set by setWallTime is kept.
    state_->wall += std::chrono::duration_cast<WallTime::duration>(due - state_->steady);
    state_->steady = due;
    if (entry->interval.count() > 0)
      state_->queue.emplace(std::make_pair(due + entry->interval, state_->sequence++), entry);
    // The action may cancel its own timer or destroy the clock's user: hold a copy.
    auto action = entry->action;
    if (action) action();
  }
  // Time reaches the target even when no timer was due.
  state_->wall += std::chrono::duration_cast<WallTime::duration>(target - state_->steady);
  state_->steady = target;
}

void ManualClock::setWallTime(WallTime time) { state_->wall = time; }

std::size_t ManualClock::pendingTimers() const {
  std::size_t count = 0;
  // Cancelled entries still waiting in the queue are not counted.
  for (const auto& [key, entry] : state_->queue)
    if (!entry->cancelled) ++count;
  return count;
}

}  // namespace norv::core
