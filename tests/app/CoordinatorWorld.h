#pragma once

// The coordinator over a temporary home with fakes around it; shared by the coordinator tests.

#include <QCoreApplication>

#include <memory>
#include <stdexcept>

#include "app/coordinator/AppViewModel.h"
#include "core/state/AppState.h"
#include "core/storage/Constants.h"
#include "core/storage/DiskStorage.h"
#include "core/storage/SettingsRepository.h"
#include "core/storage/UserDefaults.h"
#include "core/time/ManualClock.h"
#include "core/utils/Iso8601.h"
#include "shell/services/AuthenticationManager.h"
#include "shell/services/NotificationCenter.h"
#include "shell/services/SystemStateManager.h"
#include "shell/services/UserDefaultsKeys.h"
#include "shell/services/WindowManager.h"
#include "shell/timers/GlobalTimer.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeAuthenticationManager.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeDaemonMessenger.h"
#include "tests/support/FakeFeatures.h"
#include "tests/support/FakeSystemEventSource.h"
#include "tests/support/TestEnvironment.h"

namespace norv::test::coordinator {

using namespace std::chrono_literals;
using norv::shell::UserDefaultsKey;
using Log = norv::test::Journal;

// The coordinator over a temporary home: real settings file, shared defaults, timer and
// notifications; every feature a fake writing into `log`.
struct World {
  std::filesystem::path home = norv::test::makeTempDir("coordinator");
  std::filesystem::path settingsFile = home / ".settings.json";
  Log log;
  norv::core::ManualClock clock;
  // The app's limits, which are the daemon's.
  norv::core::DiskStorage disk{norv::core::DiskStorageOptions{.maxFileBytes = norv::core::kMaxSettingsFileBytes}};
  norv::core::SettingsRepository repository{disk, settingsFile};
  norv::core::SettingsStore store{&repository};
  norv::core::AppState state{store};
  std::unique_ptr<norv::core::UserDefaults> defaults;
  norv::shell::NotificationCenter center;
  norv::test::FakeAuthenticationManager auth{center};
  norv::test::FakeDaemonMessenger daemon{log};
  norv::shell::GlobalTimer globalTimer{clock, clock};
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
  norv::test::FakeOnboardingPresenter onboarding{log};
  norv::test::FakeSettingsWindowPresenter settingsWindow{log};
  norv::core::Settings settings = norv::core::Settings::defaults();
  std::unique_ptr<norv::app::AppViewModel> coordinator;

  World() {
    norv::core::UserDefaultsOptions options;
    options.file = home / "defaults.json";
    options.maxFileBytes = norv::core::kMaxSharedDefaultsFileBytes;
    options.clock = &clock;
    defaults = std::make_unique<norv::core::UserDefaults>(options, "group");
    auth.journal = &log;
    QObject::connect(&center, &norv::shell::NotificationCenter::posted,
                     [this](const QString& name) { log.push_back("posted " + name.toStdString()); });
  }
  void writeSettings() { repository.save(settings); }
  void setDefault(UserDefaultsKey key, norv::core::DefaultsValue value) { defaults->set(rawValue(key), value); }

  norv::app::AppViewModel& make() {
    coordinator = std::make_unique<norv::app::AppViewModel>(norv::app::AppViewModel::Services{
        .state = state,
        .userDefaults = *defaults,
        .authenticationManager = auth,
        .daemonManager = daemon,
        .globalTimer = globalTimer,
        .systemStateManager = systemState,
        .notificationCenter = center,
        .alertManager = alerts,
        .windowManager = windows,
        .crashReporter = crashes,
        .clock = clock,
        .timerFactory = clock,
        .deepWorkSessionsManager = sessions,
        .deepWorkSessionScheduler = scheduler,
        .curfewManager = curfew,
        .websiteAllowanceManager = allowances,
        .websiteBlocker = websites,
        .applicationBlocker = apps,
        .posture = posture,
        .breakManager = breaks,
        .breakReminder = breakReminder,
        .onboarding = onboarding,
        .settingsWindow = settingsWindow,
        .settingsFile = settingsFile,
    });
    return *coordinator;
  }
  void start() {
    norv::test::runTask(make().start());
    clock.runDue();
  }
  bool has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
};

}  // namespace norv::test::coordinator
