#include "core/storage/SharedDefaults.h"

#include "core/domain/JsonDepth.h"
#include "core/fs/AtomicFile.h"
#include "core/fs/FileDescriptor.h"
#include "core/fs/KeptAside.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <system_error>
#include <thread>

namespace norv::core {

using nlohmann::json;

namespace {

// The sign-in token has a store of its own; it is never written to a file the
// root daemon reads. (It can still be read and removed, to move it out.)
constexpr std::string_view kTokenKey = "kyds_paff_wmqci";

std::optional<DefaultsValue> toValue(const json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX))
    return value.get<std::int64_t>();
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_array() && std::all_of(value.begin(), value.end(), [](const json& e) { return e.is_string(); }))
    return value.get<std::vector<std::string>>();
  return std::nullopt;
}

json toJson(const DefaultsValue& value) {
  return std::visit([](const auto& v) { return json(v); }, value);
}

}  // namespace

struct SharedDefaults::Impl {
  // What the file holds. `damaged`: the file is there but cannot be read as the
  // suite (not a JSON object, or over the size limit); it reads as empty.
  struct Contents {
    json object = json::object();
    bool damaged = false;
  };

  // Reads the file, from the open folder when given. A missing file is empty.
  // Throws std::system_error for a file that must not be trusted or replaced
  // (wrong owner, symlink, not a regular file, a read error).
  static Contents load(const SharedDefaultsOptions& options, int folder = -1) {
    std::string text;
    try {
      text = folder >= 0 ? core::readFileNoFollowAt(folder, options.file.filename().native(), options.requiredOwner,
                                                    options.maxFileBytes)
                         : core::readFileNoFollow(options.file, options.requiredOwner, options.maxFileBytes);
    } catch (const std::system_error& e) {
      if (e.code() == std::errc::no_such_file_or_directory) return {};
      if (core::isTooLarge(e)) return {json::object(), true};
      throw;
    }
    // A few levels deep at most: deeper text is refused before it is built.
    auto object = json_detail::parseWithin(text, json_detail::kMaxSmallDocumentDepth);
    if (!object || !object->is_object()) return {json::object(), true};
    return {std::move(*object), false};
  }

  // The file's object for a read; nullopt when the file must not be trusted.
  static std::optional<json> readObject(const SharedDefaultsOptions& options) {
    try {
      Contents contents = load(options);
      if (contents.damaged)
        log(options, "the shared defaults file is not a JSON object within the size limit; reading it as empty");
      return std::move(contents.object);
    } catch (const std::system_error& e) {
      log(options, std::string("cannot read the shared defaults: ") + e.what());
      return std::nullopt;
    }
  }

  static void log(const SharedDefaultsOptions& options, const std::string& message) {
    if (options.log) options.log(message);
  }

  [[noreturn]] static void fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
  }

  static WallTime now(const SharedDefaultsOptions& options) {
    return options.clock ? options.clock->wallNow() : std::chrono::system_clock::now();
  }

  // Opens the folder (created for the app itself); for a required owner it
  // must be a real folder of that owner. Everything after this goes through
  // the returned descriptor, so the folder judged here is the one written to,
  // even if its path is swapped for a link meanwhile.
  static core::FileDescriptor openFolder(const SharedDefaultsOptions& options, gid_t* folderGid) {
    const auto folder = options.file.parent_path();
    if (!options.requiredOwner) {
      std::error_code error;
      std::filesystem::create_directories(folder, error);
      if (error) throw std::system_error(error, "cannot create the shared defaults folder");
    }
    core::FileDescriptor fd(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISDIR(st.st_mode))
      fail(fd ? ENOTDIR : errno, "the shared defaults folder is missing or not a folder");
    if (options.requiredOwner && st.st_uid != *options.requiredOwner)
      fail(EPERM, "the shared defaults folder has an unexpected owner");
    *folderGid = st.st_gid;
    return fd;
  }

  static core::FileDescriptor openLock(const SharedDefaultsOptions& options, int folder, gid_t folderGid) {
    const std::string lockName = "." + options.file.filename().string() + ".lock";
    core::FileDescriptor fd(
        ::openat(folder, lockName.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd) {
      if (options.requiredOwner && ::fchown(fd.get(), *options.requiredOwner, folderGid) != 0)
        fail(errno, "cannot hand the shared defaults lock to its owner");
      return fd;
    }
    if (errno != EEXIST) fail(errno, "cannot create the shared defaults lock");
    fd.reset(::openat(folder, lockName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd) fail(errno, "cannot open the shared defaults lock");
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        (options.requiredOwner && st.st_uid != *options.requiredOwner))
      fail(EPERM, "the shared defaults lock is not a regular file of the expected owner");
    return fd;
  }

  // The app waits for the lock as long as it takes. The daemon, writing a
  // user's copy, waits only so long: the lock file belongs to the user, and a
  // process of theirs that holds it for ever (stopped, or on purpose) must not
  // hang the daemon.
  static void takeLock(const SharedDefaultsOptions& options, int fd) {
    if (!options.requiredOwner) {
      while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) fail(errno, "cannot lock the shared defaults");
      return;
    }
    static const SystemClock systemClock;
    const IClock& clock = options.clock ? *options.clock : systemClock;
    const auto deadline = clock.steadyNow() + options.lockTimeout;
    auto pause = std::chrono::microseconds(100);
    for (;;) {
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return;
      if (errno != EWOULDBLOCK && errno != EINTR) fail(errno, "cannot lock the shared defaults");
      if (clock.steadyNow() >= deadline) fail(ETIMEDOUT, "cannot lock the shared defaults");
      if (options.giveUp && options.giveUp->load()) fail(ECANCELED, "cannot lock the shared defaults");
      // flock has no timed form: the holder is another process, so pause and look again.
      std::this_thread::sleep_for(pause);
      pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(10));
    }
  }

  // Runs `work` on the open folder while holding the lock. Throws std::system_error.
  static void locked(const SharedDefaultsOptions& options, const std::function<void(int folder, gid_t gid)>& work) {
    gid_t folderGid = 0;
    const core::FileDescriptor folder = openFolder(options, &folderGid);
    const core::FileDescriptor lock = openLock(options, folder.get(), folderGid);
    takeLock(options, lock.get());
    work(folder.get(), folderGid);
  }

  // Moves a damaged file aside in the locked folder; gives its new name.
  static std::string keepAside(const SharedDefaultsOptions& options, int folder) {
    std::string kept = core::moveAsideAt(folder, options.file.filename().string(), now(options));
    log(options, "kept the unreadable shared defaults file aside as " + kept);
    return kept;
  }

  // Read-modify-write under the lock; `change` returns whether it changed the
  // object. A file that may not be trusted is never overwritten, a damaged one
  // is kept aside first, and a file over the size limit is never written.
  // Throws std::system_error; the file is then as it was.
  static void modify(const SharedDefaultsOptions& options, const std::function<bool(json&)>& change) {
    locked(options, [&](int folder, gid_t folderGid) {
      Contents contents = load(options, folder);
      if (!change(contents.object)) return;
      const std::string text = contents.object.dump(-1, ' ', false, json::error_handler_t::replace);
      if (options.maxFileBytes && text.size() > *options.maxFileBytes)
        fail(EFBIG, "the shared defaults would be larger than " + std::to_string(*options.maxFileBytes) + " bytes");
      if (contents.damaged) keepAside(options, folder);
      core::writeFileAtomicallyAt(folder, options.file.filename().native(), text,
                                  {.mode = 0600,
                                   .ownerUid = options.requiredOwner,
                                   .ownerGid = options.requiredOwner ? std::optional<gid_t>(folderGid) : std::nullopt});
    });
  }

  // The same for the operations that never fail towards their caller: logged.
  static void modifyOrLog(const SharedDefaultsOptions& options, const std::function<bool(json&)>& change) {
    try {
      modify(options, change);
    } catch (const std::system_error& e) {
      log(options, std::string("cannot write the shared defaults: ") + e.what());
    }
  }

  static bool apply(json& object, const std::string& name, const std::optional<DefaultsValue>& value) {
    if (!value) return object.erase(name) > 0;
    json encoded = toJson(*value);
    const auto it = object.find(name);
    if (it != object.end() && *it == encoded) return false;
    object[name] = std::move(encoded);
    return true;
  }
};

SharedDefaults::SharedDefaults(SharedDefaultsOptions options, std::string suiteName)
    : options_(std::move(options)), suiteName_(std::move(suiteName)) {}

void SharedDefaults::set(std::string_view key, std::optional<DefaultsValue> value) {
  if (key == kTokenKey && value) {
    Impl::log(options_, "refusing to keep the sign-in token in the shared defaults");
    value.reset();
  }
  const std::string name(key);
  Impl::modifyOrLog(options_, [&](json& object) { return Impl::apply(object, name, value); });
}

void SharedDefaults::setAll(const DefaultsChanges& changes) {
  for (const auto& [key, value] : changes)
    if (key == kTokenKey && value)
      throw std::system_error(EPERM, std::generic_category(), "the sign-in token has a store of its own");
  Impl::modify(options_, [&](json& object) {
    bool changed = false;
    for (const auto& [key, value] : changes) changed = Impl::apply(object, key, value) || changed;
    return changed;
  });
}

void SharedDefaults::removeObject(std::string_view key) { set(key, std::nullopt); }

std::size_t SharedDefaults::removeStaleTemporaryFiles() {
  std::size_t removed = 0;
  // Under the lock no write is half done: every temporary file found is a left-over.
  try {
    Impl::locked(options_, [&](int folder, gid_t) {
      removed = core::removeTemporaryFilesOf(folder, {options_.file.filename().string()});
    });
  } catch (const std::system_error& e) {
    Impl::log(options_, std::string("cannot look for left-over temporary files: ") + e.what());
  }
  return removed;
}

std::optional<std::filesystem::path> SharedDefaults::keepUnreadableFileAside() {
  std::optional<std::filesystem::path> kept;
  try {
    Impl::locked(options_, [&](int folder, gid_t) {
      if (Impl::load(options_, folder).damaged) kept = options_.file.parent_path() / Impl::keepAside(options_, folder);
    });
  } catch (const std::system_error& e) {
    Impl::log(options_, std::string("cannot keep the unreadable shared defaults aside: ") + e.what());
  }
  return kept;
}

void SharedDefaults::clear() {
  Impl::modifyOrLog(options_, [](json& object) {
    const bool changed = !object.empty();
    object = json::object();
    return changed;
  });
}

std::optional<DefaultsValue> SharedDefaults::value(std::string_view key) const {
  const auto object = Impl::readObject(options_);
  if (!object) return std::nullopt;
  const auto it = object->find(std::string(key));
  if (it == object->end()) return std::nullopt;
  return toValue(*it);
}

std::vector<std::optional<DefaultsValue>> SharedDefaults::values(std::span<const std::string_view> keys) const {
  const auto object = Impl::readObject(options_);
  std::vector<std::optional<DefaultsValue>> found;
  for (const auto key : keys) {
    std::optional<DefaultsValue> stored;
    if (const auto it = object ? object->find(std::string(key)) : json::const_iterator{}; object && it != object->end())
      stored = toValue(*it);
    found.push_back(std::move(stored));
  }
  return found;
}

std::optional<std::string> SharedDefaults::string(std::string_view key) const {
  const auto stored = value(key);
  if (!stored) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&*stored)) return *text;
  if (const auto* number = std::get_if<std::int64_t>(&*stored)) return std::to_string(*number);
  return std::nullopt;
}

bool SharedDefaults::boolean(std::string_view key) const {
  const auto stored = value(key);
  if (!stored) return false;
  if (const auto* flag = std::get_if<bool>(&*stored)) return *flag;
  if (const auto* number = std::get_if<std::int64_t>(&*stored)) return *number != 0;
  if (const auto* number = std::get_if<double>(&*stored)) return *number != 0.0 && !std::isnan(*number);
  if (const auto* text = std::get_if<std::string>(&*stored)) {
    std::string lower = *text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "true" || lower == "yes" || lower == "1";
  }
  return false;
}

std::optional<std::vector<std::string>> SharedDefaults::stringArray(std::string_view key) const {
  const auto stored = value(key);
  if (!stored) return std::nullopt;
  if (const auto* list = std::get_if<std::vector<std::string>>(&*stored)) return *list;
  return std::nullopt;
}

}  // namespace norv::core
