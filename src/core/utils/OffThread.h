#pragma once

#include <QtConcurrent/QtConcurrentRun>

#include <mutex>
#include <optional>
#include <utility>

namespace norv::core {

namespace detail {

inline std::mutex& handOverMutex() {
  static std::mutex mutex;
  return mutex;
}

// Work with its captures, every copy, move and end of it under one lock. Qt's pool hands a task
// to a thread it keeps through locks of its own, which a race checker cannot see; this one it
// sees, on both threads, before the captures are touched.
template <class F>
class HandedOver {
 public:
  explicit HandedOver(F work) : HandedOver(std::unique_lock(handOverMutex()), std::move(work)) {}
  HandedOver(const HandedOver& other) : HandedOver(std::unique_lock(handOverMutex()), other) {}
  HandedOver(HandedOver&& other) noexcept : HandedOver(std::unique_lock(handOverMutex()), std::move(other)) {}
  HandedOver& operator=(const HandedOver&) = delete;
  HandedOver& operator=(HandedOver&&) = delete;
  ~HandedOver() {
    std::lock_guard lock(handOverMutex());
    work_.reset();
  }

  decltype(auto) operator()() { return (*work_)(); }

 private:
  HandedOver(std::unique_lock<std::mutex>, F&& work) : work_(std::move(work)) {}
  HandedOver(std::unique_lock<std::mutex>, const HandedOver& other) : work_(other.work_) {}
  HandedOver(std::unique_lock<std::mutex>, HandedOver&& other) : work_(std::move(other.work_)) {}

  std::optional<F> work_;
};

}  // namespace detail

// Runs `work` on Qt's thread pool, as QtConcurrent::run does.
template <class F>
auto runOffThread(F work) {
  return QtConcurrent::run(detail::HandedOver<F>(std::move(work)));
}

}  // namespace norv::core
