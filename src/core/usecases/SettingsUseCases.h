#pragma once

#include "core/domain/Settings.h"
#include "core/state/SettingsStore.h"
#include "core/storage/SettingsRepository.h"

namespace norv::core {

class ILoadSettingsUseCase {
 public:
  virtual ~ILoadSettingsUseCase() = default;
  // The document read afresh from the file; failures pass through unchanged. (The
  // daemon's way to the settings; in the app the settings store holds them.)
  virtual Settings execute() = 0;
};

class LoadSettingsUseCase final : public ILoadSettingsUseCase {
 public:
  explicit LoadSettingsUseCase(ISettingsRepository& settingsRepository) : settingsRepository_(settingsRepository) {}
  Settings execute() override { return settingsRepository_.load(); }

 private:
  ISettingsRepository& settingsRepository_;
};

// The app's way to the settings for a reader that asks for a load: the store's
// document, with no file read.
class SettingsStoreReader final : public ILoadSettingsUseCase {
 public:
  explicit SettingsStoreReader(const ISettingsStore& settingsStore) : settingsStore_(settingsStore) {}
  Settings execute() override { return settingsStore_.settings(); }

 private:
  const ISettingsStore& settingsStore_;
};

}  // namespace norv::core
