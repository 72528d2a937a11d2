#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace norv::core {

// One observer's registration: the observer is called until the handle is reset
// or destroyed. An observer that keeps it as a member is never called once gone.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  void reset() {
    if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
  }

 private:
  std::function<void()> cancel_;
};

// Callbacks told of one kind of event, in the order they were added. A callback may
// add or drop observers (its own included) while it runs: one dropped is not called
// any more, one added is called from the next `notify` on. One thread only.
template <typename... Args>
class ObserverList {
 public:
  [[nodiscard]] Subscription add(std::function<void(Args...)> callback) {
    auto entry = std::make_shared<Entry>(Entry{std::move(callback), true});
    entries_.push_back(entry);
    return Subscription([weak = std::weak_ptr<Entry>(entry)] {
      if (auto live = weak.lock()) live->active = false;
    });
  }

  void notify(const Args&... args) {
    prune();
    const auto snapshot = entries_;  // keeps every callback alive while it runs
    for (const auto& entry : snapshot)
      if (entry->active) entry->callback(args...);
  }

  std::size_t size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->active; }));
  }

 private:
  struct Entry {
    std::function<void(Args...)> callback;
    bool active;
  };
  void prune() {
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& entry) { return !entry->active; });
  }
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace norv::core
