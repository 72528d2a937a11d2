#pragma once

// The websites pane's changes that the user has not applied. The settings hold the website
// blocking as last applied, which the app blocks and the daemon reads from the file; what the
// pane changes since waits here until Apply writes it into the settings, or Cancel drops it. It
// lives as long as the app (the settings window may close and open again) and in a file of its
// own in the data folder, so a restart keeps what was typed. It holds only over the settings it
// was made from: once the applied website blocking changes otherwise (a Reset, a file edited
// while the app was closed), it is dropped.

#include <QObject>

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/BlockingSettings.h"
#endif

#include <cstdint>
#include <filesystem>
#include <optional>

namespace norv::core {
class AppState;
}

namespace norv::blocking {

class WebsitesDraft final : public QObject {
  Q_OBJECT
 public:
  // `file`: where the changes are kept (read at the first look once the settings are read).
  WebsitesDraft(core::AppState& state, std::filesystem::path file, QObject* parent = nullptr);

  // The changed settings; null while nothing is changed.
  const core::WebsiteBlockerSettings* changes() const;
  // What the pane shows: the changes, else the settings as applied.
  const core::WebsiteBlockerSettings& settings() const;
  // Keeps `edited` as the changes (the same as applied drops them). Throws std::system_error
  // when they cannot be written (EFBIG: larger than the settings file may be), keeping the
  // changes as they were.
  void keep(core::WebsiteBlockerSettings edited);
  // Forgets the changes (Cancel, or Apply once the settings hold them).
  void drop();

  // The file's name in the data folder.
  static constexpr const char* kFileName = ".websites-draft.json";

 signals:
  // The changes were kept or dropped.
  void changed();

 private:
  const core::WebsiteBlockerSettings& applied() const;
  std::uint64_t appliedDigest() const;
  void load() const;
  void forget() const;

  core::AppState& state_;
  std::filesystem::path file_;
  mutable bool loaded_ = false;
  mutable std::optional<core::WebsiteBlockerSettings> changes_;
  // The applied settings the changes were made from, as a digest of their text.
  mutable std::uint64_t from_ = 0;
  mutable std::optional<std::uint64_t> appliedDigest_;
};

}  // namespace norv::blocking
