#pragma once

// The app's settings repository over a real file, whose reads can be held: after
// hold(), the next load() (on whatever thread) waits inside until release(). Stands
// for a file that takes long to decode, with no sleeping and no timing.

#include <condition_variable>
#include <mutex>

#include "core/storage/SettingsRepository.h"

namespace norv::test {

class HeldSettingsRepository final : public core::ISettingsRepository {
 public:
  HeldSettingsRepository(core::DiskStorage& disk, std::filesystem::path file) : inner_(disk, std::move(file)) {}

  void hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
  }
  void release() {
    {
      std::lock_guard lock(mutex_);
      held_ = false;
    }
    changed_.notify_all();
  }
  // A load waits in the hold now.
  bool isWaiting() const {
    std::lock_guard lock(mutex_);
    return waiting_;
  }
  int saves() const { return saves_; }

  void save(const core::Settings& settings) override {
    ++saves_;
    inner_.save(settings);
  }
  std::string encode(const core::Settings& settings) const override { return inner_.encode(settings); }
  void saveEncoded(std::string_view text) override {
    ++saves_;
    inner_.saveEncoded(text);
  }
  core::Settings load() override {
    {
      std::unique_lock lock(mutex_);
      waiting_ = held_;
      changed_.wait(lock, [this] { return !held_; });
      waiting_ = false;
    }
    return inner_.load();
  }

 private:
  core::SettingsRepository inner_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  bool waiting_ = false;
  // Saves run on the main thread only.
  int saves_ = 0;
};

}  // namespace norv::test
