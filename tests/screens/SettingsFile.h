#pragma once

#include "core/state/AppState.h"
#include "core/storage/Constants.h"
#include "core/storage/DiskStorage.h"
#include "core/storage/SettingsRepository.h"
#include "tests/support/TestEnvironment.h"

#include <QObject>

namespace norv::test {

// The shared state over the real settings file in the test's HOME, saved on
// every change as the app's coordinator does; `stored()` reads the file back.
struct SettingsFile {
  core::DiskStorage disk;
  core::SettingsRepository repository{disk, core::Constants::settingsFile(homeDir())};
  core::AppState state;

  SettingsFile() {
    repository.save(core::Settings::defaults());
    state.setSettings(repository.load());
    QObject::connect(&state, &core::AppState::settingsChanged, &state, [this] { repository.save(state.settings()); });
  }
  core::Settings stored() { return repository.load(); }
};

}  // namespace norv::test
