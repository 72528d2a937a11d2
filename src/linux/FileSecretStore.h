#pragma once

#include "ports/SecretStore.h"

#include <filesystem>

namespace norv::linux {

// One file per secret, named after its key, in a folder only the user can enter
// (0700); each file is 0600, owned by the user, written atomically and read
// without following symlinks.
class FileSecretStore final : public ports::ISecretStore {
 public:
  // The folder is normally secretStoreFolder(home).
  explicit FileSecretStore(std::filesystem::path folder);

  std::optional<std::string> read(std::string_view key) const override;
  void write(std::string_view key, std::string_view secret) override;
  void remove(std::string_view key) override;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path fileFor(std::string_view key) const;

  std::filesystem::path folder_;
};

// <home>/.config/com.brindlelabs.norv
std::filesystem::path secretStoreFolder(const std::filesystem::path& home);

}  // namespace norv::linux
