#pragma once

#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <vector>

namespace norv::ui {

// The stack behind NavigationController, bottom (root) first. Misuse (a push
// before a root, popping the root or an empty stack) is a programming error
// and stops the process, naming the source file and line.
template <class T>
class NavigationStack {
 public:
  static constexpr int kHeaderHeight = 50;

  bool empty() const { return items_.empty(); }
  std::size_t size() const { return items_.size(); }
  const std::vector<T>& items() const { return items_; }
  const T& top() const {
    if (items_.empty()) qFatal("Fatal error: %s:%d: empty navigation stack", __FILE__, __LINE__);
    return items_.back();
  }

  // The header and its back button show once more than the root is stacked.
  bool headerVisible() const { return items_.size() >= 2; }
  int headerHeight() const { return headerVisible() ? kHeaderHeight : 0; }

  // Replaces the bottom (controllers above it stay); returns the one replaced.
  std::optional<T> setRoot(T item) {
    if (items_.empty()) {
      items_.push_back(std::move(item));
      return std::nullopt;
    }
    T old = std::move(items_.front());
    items_.front() = std::move(item);
    return old;
  }

  void push(T item) {
    if (items_.empty()) qFatal("Fatal error: %s:%d: push before a root was set", __FILE__, __LINE__);
    items_.push_back(std::move(item));
  }

  // Removes and returns the top; the new top is top().
  T pop() {
    if (items_.size() < 2) qFatal("Fatal error: %s:%d: pop with %zu on the stack", __FILE__, __LINE__, items_.size());
    T old = std::move(items_.back());
    items_.pop_back();
    return old;
  }

 private:
  std::vector<T> items_;
};

}  // namespace norv::ui
