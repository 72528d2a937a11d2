#pragma once

// The console user's two files as the daemon reads them: each read once for each
// change of the file, however often a notice or a look at the keys asks for it.
// A change is told by the file's stamp (inode, size, times), taken without
// reading it. Both app and daemon replace the files whole: a write is a new inode.

#include "core/storage/SharedDefaults.h"
#include "core/usecases/SettingsUseCases.h"

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace norv::daemon {

struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::timespec modified{};
  std::timespec changed{};
  bool operator==(const FileStamp& other) const;
};

// None when the file is missing or cannot be looked at: it is then read each time.
using StampOf = std::function<std::optional<FileStamp>()>;
// The stamp of the file itself, never of where a link points.
StampOf stampOfFile(std::filesystem::path file);

// The session keys of the shared defaults, read in one reading when the file's
// stamp has changed and served from it until it changes again. Writes go to the
// file; the next read reads it again. Other keys are read as before.
class StampedDefaults final : public core::ISharedDefaults {
 public:
  StampedDefaults(core::ISharedDefaults& defaults, StampOf stamp);

  void set(std::string_view key, std::optional<core::DefaultsValue> value) override;
  void setAll(const core::DefaultsChanges& changes) override;
  std::optional<std::string> string(std::string_view key) const override;
  bool boolean(std::string_view key) const override { return defaults_.boolean(key); }
  std::optional<std::vector<std::string>> stringArray(std::string_view key) const override {
    return defaults_.stringArray(key);
  }
  std::optional<core::DefaultsValue> value(std::string_view key) const override;
  void removeObject(std::string_view key) override;
  void clear() override;
  std::size_t removeStaleTemporaryFiles() override { return defaults_.removeStaleTemporaryFiles(); }
  std::optional<std::filesystem::path> keepUnreadableFileAside() override;

 private:
  // The held keys' values as the file holds them now; none for another key.
  const std::optional<core::DefaultsValue>* held(std::string_view key) const;
  void forget() const { read_.reset(); }

  struct Reading {
    FileStamp stamp;
    std::vector<std::optional<core::DefaultsValue>> values;
  };
  core::ISharedDefaults& defaults_;
  StampOf stamp_;
  mutable std::optional<Reading> read_;
};

// The console user's settings, decoded once for each change of the file. What
// cannot be read is never kept: it is read, and fails, again each time.
class StampedSettings final : public core::ILoadSettingsUseCase {
 public:
  StampedSettings(core::ILoadSettingsUseCase& load, StampOf stamp);
  core::Settings execute() override;

 private:
  core::ILoadSettingsUseCase& load_;
  StampOf stamp_;
  std::optional<FileStamp> readAt_;
  std::unique_ptr<core::Settings> read_;
};

}  // namespace norv::daemon
