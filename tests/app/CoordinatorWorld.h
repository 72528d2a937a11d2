/*
 * Builds one coordinator test world: a temporary home holding a real settings file and
 * shared-defaults file, the real app state, break schedule and in-force controller, and fakes for
 * every other service, most of them writing what they are asked into one shared journal. Members
 * are constructed in declaration order, so each is built from the ones above it. The constructor
 * finishes the shared defaults and wires signals into the journal. A test seeds `settings` and the
 * defaults, then calls start(), which builds the coordinator through make() and runs its start to
 * completion, and then compares the journal.
 */
#pragma once

// The coordinator over a temporary home with fakes around it; shared by the coordinator tests.

#include <QCoreApplication>

#include <memory>
#include <stdexcept>

#include "account/AuthenticationManager.h"
#include "app/coordinator/AppCoordinator.h"
#include "app/coordinator/InForceController.h"
#include "breaks/BreakScheduler.h"
#include "core/state/AppState.h"
#include "core/storage/Constants.h"
#include "core/storage/DiskStorage.h"
#include "core/storage/SettingsRepository.h"
#include "core/storage/SharedDefaults.h"
#include "core/time/ManualClock.h"
#include "core/utils/Iso8601.h"
#include "shell/SharedDefaultsKeys.h"
#include "shell/SystemStateManager.h"
#include "shell/WindowManager.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeAuthenticationManager.h"
#include "tests/support/FakeBreakPause.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeDaemonMessenger.h"
#include "tests/support/FakeFeatures.h"
#include "tests/support/FakeSystemEventSource.h"
#include "tests/support/HeldSettingsRepository.h"
#include "tests/support/TestEnvironment.h"

namespace norv::test::coordinator {

using namespace std::chrono_literals;
using norv::shell::SharedDefaultsKey;
using Log = norv::test::Journal;

// The coordinator over a temporary home: real settings file, shared defaults and break
// schedule, wired as the composition root wires them; every feature a fake writing into `log`.
struct World {
  std::filesystem::path home = norv::test::makeTempDir("coordinator");
  std::filesystem::path settingsFile = home / ".settings.json";
  // Declared before every fake that takes it by reference, since members are built in declaration
  // order; tests compare its entries in the order they were pushed.
  Log log;
  // Serves as both clock and timer factory for the schedule and the coordinator, so timers fire
  // only when a test runs them, as start() does with runDue().
  norv::core::ManualClock clock;
  // The app's limits, which are the daemon's.
  norv::core::DiskStorage disk{norv::core::DiskStorageOptions{.maxFileBytes = norv::core::kMaxSettingsFileBytes}};
  // Reads may be held, as a large file's decode holds them.
  norv::test::HeldSettingsRepository repository{disk, settingsFile};
  norv::core::SettingsStore store{&repository};
  norv::core::AppState state{store};
  // Held by pointer because its options need `home` and `clock`, so it is built in the constructor
  // body; setDefault() relies on it being set there.
  std::unique_ptr<norv::core::SharedDefaults> defaults;
  norv::test::FakeAuthenticationManager auth;
  norv::test::FakeDaemonMessenger daemon{log};
  norv::test::FakeSystemEventSource systemEvents;
  norv::shell::SystemStateManager systemState{systemEvents};
  norv::test::FakeAlertManager alerts;
  norv::shell::WindowManager windows;
  norv::test::RecordingCrashReporter crashes;
  norv::test::FakeWebsiteBlocker websites{log};
  norv::test::FakeApplicationBlocker apps{log};
  norv::test::FakePostureManager posture{log};
  norv::test::FakeDeepWorkSessionsManager sessions{log};
  norv::test::FakeDeepWorkSessionScheduler scheduler{log};
  norv::test::FakeCurfewManager curfew{log};
  norv::test::FakeWebsiteAllowanceManager allowances{log};
  norv::test::FakeBreakManager breaks{log};
  norv::test::FakeBreakReminderPresenter breakReminder{log};
  // The clock fills two places here, as it does for clock and timerFactory in make().
  norv::breaks::BreakScheduler breakSchedule{{state, breaks, windows, clock, clock}};
  // The one place that applies what is in force, over the fakes, as the composition root builds it.
  norv::test::FakeBreakPause breakPause;
  norv::app::InForceController inForce{
      {state, breaks, websites, apps, posture, allowances, breakSchedule, breakPause, curfew, alerts}};
  norv::test::FakeOnboardingPresenter onboarding{log};
  norv::test::FakeSettingsWindowPresenter settingsWindow{log};
  norv::core::Settings settings = norv::core::Settings::defaults();
  // Empty until make(); connecting to its signals, as the tests do, needs start() to have run
  // first.
  std::unique_ptr<norv::app::AppCoordinator> coordinator;

  World() {
    norv::core::SharedDefaultsOptions options;
    options.file = home / "defaults.json";
    options.maxFileBytes = norv::core::kMaxSharedDefaultsFileBytes;
    options.clock = &clock;
    defaults = std::make_unique<norv::core::SharedDefaults>(options, "group");
    // Token checks land in the same journal, in order among the features' entries.
    auth.journal = &log;
    QObject::connect(&sessions, &norv::sessions::IDeepWorkSessionsManager::sessionStarted, &sessions,
                     [this] { log.push_back("told sessionStarted"); });
    QObject::connect(&sessions, &norv::sessions::IDeepWorkSessionsManager::sessionStopped, &sessions,
                     [this] { log.push_back("told sessionStopped"); });
    // The reminder is wired to the schedule here, before any coordinator is made.
    QObject::connect(&breakSchedule, &norv::breaks::IBreakScheduler::reminderDue, &breakReminder,
                     &norv::breaks::IBreakReminderPresenter::showBreakReminder);
  }
  // Persists `settings` through the repository, so a test changes the copy first and then calls
  // this before start().
  void writeSettings() { repository.save(settings); }
  void setDefault(SharedDefaultsKey key, norv::core::DefaultsValue value) { defaults->set(rawValue(key), value); }

  // Replaces any coordinator made before; the designated initializers below must follow the order
  // of Services' members.
  norv::app::AppCoordinator& make() {
    coordinator = std::make_unique<norv::app::AppCoordinator>(norv::app::AppCoordinator::Services{
        .state = state,
        .sharedDefaults = *defaults,
        .authenticationManager = auth,
        .daemonManager = daemon,
        .systemStateManager = systemState,
        .alertManager = alerts,
        .crashReporter = crashes,
        .clock = clock,
        .timerFactory = clock,
        .deepWorkSessionsManager = sessions,
        .deepWorkSessionScheduler = scheduler,
        .breakManager = breaks,
        .breakScheduler = breakSchedule,
        .inForce = inForce,
        .onboarding = onboarding,
        .settingsWindow = settingsWindow,
        .settingsFile = settingsFile,
    });
    // Logged as "told featuresStarted", the entry the start-up tests expect once access is
    // granted.
    QObject::connect(coordinator.get(), &norv::app::AppCoordinator::featuresStarted, coordinator.get(),
                     [this] { log.push_back("told featuresStarted"); });
    QObject::connect(&breakReminder, &norv::breaks::IBreakReminderPresenter::startBreakRequested, coordinator.get(),
                     [this] { [[maybe_unused]] auto t = coordinator->handleStartBreakRequest(); });
    return *coordinator;
  }
  void start() {
    // runTask drives the start coroutine to its end before returning; runDue() then fires what it
    // scheduled for the current time, so those entries are in the journal when the test reads it.
    norv::test::runTask(make().start());
    clock.runDue();
  }
  bool has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
};

}  // namespace norv::test::coordinator
