#pragma once

#include "core/domain/Settings.h"
#include "core/utils/Observers.h"

#include <functional>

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
  // first launch) or one that cannot be decoded (DecodeError) reaches the caller and
  // leaves the document as it was.
  virtual void reload() = 0;
  [[nodiscard]] virtual Subscription observe(Observer observer) = 0;
};

class SettingsStore final : public ISettingsStore {
 public:
  // Starts from `initial` (the defaults) until `reload` or a change. Without a
  // repository nothing is saved: the document lives in memory only (previews, tests).
  explicit SettingsStore(ISettingsRepository* repository, Settings initial = Settings::defaults());

  const Settings& settings() const override { return settings_; }
  void update(const Change& change) override;
  void replace(Settings settings) override;
  void reload() override;
  Subscription observe(Observer observer) override { return observers_.add(std::move(observer)); }

 private:
  void commit(Settings settings);

  ISettingsRepository* repository_;
  Settings settings_;
  ObserverList<Settings> observers_;
};

}  // namespace norv::core
