#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/time/Clock.h"

namespace norv::core {

// Keys of the shared defaults used by the shared core's users.
namespace defaults_keys {
inline constexpr std::string_view kSessionId = "sessionId";
inline constexpr std::string_view kSessionExpiresAt = "sessionExpiresAt";
inline constexpr std::string_view kPostponeDaemonInstallation = "postpone_daemon_installation";
inline constexpr std::string_view kWebsitesAllowances = "websites_allowances";
inline constexpr std::string_view kHasCompletedOnboarding = "has_completed_onboarding";
}  // namespace defaults_keys

// A value kept in the shared defaults (one JSON value of the file's object).
using DefaultsValue = std::variant<bool, std::int64_t, double, std::string, std::vector<std::string>>;
// Keys with their new values; an absent value removes the key.
using DefaultsChanges = std::vector<std::pair<std::string, std::optional<DefaultsValue>>>;

// The narrow view of the shared defaults that the app and the daemon use.
// Operations never throw, but setAll: a value that cannot be read reads as absent,
// a write that fails is logged.
class ISharedDefaults {
 public:
  virtual ~ISharedDefaults() = default;
  // Stores the value under the key; an absent value removes the key.
  virtual void set(std::string_view key, std::optional<DefaultsValue> value) = 0;
  // Makes every change in one write: a reader (or a crash) sees all of them or
  // none. Throws std::system_error, naming the reason, when they could not be
  // stored; nothing has changed then.
  virtual void setAll(const DefaultsChanges& changes) = 0;
  virtual std::optional<std::string> string(std::string_view key) const = 0;
  // The boolean reading of the key (true, non-zero numbers, "true"/"yes"/"1"); false when absent.
  virtual bool boolean(std::string_view key) const = 0;
  virtual std::optional<std::vector<std::string>> stringArray(std::string_view key) const = 0;
  virtual std::optional<DefaultsValue> value(std::string_view key) const = 0;
  // The values of several keys, in their order, from one reading of the file.
  virtual std::vector<std::optional<DefaultsValue>> values(std::span<const std::string_view> keys) const {
    std::vector<std::optional<DefaultsValue>> found;
    for (const auto key : keys) found.push_back(value(key));
    return found;
  }
  virtual void removeObject(std::string_view key) = 0;
  // Removes every key of the suite.
  virtual void clear() = 0;

  // Removes the temporary files that interrupted writes of the suite's file left
  // behind; gives how many.
  virtual std::size_t removeStaleTemporaryFiles() = 0;
  // Renames a file that cannot be read as the suite (damaged, or over the size
  // limit) aside, whole; gives where it went, nothing when the file is fine or missing.
  virtual std::optional<std::filesystem::path> keepUnreadableFileAside() = 0;
};

struct SharedDefaultsOptions {
  // The suite's file, normally Constants::sharedDefaultsFile(home).
  std::filesystem::path file;
  // The root daemon opening a user's copy: the file, its lock and its folder
  // must be owned by this uid; new files get this owner, and missing folders
  // are not created.
  std::optional<uid_t> requiredOwner;
  // A larger file reads as empty, as a damaged one does, and a write that would
  // make the file larger fails.
  std::optional<std::size_t> maxFileBytes;
  // Receives failures (no secrets are ever passed).
  std::function<void(std::string_view)> log;
  // With a required owner, how long a write waits for the user's lock before
  // it gives up (and logs); the app's own copy waits as long as it takes.
  std::chrono::milliseconds lockTimeout{2000};
  // Set by the owner while it is being taken down: a write waiting for that
  // lock gives up at once.
  const std::atomic<bool>* giveUp = nullptr;
  // Whose steady time bounds that wait, and whose wall time names a file kept
  // aside; the machine's clock when not given.
  const IClock* clock = nullptr;
};

// The shared defaults as one JSON object file. Every read re-reads the file;
// every write is a read-modify-write under flock on a side lock file, then an
// atomic replace that keeps the file's owner. Symlinks are never followed. A
// file that is not a JSON object (or is over the size limit) reads as empty and
// is renamed aside, whole, before a write replaces it (see fs/KeptAside.h).
class SharedDefaults final : public ISharedDefaults {
 public:
  explicit SharedDefaults(SharedDefaultsOptions options, std::string suiteName = "group.com.brindlelabs.norv");

  void set(std::string_view key, std::optional<DefaultsValue> value) override;
  void setAll(const DefaultsChanges& changes) override;
  std::optional<std::string> string(std::string_view key) const override;
  bool boolean(std::string_view key) const override;
  std::optional<std::vector<std::string>> stringArray(std::string_view key) const override;
  std::optional<DefaultsValue> value(std::string_view key) const override;
  std::vector<std::optional<DefaultsValue>> values(std::span<const std::string_view> keys) const override;
  void removeObject(std::string_view key) override;
  void clear() override;
  std::size_t removeStaleTemporaryFiles() override;
  std::optional<std::filesystem::path> keepUnreadableFileAside() override;

  const std::filesystem::path& file() const { return options_.file; }
  const std::string& suiteName() const { return suiteName_; }

 private:
  struct Impl;
  SharedDefaultsOptions options_;
  std::string suiteName_;
};

}  // namespace norv::core
