#include "core/state/SettingsStore.h"

#include "core/storage/SettingsRepository.h"

#include <cstdio>

#include <chrono>

namespace norv::core {

SettingsStore::SettingsStore(ISettingsRepository* repository, Settings initial)
    : repository_(repository), settings_(std::move(initial)) {}

SettingsStore::SettingsStore(ISettingsRepository* repository, ITimerFactory& timers, Settings initial)
    : repository_(repository), timers_(&timers), settings_(std::move(initial)) {}

SettingsStore::~SettingsStore() {
  pendingWrite_ = Timer();
  try {
    flush();
  } catch (const std::exception& error) {
    // Nobody is left to show an alert at quit.
    std::fprintf(stderr, "The settings could not be saved at quit: %s\n", error.what());
  }
}

void SettingsStore::flush() {
  if (!dirty_ || !repository_) return;
  repository_->save(settings_);
  dirty_ = false;
}

void SettingsStore::writePending() {
  scheduled_ = false;
  try {
    flush();
  } catch (const std::exception& error) {
    if (saveFailed_) saveFailed_(error);
  }
}

void SettingsStore::update(const Change& change) {
  Settings changed = settings_;
  change(changed);
  commit(std::move(changed));
}

void SettingsStore::replace(Settings settings) { commit(std::move(settings)); }

void SettingsStore::reload() {
  if (!repository_) return;
  settings_ = repository_->load();
  dirty_ = false;
  observers_.notify(settings_);
}

void SettingsStore::commit(Settings settings) {
  if (repository_ && !timers_) repository_->save(settings);
  settings_ = std::move(settings);
  if (repository_ && timers_) {
    dirty_ = true;
    if (!scheduled_) {
      scheduled_ = true;
      pendingWrite_ = timers_->singleShot(std::chrono::milliseconds(0), [this] { writePending(); });
    }
  }
  observers_.notify(settings_);
}

}  // namespace norv::core
