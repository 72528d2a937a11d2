/*
 * Runs frame jobs on several lane threads at once, then runs their finishing steps one at a time
 * in the order they were handed in. Each lane thread prepares itself and then waits for jobs. run
 * gives each job a turn number. A lane whose job is done waits until every earlier turn has
 * finished before it runs its finish step. One mutex and one condition variable cover all lane
 * states and both counters.
 */
#include "vision/FrameLanes.h"

#include <pthread.h>

#include <algorithm>

namespace norv::vision {

FrameLanes::FrameLanes(std::string label, std::size_t count, Prepare prepare)
    : label_(std::move(label)), prepare_(std::move(prepare)), lanes_(std::max<std::size_t>(count, 1)) {
  for (std::size_t i = 0; i < lanes_.size(); ++i) {
    lanes_[i].thread = std::thread([this, i] { serve(i); });
    // Thread names are cut to 15 characters by the kernel.
    const std::string name = label_.substr(0, 12) + "-" + std::to_string(i);
    pthread_setname_np(lanes_[i].thread.native_handle(), name.substr(0, 15).c_str());
  }
}

FrameLanes::~FrameLanes() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (auto& lane : lanes_) lane.thread.join();
}

bool FrameLanes::canTake() const {
  return std::any_of(lanes_.begin(), lanes_.end(), [](const Lane& l) { return l.state == State::free; });
}

bool FrameLanes::run(Job job) {
  std::unique_lock lock(mutex_);
  const auto allClosed = [this] {
    return std::all_of(lanes_.begin(), lanes_.end(), [](const Lane& l) { return l.state == State::closed; });
  };
  // Waiting also ends once every lane is closed, so a caller is not held forever after all
  // preparations failed.
  changed_.wait(lock, [&] { return stopping_ || canTake() || allClosed(); });
  if (stopping_ || !canTake()) return false;
  // The first free lane: with few frames the first lanes do all the work.
  auto& lane = *std::find_if(lanes_.begin(), lanes_.end(), [](const Lane& l) { return l.state == State::free; });
  lane.state = State::busy;
  lane.job = std::move(job);
  // Turns count from 0 in hand-in order: if jobs 0, 1 and 2 are out and job 2's lane ends first,
  // it waits until finished_ reaches 2.
  lane.turn = handedIn_++;
  lock.unlock();
  changed_.notify_all();
  return true;
}

void FrameLanes::drain() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return finished_ == handedIn_; });
}

void FrameLanes::serve(std::size_t index) {
  bool prepared = false;
  try {
    prepared = prepare_(index);
  } catch (...) {
    prepared = false;
  }
  std::unique_lock lock(mutex_);
  Lane& lane = lanes_[index];
  lane.state = prepared ? State::free : State::closed;
  changed_.notify_all();
  if (!prepared) return;
  for (;;) {
    // A job handed in before the stop still runs: the later ones wait for its turn.
    changed_.wait(lock, [&] { return lane.job.has_value() || stopping_; });
    if (!lane.job) return;
    Job job = std::move(*lane.job);
    lane.job.reset();
    const std::uint64_t turn = lane.turn;
    lock.unlock();
    Finish finish;
    try {
      finish = job(index);
    } catch (...) {
      // A job that throws still takes its turn, with no finish step, so later turns are not held
      // up.
      finish = nullptr;
    }
    job = nullptr;
    lock.lock();
    changed_.wait(lock, [&] { return finished_ == turn; });
    lock.unlock();
    try {
      if (finish) finish();
    } catch (...) {
    }
    finish = nullptr;  // what it holds goes before the next turn
    lock.lock();
    ++finished_;
    // The lane turns free only after its finish step has run, so run never hands it a second job
    // while it waits for its turn.
    lane.state = State::free;
    changed_.notify_all();
  }
}

}  // namespace norv::vision
