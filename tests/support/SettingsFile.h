#pragma once

#include "core/state/AppState.h"
#include "core/state/SettingsStore.h"
#include "core/storage/Constants.h"
#include "core/storage/DiskStorage.h"
#include "core/storage/SettingsRepository.h"
#include "tests/support/TestEnvironment.h"

#include <QObject>

namespace norv::test {

// The shared state over the app's settings store and the real settings file in
// the test's HOME, as the app builds them; `stored()` reads the file back.
struct SettingsFile {
  core::DiskStorage disk;
  core::SettingsRepository repository{disk, core::Constants::settingsFile(homeDir())};
  core::SettingsStore store{&repository};
  core::AppState state{store};

  SettingsFile() { store.replace(core::Settings::defaults()); }
  core::Settings stored() { return repository.load(); }
};

}  // namespace norv::test
