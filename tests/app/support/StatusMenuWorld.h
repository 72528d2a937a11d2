#pragma once

// The status menu with fakes around it: the sessions as the settings store holds them, a break
// manager and schedule that only record, the pause of the breaks, and the desktop named as the test wants it.

#include <QString>

#include <filesystem>

#include "app/statusbar/StatusBar.h"
#include "breaks/BreakPause.h"
#include "core/state/AppState.h"
#include "core/state/SettingsStore.h"
#include "core/storage/SharedDefaults.h"
#include "core/time/ManualClock.h"
#include "core/usecases/UseCases.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeBreakScheduler.h"
#include "tests/support/FakeBreaks.h"
#include "tests/support/FakeFeatures.h"
#include "tests/support/FakeSettingsWindowPresenter.h"
#include "tests/support/FakeStatusArea.h"
#include "tests/support/TestEnvironment.h"

namespace norv::test {

struct StatusMenuWorld {
  using Kind = app::IStatusArea::Kind;
  StatusMenuWorld(Kind area, QString desktopName) : statusArea(area), desktop(std::move(desktopName)) {}

  // What the view model is built from; `area` may be another status area than the world's own.
  app::StatusBarViewModel::Services services(app::IStatusArea& area) {
    return {.alertManager = alerts,
            .manageDeepWorkSessionsUseCase = sessions,
            .deepWorkSessionsManager = manager,
            .breakManager = breaks,
            .breakScheduler = schedule,
            .breakPause = pause,
            .state = state,
            .clock = clock,
            .settingsWindow = settingsWindow,
            .statusArea = area,
            .sharedDefaults = defaults,
            .timerFactory = clock,
            .currentDesktop = desktop,
            .checkForUpdates = [this] { ++checks; },
            .terminate = [this] { ++terminations; }};
  }

  FakeStatusArea statusArea;
  QString desktop;
  core::ManualClock clock;
  std::filesystem::path home = makeTempDir("status-menu");
  core::SharedDefaults defaults{{.file = home / "defaults.json"}, "group.com.brindlelabs.norv"};
  core::SettingsStore store{nullptr};
  core::AppState state{store};
  core::ManageDeepWorkSessionsUseCase sessions{store};
  FakeAlertManager alerts;
  Journal journal;
  FakeDeepWorkSessionsManager manager{journal};
  Journal breakJournal;
  FakeBreakManager breaks{breakJournal};
  FakeBreakScheduler schedule;
  // The real pause, on the world's clock and shared defaults.
  breaks::BreakPause pause{{defaults, clock, clock}};
  FakeSettingsWindowPresenter settingsWindow{journal};
  int checks = 0;
  int terminations = 0;
  app::StatusBarViewModel viewModel{services(statusArea)};
  app::StatusBar bar{viewModel};
};

}  // namespace norv::test
