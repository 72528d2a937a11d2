#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "core/utils/Observers.h"

namespace norv::vision {

// A chain's listeners: added and dropped on the GUI thread, told on the camera's worker. Once a
// listener's subscription is reset no call reaches it, and one under way has finished.
template <typename Listener>
class ChainListeners {
 public:
  using Call = std::function<void(Listener&)>;

  [[nodiscard]] core::Subscription add(Listener& listener) {
    std::lock_guard lock(state_->mutex);
    auto inner =
        std::make_shared<core::Subscription>(state_->listeners.add([&listener](const Call& call) { call(listener); }));
    return core::Subscription([weak = std::weak_ptr<State>(state_), inner] {
      const auto state = weak.lock();
      if (!state) return;
      std::lock_guard held(state->mutex);
      inner->reset();
    });
  }

  void tell(const Call& call) {
    std::lock_guard lock(state_->mutex);
    state_->listeners.notify(call);
  }

 private:
  struct State {
    // Recursive: a listener may drop its own subscription while it is told.
    std::recursive_mutex mutex;
    core::ObserverList<Call> listeners;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace norv::vision
