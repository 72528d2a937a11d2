#pragma once

#include "core/domain/Settings.h"
#include "core/utils/Observers.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/time/Clock.h"

namespace norv::core {

class ISettingsRepository;

// The one owner of the app's settings document.
//
// It holds the document in memory and is the only code in the app that writes the
// settings file. Every change goes through `update` or `replace`: the change is made
// on a copy, the copy is saved, and only then does it become the document and are
// the observers told. So the document in memory is always the one on disk, and no
// second copy can overwrite a change with an older document. Anything that reads
// the settings (panes, managers, use cases) takes `settings()` at the moment of use
// and keeps no copy of its own; anything that changes them calls `update`.
//
// Observers: `observe(callback)` returns a Subscription. The callback gets the new
// document after each saved change (also one that left it equal) and after `reload`,
// until the subscription is reset or destroyed: keep it as a member of the observer,
// so that an observer that is gone is never called. Callbacks run on the thread that
// made the change, in the order they subscribed, when the change is complete; one may
// change the settings again (every observer is then told again) or drop subscriptions.
//
// Failures: a change that throws, or a save that fails (std::system_error), leaves
// the document and the file as they were, tells no one, and reaches the caller.
// A store with coalesced saves (SettingsStore over a timer factory) writes later:
// a change that throws, or a document over the file's size limit, still reaches
// the caller (and is not made); a failed write is told to its save-failure observers.
// Main thread only.
class ISettingsStore {
 public:
  using Change = std::function<void(Settings&)>;
  using Observer = std::function<void(const Settings&)>;

  virtual ~ISettingsStore() = default;
  virtual const Settings& settings() const = 0;
  // Applies `change` to the document and saves it.
  virtual void update(const Change& change) = 0;
  // Replaces the whole document and saves it.
  virtual void replace(Settings settings) = 0;
  // Reads the file again (start-up). A missing file (std::system_error, ENOENT: the
  // first launch), one over the size limit (EFBIG) or one that cannot be decoded
  // (DecodeError) reaches the caller and leaves the document as it was. What the
  // document holds but must not (see SettingsRepair.h) is mended and saved; gives
  // one line per mend.
  virtual std::vector<std::string> reload() = 0;
  // reload() in two steps, for a large file read off the main thread: readFile() reads,
  // decodes and mends the file, touching nothing of the store (safe on a worker thread
  // while the store lives; a store without a file throws ENOENT), and adopt() makes what
  // it gave the document, as reload does.
  struct FileDocument {
    Settings settings;
    // One line per mend; a mended document is saved when adopted.
    std::vector<std::string> repairs;
  };
  virtual FileDocument readFile() const = 0;
  virtual std::vector<std::string> adopt(FileDocument read) = 0;
  // While the file is read elsewhere: a change is made on the document in memory and
  // told at once, but written nowhere; adopt() (or reload()) makes the changes again on
  // the file's document and saves that, so the late document neither loses them nor
  // has its file overwritten before. release() ends the hold where no document comes
  // (a missing or unusable file) and tells whether changes were held, for the caller
  // to save the document in memory.
  virtual void holdChanges() = 0;
  virtual bool release() = 0;
  [[nodiscard]] virtual Subscription observe(Observer observer) = 0;
  // Writes a change not yet written, before another process is told to read the file; throws
  // std::system_error when it cannot be written (the change stays pending). Nothing while changes
  // are held or every change is written.
  virtual void flush() = 0;
};

class SettingsStore final : public ISettingsStore {
 public:
  // Starts from `initial` (the defaults) until `reload` or a change. Without a
  // repository nothing is saved: the document lives in memory only (previews, tests).
  explicit SettingsStore(ISettingsRepository* repository, Settings initial = Settings::defaults());
  // Coalesced saves: a change is the document and told to the observers at once; the
  // file is written once on the next event-loop turn, however many changes came in
  // that turn. A change that throws still reaches the caller; a write that fails then
  // goes to the save-failure handler, and is tried again with the next write.
  SettingsStore(ISettingsRepository* repository, ITimerFactory& timers, Settings initial = Settings::defaults());
  // Writes a pending change (quit): no change is lost.
  ~SettingsStore() override;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Writes a pending change now; throws std::system_error when it cannot be written.
  void flush() override;
  // Each later write that fails; the change stays pending for the next write.
  [[nodiscard]] Subscription observeSaveFailures(std::function<void(const std::exception&)> observer) {
    return saveFailures_.add(std::move(observer));
  }

  const Settings& settings() const override { return settings_; }
  void update(const Change& change) override;
  void replace(Settings settings) override;
  std::vector<std::string> reload() override;
  FileDocument readFile() const override;
  std::vector<std::string> adopt(FileDocument read) override;
  void holdChanges() override { held_.emplace(); }
  bool release() override;
  Subscription observe(Observer observer) override { return observers_.add(std::move(observer)); }

 private:
  void commit(Settings settings);
  void hold(Change change, Settings changed);
  void writePending();

  ISettingsRepository* repository_;
  ITimerFactory* timers_ = nullptr;
  Timer pendingWrite_;
  bool scheduled_ = false;
  bool dirty_ = false;
  // The document as it will be written, while dirty_.
  std::string pendingText_;
  ObserverList<const std::exception&> saveFailures_;
  Settings settings_;
  // The changes made while the file is read.
  std::optional<std::vector<Change>> held_;
  ObserverList<Settings> observers_;
};

}  // namespace norv::core
