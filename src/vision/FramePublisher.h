#pragma once

#include <functional>
#include <memory>

#include "vision/VideoFrame.h"

namespace norv::vision {

// What `FramePublisher::subscribe` hands back. Cancelling (or destroying) it waits
// for a call to this subscriber that is under way on another thread, so once it
// returns the handler is never called again and whatever it uses may be freed.
class FrameSubscription {
 public:
  struct Slot;
  FrameSubscription() = default;
  explicit FrameSubscription(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}
  FrameSubscription(FrameSubscription&&) noexcept = default;
  FrameSubscription& operator=(FrameSubscription&& other) noexcept;
  FrameSubscription(const FrameSubscription&) = delete;
  FrameSubscription& operator=(const FrameSubscription&) = delete;
  ~FrameSubscription() { cancel(); }

  void cancel();
  bool isActive() const;

 private:
  std::shared_ptr<Slot> slot_;
};

// Hands every published frame to its subscribers, synchronously on the publishing
// thread, in the order they subscribed. Subscriptions outlive camera stops and starts.
class FramePublisher {
 public:
  using Handler = std::function<void(const VideoFrame&)>;
  FramePublisher();
  ~FramePublisher();
  FramePublisher(const FramePublisher&) = delete;
  FramePublisher& operator=(const FramePublisher&) = delete;

  [[nodiscard]] FrameSubscription subscribe(Handler handler);
  void publish(const VideoFrame& frame);
  std::size_t subscriberCount() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace norv::vision
