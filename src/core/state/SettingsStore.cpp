#include "core/state/SettingsStore.h"

#include "core/storage/SettingsRepository.h"

namespace norv::core {

SettingsStore::SettingsStore(ISettingsRepository* repository, Settings initial)
    : repository_(repository), settings_(std::move(initial)) {}

void SettingsStore::update(const Change& change) {
  Settings changed = settings_;
  change(changed);
  commit(std::move(changed));
}

void SettingsStore::replace(Settings settings) { commit(std::move(settings)); }

void SettingsStore::reload() {
  if (!repository_) return;
  settings_ = repository_->load();
  observers_.notify(settings_);
}

void SettingsStore::commit(Settings settings) {
  if (repository_) repository_->save(settings);
  settings_ = std::move(settings);
  observers_.notify(settings_);
}

}  // namespace norv::core
