/*
 * Keeps each subscriber's handler in a shared slot listed in the publisher's state, and calls the
 * handlers in order on the publishing thread. Each slot has its own call mutex, held for the whole
 * of one call, so a cancel from another thread waits for that call to end. A slot reaches back to
 * the state only through a weak pointer, so a subscription may outlive its publisher.
 */
#include "vision/FramePublisher.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace norv::vision {

struct FrameSubscription::Slot {
  std::mutex callMutex;  // held for the whole of one call to the handler
  bool active = true;
  FramePublisher::Handler handler;
  std::atomic<std::thread::id> caller{};
  std::weak_ptr<FramePublisher::State> publisher;
};

struct FramePublisher::State {
  mutable std::mutex mutex;
  std::vector<std::shared_ptr<FrameSubscription::Slot>> slots;
};

FrameSubscription& FrameSubscription::operator=(FrameSubscription&& other) noexcept {
  if (this != &other) {
    cancel();
    slot_ = std::move(other.slot_);
  }
  return *this;
}

void FrameSubscription::cancel() {
  if (!slot_) return;
  const auto slot = std::move(slot_);
  // The caller id is set only while publish runs this slot's handler. A second lock of the call
  // mutex on that thread would not return.
  if (slot->caller.load() == std::this_thread::get_id()) {
    // Cancelled from inside its own handler: the call mutex is ours already.
    slot->active = false;
  } else {
    std::lock_guard lock(slot->callMutex);
    slot->active = false;
    slot->handler = nullptr;
  }
  if (const auto state = slot->publisher.lock()) {
    std::lock_guard lock(state->mutex);
    std::erase(state->slots, slot);
  }
}

bool FrameSubscription::isActive() const { return slot_ != nullptr; }

FramePublisher::FramePublisher() : state_(std::make_shared<State>()) {}
FramePublisher::~FramePublisher() = default;

FrameSubscription FramePublisher::subscribe(Handler handler) {
  auto slot = std::make_shared<FrameSubscription::Slot>();
  slot->handler = std::move(handler);
  slot->publisher = state_;
  std::lock_guard lock(state_->mutex);
  state_->slots.push_back(slot);
  return FrameSubscription(std::move(slot));
}

void FramePublisher::publish(const VideoFrame& frame) {
  std::vector<std::shared_ptr<FrameSubscription::Slot>> slots;
  {
    std::lock_guard lock(state_->mutex);
    // A copy, so handlers run without the list's mutex held: they may subscribe or cancel, both of
    // which lock it. A slot cancelled after the copy is skipped by its active flag.
    slots = state_->slots;
  }
  for (const auto& slot : slots) {
    std::lock_guard lock(slot->callMutex);
    if (!slot->active || !slot->handler) continue;
    slot->caller = std::this_thread::get_id();
    // A copy: the handler may cancel its own subscription while it runs.
    const auto handler = slot->handler;
    handler(frame);
    slot->caller = std::thread::id{};
  }
}

std::size_t FramePublisher::subscriberCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->slots.size();
}

}  // namespace norv::vision
