#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace norv::core {

// A set of delegates held weakly: adding one never keeps it alive, and a
// released delegate drops out by itself. Not synchronised: use from one thread.
template <typename D>
class MulticastDelegate {
 public:
  void add(const std::shared_ptr<D>& delegate) {
    if (!delegate) return;
    prune();
    for (const auto& entry : delegates_)
      if (entry.lock() == delegate) return;
    delegates_.push_back(delegate);
  }

  // Removes every entry that is this same object.
  void remove(const D* delegate) {
    std::erase_if(delegates_, [delegate](const std::weak_ptr<D>& entry) {
      const auto live = entry.lock();
      return !live || live.get() == delegate;
    });
  }
  void remove(const std::shared_ptr<D>& delegate) { remove(delegate.get()); }

  // Calls `action` with each live delegate, last added first. Delegates added
  // or removed by `action` take effect on the next call.
  template <typename Action>
  void invoke(Action&& action) {
    std::vector<std::shared_ptr<D>> live;
    live.reserve(delegates_.size());
    for (const auto& entry : delegates_)
      if (auto delegate = entry.lock()) live.push_back(std::move(delegate));
    for (auto it = live.rbegin(); it != live.rend(); ++it) action(**it);
  }

  size_t liveCount() const {
    return static_cast<size_t>(
        std::count_if(delegates_.begin(), delegates_.end(), [](const auto& entry) { return !entry.expired(); }));
  }

 private:
  void prune() {
    std::erase_if(delegates_, [](const std::weak_ptr<D>& entry) { return entry.expired(); });
  }

  std::vector<std::weak_ptr<D>> delegates_;
};

}  // namespace norv::core
