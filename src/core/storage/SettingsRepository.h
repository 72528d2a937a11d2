#pragma once

#include "core/domain/Settings.h"
#include "core/storage/DiskStorage.h"

#include <filesystem>

namespace norv::core {

class ISettingsRepository {
 public:
  virtual ~ISettingsRepository() = default;
  // Throws std::system_error on a write failure (EFBIG for a document over the file's limit).
  virtual void save(const Settings& settings) = 0;
  // The text `save` would write, for a save made later; throws std::system_error
  // (EFBIG) when it is over the file's size limit.
  virtual std::string encode(const Settings& settings) const = 0;
  // Writes a text `encode` gave. Throws std::system_error.
  virtual void saveEncoded(std::string_view text) = 0;
  // Reads the file afresh every time. Throws std::system_error (ENOENT for a
  // missing file) or DecodeError.
  virtual Settings load() = 0;
};

class SettingsRepository final : public ISettingsRepository {
 public:
  // `diskStorage` must outlive the repository.
  SettingsRepository(DiskStorage& diskStorage, std::filesystem::path settingsFile)
      : diskStorage_(diskStorage), settingsFile_(std::move(settingsFile)) {}

  void save(const Settings& settings) override;
  std::string encode(const Settings& settings) const override;
  void saveEncoded(std::string_view text) override;
  Settings load() override;
  const std::filesystem::path& settingsFile() const { return settingsFile_; }

 private:
  DiskStorage& diskStorage_;
  std::filesystem::path settingsFile_;
};

}  // namespace norv::core
