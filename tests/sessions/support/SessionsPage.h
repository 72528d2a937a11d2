/*
 * Builds the deep work sessions settings page over a real settings file, with recording fakes for
 * the sessions manager and breaks, a manual clock and a temporary data folder. Members are built
 * in declaration order, so the file and use case exist before the model, and the model, picker and
 * thumbnails exist before the view that takes them. add stores a named session through the use
 * case so it reaches the file, and storedNames reads the names back from what the file holds.
 */
#pragma once

// The sessions page over the real settings file and fakes of what it starts.
#include "breaks/views/BreakImageThumbnail.h"
#include "core/time/ManualClock.h"
#include "core/usecases/UseCases.h"
#include "sessions/DeepWorkSessionsSettingsViewModel.h"
#include "sessions/views/DeepWorkSessionsSettingsView.h"
#include "shell/WindowManager.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeBreaks.h"
#include "tests/support/ScreenFakes.h"
#include "tests/support/SessionsFakes.h"
#include "tests/support/SettingsFile.h"
#include "tests/support/TestEnvironment.h"

#include <filesystem>
#include <string>
#include <vector>

namespace norv::sessions {

struct SessionsPage {
  test::SettingsFile file;
  core::ManageDeepWorkSessionsUseCase useCase{file.store};
  test::Journal journal;
  test::FakeDeepWorkSessionsManager manager{journal};
  test::FakeBreakManager breaks{journal};
  shell::WindowManager windows;
  test::FakeAlertManager alerts;
  test::QueuedPicker picker;
  core::ManualClock clock;
  std::filesystem::path data = test::makeTempDir("data");
  DeepWorkSessionsSettingsViewModel model{file.state, useCase, manager, breaks, windows, alerts};
  breaks::BreakImageThumbnails thumbnails;
  DeepWorkSessionsSettingsView pane{model, {picker, picker, thumbnails, alerts, {{data}, {}}}, clock, clock};

  // Each page starts with the fake manager recording the same expiry.
  SessionsPage() { manager.expiryToRecord = test::kRecordedExpiry; }

  core::DeepWorkSession add(const std::string& name, std::int64_t seconds = 3600) {
    auto session = test::namedSession(name, seconds);
    useCase.addSession(session);
    return session;
  }
  std::vector<std::string> storedNames() {
    std::vector<std::string> names;
    for (const auto& s : file.stored().deepWorkSessions) names.push_back(s.name);
    return names;
  }
};

}  // namespace norv::sessions
