#pragma once

#include "core/domain/Settings.h"
#include "core/storage/SettingsRepository.h"

namespace norv::core {

class ILoadSettingsUseCase {
 public:
  virtual ~ILoadSettingsUseCase() = default;
  // The document read afresh from the file; failures pass through unchanged.
  virtual Settings execute() = 0;
};

class ISaveSettingsUseCase {
 public:
  virtual ~ISaveSettingsUseCase() = default;
  virtual void execute(const Settings& settings) = 0;
};

class LoadSettingsUseCase final : public ILoadSettingsUseCase {
 public:
  explicit LoadSettingsUseCase(ISettingsRepository& settingsRepository) : settingsRepository_(settingsRepository) {}
  Settings execute() override { return settingsRepository_.load(); }

 private:
  ISettingsRepository& settingsRepository_;
};

class SaveSettingsUseCase final : public ISaveSettingsUseCase {
 public:
  explicit SaveSettingsUseCase(ISettingsRepository& settingsRepository) : settingsRepository_(settingsRepository) {}
  void execute(const Settings& settings) override { settingsRepository_.save(settings); }

 private:
  ISettingsRepository& settingsRepository_;
};

}  // namespace norv::core
