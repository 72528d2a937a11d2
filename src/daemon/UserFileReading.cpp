/*
 * Caches reads of two files, keyed by a stamp taken with lstat. StampedDefaults serves the two
 * session keys from one batched read of the shared defaults, and StampedSettings returns one
 * decoded Settings; each keeps its result until the stamp changes. Every write through
 * StampedDefaults drops its cached reading first, so the next read goes back to the file. With no
 * stamp nothing is cached and each call reads anew.
 */
#include "daemon/UserFileReading.h"

#include <sys/stat.h>

#include <array>
#include <string_view>

namespace norv::daemon {
namespace {

namespace keys = core::defaults_keys;

// What the daemon reads of the shared defaults: both keys in one reading.
constexpr std::array<std::string_view, 2> kHeldKeys{keys::kSessionId, keys::kSessionExpiresAt};

bool sameTime(const std::timespec& a, const std::timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

bool FileStamp::operator==(const FileStamp& other) const {
  return device == other.device && inode == other.inode && size == other.size && sameTime(modified, other.modified) &&
         sameTime(changed, other.changed);
}

StampOf stampOfFile(std::filesystem::path file) {
  return [file = std::move(file)]() -> std::optional<FileStamp> {
    struct stat st {};
    // lstat does not follow a symlink, and anything that is not a regular file, a missing path
    // included, gives no stamp.
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
  };
}

StampedDefaults::StampedDefaults(core::ISharedDefaults& defaults, StampOf stamp)
    : defaults_(defaults), stamp_(std::move(stamp)) {}

// Linear search over the two held keys; any other key returns null, so callers fall back to the
// wrapped defaults.
const std::optional<core::DefaultsValue>* StampedDefaults::held(std::string_view key) const {
  std::size_t index = 0;
  while (index < kHeldKeys.size() && kHeldKeys[index] != key) ++index;
  if (index == kHeldKeys.size()) return nullptr;
  // Looked at before it is read: a change while it is read shows at the next look.
  const auto stamp = stamp_ ? stamp_() : std::nullopt;
  if (!stamp) {
    forget();
    return nullptr;
  }
  // One read fetches both keys, so asking for the id and then the expiry under the same stamp
  // costs a single read of the file.
  if (!read_ || !(read_->stamp == *stamp)) read_ = Reading{*stamp, defaults_.values(kHeldKeys)};
  return &read_->values[index];
}

std::optional<std::string> StampedDefaults::string(std::string_view key) const {
  const auto* stored = held(key);
  if (!stored) return defaults_.string(key);
  if (!*stored) return std::nullopt;
  // As the shared defaults read a value as text.
  if (const auto* text = std::get_if<std::string>(&**stored)) return *text;
  // An integer value becomes its decimal text, for example 42 becomes "42"; any other type reads
  // as no string.
  if (const auto* number = std::get_if<std::int64_t>(&**stored)) return std::to_string(*number);
  return std::nullopt;
}

std::optional<core::DefaultsValue> StampedDefaults::value(std::string_view key) const {
  const auto* stored = held(key);
  return stored ? *stored : defaults_.value(key);
}

void StampedDefaults::set(std::string_view key, std::optional<core::DefaultsValue> value) {
  forget();
  defaults_.set(key, std::move(value));
}

void StampedDefaults::setAll(const core::DefaultsChanges& changes) {
  forget();
  defaults_.setAll(changes);
}

void StampedDefaults::removeObject(std::string_view key) {
  forget();
  defaults_.removeObject(key);
}

void StampedDefaults::clear() {
  forget();
  defaults_.clear();
}

std::optional<std::filesystem::path> StampedDefaults::keepUnreadableFileAside() {
  forget();
  return defaults_.keepUnreadableFileAside();
}

StampedSettings::StampedSettings(core::ILoadSettingsUseCase& load, StampOf stamp)
    : load_(load), stamp_(std::move(stamp)) {}

core::Settings StampedSettings::execute() {
  const auto stamp = stamp_ ? stamp_() : std::nullopt;
  // The cache is used only when a stamp was taken now and it equals the one recorded at the last
  // successful load.
  if (stamp && readAt_ == stamp && read_) return *read_;
  read_.reset();
  readAt_.reset();
  auto settings = load_.execute();  // what throws is read again next time
  // Without a stamp nothing is kept, so a missing file is loaded on every call.
  if (stamp) {
    read_ = std::make_unique<core::Settings>(settings);
    readAt_ = stamp;
  }
  return settings;
}

}  // namespace norv::daemon
