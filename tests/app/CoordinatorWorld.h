#pragma once

// The coordinator over a temporary home with fakes around it; shared by the coordinator tests.

#include <QCoreApplication>
#include <QCoro/QCoroSignal>

#include <memory>
#include <stdexcept>

#include "app/coordinator/AppViewModel.h"
#include "core/services/AccountErrors.h"
#include "core/state/AppState.h"
#include "core/storage/Constants.h"
#include "core/storage/DiskStorage.h"
#include "core/storage/SettingsRepository.h"
#include "core/storage/UserDefaults.h"
#include "core/time/ManualClock.h"
#include "core/utils/Iso8601.h"
#include "focus/apps/ProcessApplicationBlocker.h"
#include "focus/website/WebsiteBlocker.h"
#include "shell/services/AuthenticationManager.h"
#include "shell/services/NotificationCenter.h"
#include "shell/services/SystemStateManager.h"
#include "shell/services/UserDefaultsKeys.h"
#include "shell/services/WindowManager.h"
#include "shell/timers/GlobalTimer.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeDaemonMessenger.h"
#include "tests/support/FakeSystemEventSource.h"
#include "tests/support/TestEnvironment.h"

namespace norv::test::coordinator {

using namespace std::chrono_literals;
using norv::shell::UserDefaultsKey;
using Log = std::vector<std::string>;

struct FakeAuth final : norv::shell::IAuthenticationManager {
  Log& log;
  bool signedIn = false;
  bool offline = false;
  explicit FakeAuth(Log& l) : log(l) {}
  QCoro::Task<> signIn(std::string, std::string) override { co_return; }
  QCoro::Task<bool> signInWithAuthToken() override {
    log.push_back("token check");
    if (offline) {
      signedIn = false;
      throw norv::core::AuthenticationError(norv::core::AuthenticationError::Case::tokenValidationFailed);
    }
    co_return true;
  }
  void signOut() override {}
  bool isSignedIn() override { return signedIn; }
};

struct FakeWebsiteBlocker final : norv::focus::IWebsiteBlocker {
  Log& log;
  explicit FakeWebsiteBlocker(Log& l) : log(l) {}
  QCoro::Task<> block(norv::core::WebsiteBlockerSettings) override {
    log.push_back("websites blocked");
    co_return;
  }
  QCoro::Task<> unblock() override {
    log.push_back("websites unblocked");
    co_return;
  }
};

struct FakeAppBlocker final : norv::focus::IApplicationBlocker {
  Log& log;
  explicit FakeAppBlocker(Log& l) : log(l) {}
  void start(const std::set<std::string>& ids) override { log.push_back("apps blocked " + std::to_string(ids.size())); }
  void stop() override { log.push_back("apps stopped"); }
};

struct FakePosture final : norv::app::IGlobalPosture {
  Log& log;
  bool monitoring = false;
  bool cameraFails = false;
  explicit FakePosture(Log& l) : log(l) {}
  void startMonitoring() override {
    if (cameraFails) throw std::runtime_error("camera busy");
    monitoring = true;
    log.push_back("posture monitoring");
  }
  void stopMonitoring() override { monitoring = false; }
  bool isMonitoring() const override { return monitoring; }
  void startReminder(const norv::core::PostureMonitoringSettings&) override { log.push_back("posture reminder"); }
  void stopReminder() override {}
  void alert() override { log.push_back("posture alert"); }
  void showBlockingWindow() override { log.push_back("posture blocking window"); }
  void closeBlockingWindow() override { log.push_back("posture window closed"); }
};

// The coordinator over a temporary home: real settings file, shared defaults, timer and notifications.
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
  FakeAuth auth{log};
  norv::test::FakeDaemonMessenger daemon;
  norv::shell::GlobalTimer globalTimer{clock, clock};
  norv::test::FakeSystemEventSource systemEvents;
  norv::shell::SystemStateManager systemState{systemEvents};
  norv::shell::NotificationCenter center;
  norv::test::FakeAlertManager alerts;
  norv::shell::WindowManager windows;
  norv::test::RecordingCrashReporter crashes;
  FakeWebsiteBlocker websites{log};
  FakeAppBlocker apps{log};
  FakePosture posture{log};
  norv::core::Settings settings = norv::core::Settings::defaults();
  bool breaksLast = false;
  QObject breakEnd;
  void endBreak() { breakEnd.setObjectName(breakEnd.objectName() + "x"); }
  int onboardingShown = 0;
  std::function<void()> finishOnboarding;
  std::function<void(norv::app::CoordinatedFeatures&)> featuresOverride;
  std::unique_ptr<norv::app::AppViewModel> coordinator;

  World() {
    norv::core::UserDefaultsOptions options;
    options.file = home / "defaults.json";
    options.maxFileBytes = norv::core::kMaxSharedDefaultsFileBytes;
    options.clock = &clock;
    defaults = std::make_unique<norv::core::UserDefaults>(options, "group");
    QObject::connect(&center, &norv::shell::NotificationCenter::posted,
                     [this](const QString& name) { log.push_back("posted " + name.toStdString()); });
  }
  void writeSettings() { repository.save(settings); }
  void setDefault(UserDefaultsKey key, norv::core::DefaultsValue value) { defaults->set(rawValue(key), value); }

  norv::app::CoordinatedFeatures features() {
    norv::app::CoordinatedFeatures f;
    f.showOnboarding = [this](std::function<void()> done) {
      ++onboardingShown;
      finishOnboarding = std::move(done);
    };
    f.isSessionActive = [this] { return defaults->string(rawValue(UserDefaultsKey::sessionId)).has_value(); };
    f.sessionId = [this] { return defaults->string(rawValue(UserDefaultsKey::sessionId)); };
    f.sessionExpiresAt = [this] { return defaults->string(rawValue(UserDefaultsKey::sessionExpiresAt)); };
    f.resumeSession = [this](norv::core::DeepWorkSession session, norv::core::Date) -> QCoro::Task<> {
      log.push_back("session resumed " + session.name);
      co_return;
    };
    f.stopSession = [this]() -> QCoro::Task<> {
      log.push_back("session stopped");
      defaults->removeObject(rawValue(UserDefaultsKey::sessionId));
      co_return;
    };
    f.startScheduler = [this] { log.push_back("scheduler"); };
    f.stopScheduler = [] {};
    f.isCurfewEnabled = [this] { return state.settings().curfewSettings.isEnabled; };
    f.startCurfew = [this] { log.push_back("curfew"); };
    f.stopCurfew = [this] { log.push_back("curfew off"); };
    f.startAllowances = [this] { log.push_back("allowances"); };
    f.stopAllowances = [] {};
    f.showBreakReminder = [this](std::int64_t interval) { log.push_back("reminder card " + std::to_string(interval)); };
    f.startBreak = [this](norv::core::BreakSettings) -> QCoro::Task<> {
      log.push_back("break");
      // The break lasts until the test ends it (endBreak()).
      if (breaksLast) co_await qCoro(&breakEnd, &QObject::objectNameChanged);
      log.push_back("break ended");
    };
    return f;
  }

  norv::app::AppViewModel& make() {
    norv::app::AppViewModel::Services s{
        state,       *defaults, auth,   nullptr,      daemon,  globalTimer,
        systemState, center,    alerts, windows,      crashes, websites,
        apps,        posture,   clock,  settingsFile, clock,   [this] {
                                          log.push_back("daemon install asked"); }};
    auto f = features();
    if (featuresOverride) featuresOverride(f);
    coordinator = std::make_unique<norv::app::AppViewModel>(s, std::move(f));
    return *coordinator;
  }
  void start() {
    norv::test::runTask(make().start());
    clock.runDue();
  }
  bool has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
};

}  // namespace norv::test::coordinator
