/*
 * An in-memory ISharedDefaults that keeps values in a map behind one mutex. It records the key of
 * each write and removal and counts every read. set, setAll and removeObject are the daemon's side
 * and are recorded, while put lets the test seed values unrecorded. While writesFail is true,
 * those calls change nothing and record nothing.
 */
#pragma once

#include "core/storage/SharedDefaults.h"

#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace norv::test {

// Shared defaults in memory; records every write.
class FakeSharedDefaults final : public norv::core::ISharedDefaults {
 public:
  using Value = norv::core::DefaultsValue;

  void set(std::string_view key, std::optional<Value> value) override {
    std::lock_guard lock(mutex_);
    // While failing, neither the value nor the write record changes.
    if (writesFail) return;  // logged and dropped, as the real one does
    writes_.push_back(std::string(key));
    // An empty optional erases the key but still counts as a write of it.
    if (value)
      values_[std::string(key)] = *value;
    else
      values_.erase(std::string(key));
  }
  void setAll(const norv::core::DefaultsChanges& changes) override {
    // Each key goes through set on its own, taking the lock once per key, so a batch of three keys
    // records three writes.
    for (const auto& [key, value] : changes) set(key, value);
  }
  std::optional<std::string> string(std::string_view key) const override {
    std::lock_guard lock(mutex_);
    ++reads_;
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return std::nullopt;
    // A key holding another type reads as absent.
    if (auto s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
  }
  bool boolean(std::string_view key) const override {
    std::lock_guard lock(mutex_);
    ++reads_;
    auto it = values_.find(std::string(key));
    // A missing key or a non-bool value reads as false.
    return it != values_.end() && std::holds_alternative<bool>(it->second) && std::get<bool>(it->second);
  }
  std::optional<std::vector<std::string>> stringArray(std::string_view key) const override {
    std::lock_guard lock(mutex_);
    ++reads_;
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return std::nullopt;
    if (auto v = std::get_if<std::vector<std::string>>(&it->second)) return *v;
    return std::nullopt;
  }
  std::optional<Value> value(std::string_view key) const override {
    std::lock_guard lock(mutex_);
    ++reads_;
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  // One reading for all of them, as the file is read once.
  std::vector<std::optional<Value>> values(std::span<const std::string_view> keys) const override {
    std::lock_guard lock(mutex_);
    // One read for the whole batch: asking for three keys here adds 1 to reads(), while three
    // value() calls add 3.
    ++reads_;
    std::vector<std::optional<Value>> found;
    for (const auto key : keys) {
      const auto it = values_.find(std::string(key));
      // The result keeps the order of keys, with an empty optional for each key not found.
      found.push_back(it == values_.end() ? std::nullopt : std::optional<Value>(it->second));
    }
    return found;
  }
  void removeObject(std::string_view key) override {
    std::lock_guard lock(mutex_);
    if (writesFail) return;
    removals_.push_back(std::string(key));
    values_.erase(std::string(key));
  }
  // Empties the values without recording writes or removals, and whether writesFail is set makes
  // no difference.
  void clear() override {
    std::lock_guard lock(mutex_);
    values_.clear();
  }
  // There is no file behind this fake, so there is never anything to remove or set aside.
  std::size_t removeStaleTemporaryFiles() override { return 0; }
  std::optional<std::filesystem::path> keepUnreadableFileAside() override { return std::nullopt; }

  // A full disk, or a file the daemon may not replace.
  bool writesFail = false;

  // Test side: set without recording a write.
  void put(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    values_[key] = value;
  }
  // How many times the file would have been read.
  int reads() const {
    std::lock_guard lock(mutex_);
    return reads_;
  }
  std::vector<std::string> writes() const {
    std::lock_guard lock(mutex_);
    return writes_;
  }
  std::vector<std::string> removals() const {
    std::lock_guard lock(mutex_);
    return removals_;
  }
  void clearRecords() {
    std::lock_guard lock(mutex_);
    writes_.clear();
    removals_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Value> values_;
  std::vector<std::string> writes_;
  std::vector<std::string> removals_;
  // Mutable so the const readers can count under the same mutex.
  mutable int reads_ = 0;
};

}  // namespace norv::test
