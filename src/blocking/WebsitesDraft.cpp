#include "blocking/WebsitesDraft.h"

#include "core/domain/DecodeError.h"
#include "core/domain/InForce.h"
#include "core/domain/SettingsCodec.h"
#include "core/fs/AtomicFile.h"
#include "core/logging/Logging.h"
#include "core/state/AppState.h"
#include "core/storage/Constants.h"

#include <cinttypes>
#include <cstdio>
#include <string>
#include <system_error>

namespace norv::blocking {

namespace {

// The file: the digest of the applied settings the changes were made from, in 16 hexadecimal
// digits on a line of its own, then the changed record as the settings file writes it.
constexpr std::size_t kDigestLine = 17;

std::uint64_t digestOf(std::string_view text) {
  // FNV-1a: the same text gives the same digest in every run and build.
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

std::string hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

}  // namespace

WebsitesDraft::WebsitesDraft(core::AppState& state, std::filesystem::path file, QObject* parent)
    : QObject(parent), state_(state), file_(std::move(file)) {
  connect(&state_, &core::AppState::settingsChanged, this, [this] {
    appliedDigest_.reset();
    // Applied, reset or otherwise replaced: the changes no longer start from what is in force.
    if (!loaded_ || !changes_ || state_.isReadingSettings() || from_ == appliedDigest()) return;
    forget();
    emit changed();
  });
}

const core::WebsiteBlockerSettings& WebsitesDraft::applied() const { return state_.settings().websiteBlockerSettings; }

std::uint64_t WebsitesDraft::appliedDigest() const {
  if (!appliedDigest_) appliedDigest_ = digestOf(core::encodeWebsiteBlockerSettings(applied()));
  return *appliedDigest_;
}

void WebsitesDraft::load() const {
  // The store holds the defaults until the settings file is read: the changes wait for it.
  if (loaded_ || state_.isReadingSettings()) return;
  loaded_ = true;
  std::string text;
  try {
    text = core::readFileNoFollow(file_, std::nullopt, core::kMaxSettingsFileBytes + kDigestLine);
  } catch (const std::system_error& error) {
    if (error.code() != std::errc::no_such_file_or_directory)
      qCWarning(lcNorvApp, "The websites pane's changes could not be read: %s", error.what());
    return;
  }
  try {
    if (text.size() < kDigestLine || text[kDigestLine - 1] != '\n') throw core::DecodeError("", "no digest line");
    const std::uint64_t from = std::stoull(text.substr(0, kDigestLine - 1), nullptr, 16);
    auto changes = core::decodeWebsiteBlockerSettings(std::string_view(text).substr(kDigestLine));
    if (from != appliedDigest()) {
      qCInfo(lcNorvApp, "The websites pane's changes were made over other settings than those applied: dropped.");
      forget();
      return;
    }
    changes_ = std::move(changes);
    from_ = from;
  } catch (const std::exception& error) {
    qCWarning(lcNorvApp, "The websites pane's changes cannot be read, and were dropped: %s", error.what());
    forget();
  }
}

const core::WebsiteBlockerSettings* WebsitesDraft::changes() const {
  load();
  if (state_.isReadingSettings()) return nullptr;
  return changes_ ? &*changes_ : nullptr;
}

const core::WebsiteBlockerSettings& WebsitesDraft::settings() const {
  const auto* edited = changes();
  return edited ? *edited : applied();
}

void WebsitesDraft::keep(core::WebsiteBlockerSettings edited) {
  load();
  if (core::sameWebsiteBlocking(edited, applied())) {
    drop();
    return;
  }
  const std::string text = hex(appliedDigest()) + "\n" + core::encodeWebsiteBlockerSettings(edited);
  // As large as the settings may be, where Apply takes it.
  if (text.size() > core::kMaxSettingsFileBytes + kDigestLine)
    throw std::system_error(std::make_error_code(std::errc::file_too_large));
  std::filesystem::create_directories(file_.parent_path());
  core::writeFileAtomically(file_, text, {.mode = 0600, .forceMode = true});
  changes_ = std::move(edited);
  from_ = appliedDigest();
  emit changed();
}

void WebsitesDraft::drop() {
  load();
  std::error_code error;
  if (!changes_ && !std::filesystem::exists(file_, error)) return;
  forget();
  emit changed();
}

void WebsitesDraft::forget() const {
  changes_.reset();
  std::error_code error;
  std::filesystem::remove(file_, error);
  if (error) qCWarning(lcNorvApp, "The websites pane's changes could not be removed: %s", error.message().c_str());
}

}  // namespace norv::blocking
