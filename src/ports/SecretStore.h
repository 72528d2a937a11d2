#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace norv::ports {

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

}  // namespace norv::ports
