#pragma once

#include "core/storage/SharedDefaults.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace norv::test {

// Shared defaults in memory; records every write.
class FakeSharedDefaults final : public norv::core::ISharedDefaults {
 public:
  using Value = norv::core::DefaultsValue;

  void set(std::string_view key, std::optional<Value> value) override {
    std::lock_guard lock(mutex_);
    if (writesFail) return;  // logged and dropped, as the real one does
    writes_.push_back(std::string(key));
    if (value)
      values_[std::string(key)] = *value;
    else
      values_.erase(std::string(key));
  }
  void setAll(const norv::core::DefaultsChanges& changes) override {
    for (const auto& [key, value] : changes) set(key, value);
  }
  std::optional<std::string> string(std::string_view key) const override {
    std::lock_guard lock(mutex_);
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return std::nullopt;
    if (auto s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
  }
  bool boolean(std::string_view key) const override {
    std::lock_guard lock(mutex_);
    auto it = values_.find(std::string(key));
    return it != values_.end() && std::holds_alternative<bool>(it->second) && std::get<bool>(it->second);
  }
  std::optional<std::vector<std::string>> stringArray(std::string_view key) const override {
    std::lock_guard lock(mutex_);
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return std::nullopt;
    if (auto v = std::get_if<std::vector<std::string>>(&it->second)) return *v;
    return std::nullopt;
  }
  std::optional<Value> value(std::string_view key) const override {
    std::lock_guard lock(mutex_);
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void removeObject(std::string_view key) override {
    std::lock_guard lock(mutex_);
    if (writesFail) return;
    removals_.push_back(std::string(key));
    values_.erase(std::string(key));
  }
  void clear() override {
    std::lock_guard lock(mutex_);
    values_.clear();
  }
  std::size_t removeStaleTemporaryFiles() override { return 0; }
  std::optional<std::filesystem::path> keepUnreadableFileAside() override { return std::nullopt; }

  // A full disk, or a file the daemon may not replace.
  bool writesFail = false;

  // Test side: set without recording a write.
  void put(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    values_[key] = value;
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
};

}  // namespace norv::test
