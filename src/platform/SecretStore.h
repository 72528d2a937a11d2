#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace norv::platform {

// Secrets of the signed-in user (the account token), kept apart from the shared
// defaults that the root daemon reads.
class ISecretStore {
 public:
  virtual ~ISecretStore() = default;
  // The secret stored under `key`; nothing when there is none. Throws
  // std::system_error when the store exists but cannot be read.
  virtual std::optional<std::string> read(std::string_view key) const = 0;
  // Throws std::system_error when the secret cannot be stored.
  virtual void write(std::string_view key, std::string_view secret) = 0;
  // Removing a missing secret is not an error. Throws std::system_error otherwise.
  virtual void remove(std::string_view key) = 0;
};

// One file per secret, named after its key, in a folder only the user can enter
// (0700); each file is 0600, owned by the user, written atomically and read
// without following symlinks.
class FileSecretStore final : public ISecretStore {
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

}  // namespace norv::platform
