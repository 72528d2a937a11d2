/*
 * Builds every service the settings panes take, mostly fakes that count or journal their calls,
 * and hands them out together through services(). Members are declared in the order their
 * constructors need them: the store before the state and use cases built on it, each journal
 * before the fakes that write into it, and the clock and history file before the history store.
 * services() fills the struct with pointers into this object and lambdas capturing this, so the
 * fixture must outlive every pane made from it. Each pane factory builds a view model and its view
 * on every call and parents the model to the view, so deleting the view frees both.
 */
#pragma once

// The settings window's panes over fakes of every service they use.
#include "account/views/AccountView.h"
#include "blocking/WebsitesDraft.h"
#include "core/state/AppState.h"
#include "core/state/SettingsStore.h"
#include "core/time/ManualClock.h"
#include "core/usecases/UseCases.h"
#include "history/HistoryStore.h"
#include "history/YourWeekViewModel.h"
#include "history/charts/ChartsLibrary.h"
#include "history/views/YourWeekView.h"
#include "sessions/DeepWorkSessionsSettingsViewModel.h"
#include "sessions/views/DeepWorkSessionsSettingsView.h"
#include "settings/IStopEverything.h"
#include "settings/views/SettingsPanes.h"
#include "shell/WindowManager.h"
#include "tests/history/support/GeneratedHistory.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeAuthenticationManager.h"
#include "tests/support/FakeAutostartEntry.h"
#include "tests/support/FakeBreakScheduler.h"
#include "tests/support/FakeBreaks.h"
#include "tests/support/FakeDaemonMessenger.h"
#include "tests/support/FakeFocus.h"
#include "tests/support/FakeHardwareId.h"
#include "tests/support/PaneModelFakes.h"
#include "tests/support/ScreenFakes.h"
#include "tests/support/SessionsFakes.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

namespace norv::test {

struct PaneFakes {
  struct Cameras : settings::ICameraDevices {
    std::vector<settings::CameraDevice> list{{"usb-046d", "Logitech Webcam C920"}, {"video0", "Integrated Camera"}};
    std::vector<settings::CameraDevice> devices() override { return list; }
    // Reports the last listed camera as the default, so with the two entries above it is the
    // second one, and nullopt once a test empties the list.
    std::optional<settings::CameraDevice> defaultDevice() override {
      return list.empty() ? std::nullopt : std::optional(list.back());
    }
  };
  using Timer = FakeBreakScheduler;
  struct Stopper : settings::IStopEverything {
    int runs = 0;
    // Counts each call in runs and finishes at once with true, without suspending, so a test
    // awaiting it sees the count already raised.
    QCoro::Task<bool> stopEverything() override {
      ++runs;
      co_return true;
    }
  };
  struct Feedback : core::IFeedbackDataSource {
    int sends = 0;
    // Both strings are ignored; only the number of sends is kept for assertions.
    QCoro::Task<> sendFeedback(std::string, std::string) override {
      ++sends;
      co_return;
    }
  };

  // Declared first because state, toggle and sessions below are all constructed from it.
  core::SettingsStore store{nullptr};
  core::AppState state{store};
  FakeAlertManager alerts;
  Journal globalBlocking;
  FakeGlobalWebsiteBlocking globalWebsiteBlocking{globalBlocking};
  // The draft file sits in a temporary directory under the draft's own file name, so writes do not
  // touch a real draft.
  blocking::WebsitesDraft websitesDraft{state, makeTempDir("draft") / blocking::WebsitesDraft::kFileName};
  QueuedPicker picker;
  // appItem is driven through the launch-at-login use case, while agentItem is handed to the panes
  // directly as the agent registration.
  FakeAutostartEntry appItem, agentItem;
  core::ToggleLaunchAtLoginUseCase toggle{store, appItem};
  Cameras cameras;
  Timer timer;
  Stopper stopper;
  Feedback feedback;
  FakeHardwareId hardware{"2c5e"};
  FakeDaemonMessenger daemon;
  int resetConfirmations = 0;
  // The sessions and account panes, as the app builds them.
  core::ManageDeepWorkSessionsUseCase sessions{store};
  // One journal shared by the sessions and break managers, so a test reads the calls of both in a
  // single order.
  Journal sessionsJournal;
  FakeDeepWorkSessionsManager sessionsManager{sessionsJournal};
  FakeBreakManager breakManager{sessionsJournal};
  shell::WindowManager windows;
  core::ManualClock clock;
  // The history "Your week" shows: a month of a made-up person's, written when the pane is first made.
  std::filesystem::path historyFile = makeTempDir("history") / "history.sqlite";
  history::HistoryStore history{{.file = historyFile, .clock = clock, .timers = clock}};
  history::ChartsLibrary charts{
      history::ChartsLibrary::besideBinary(QCoreApplication::applicationDirPath().toStdString())};
  bool historyWritten = false;
  FakeAuthenticationManager authentication;

  // Runs after all members exist, so these two settings override the fakes' own defaults before
  // any pane is built.
  PaneFakes() {
    daemon.enabled = false;
    sessionsManager.expiryToRecord = kRecordedExpiry;
  }

  settings::SettingsPaneServices services() {
    settings::SettingsPaneServices s;
    s.appState = &state;
    s.alerts = &alerts;
    s.globalWebsiteBlocking = &globalWebsiteBlocking;
    s.breakScheduler = &timer;
    s.websitesDraft = &websitesDraft;
    s.htmlPicker = &picker;
    s.applicationPicker = &picker;
    s.toggleLaunchAtLogin = &toggle;
    s.agentRegistration = &agentItem;
    s.daemon = &daemon;
    s.cameras = &cameras;
    s.version = QStringLiteral("1.4.0");
    // Counts the request and runs the reset at once, as if the user agreed every time.
    s.confirmReset = [this](std::function<void()> reset) {
      ++resetConfirmations;
      reset();
    };
    s.troubleshootingCode = "NORV#7150";
    s.stopEverything = &stopper;
    s.feedback = &feedback;
    s.hardwareId = &hardware;
    // The thumbnails come from the caller; the picker fills both picker slots and the manual clock
    // both clock slots, so tests move all pane time together.
    s.makeSessionsPane = [this](breaks::BreakImageThumbnails& thumbnails) -> QWidget* {
      auto* model = new sessions::DeepWorkSessionsSettingsViewModel(state, sessions, sessionsManager, breakManager,
                                                                    windows, alerts);
      auto* view =
          new sessions::DeepWorkSessionsSettingsView(*model, {picker, picker, thumbnails, alerts, {}}, clock, clock);
      // Parenting the model to the view hands its lifetime to the view, which the caller owns.
      model->setParent(view);
      return view;
    };
    s.makeAccountPane = [this]() -> QWidget* { return new account::AccountView(authentication); };
    s.makeYourWeekPane = [this]() -> QWidget* {
      // std::exchange returns the old flag and sets it, so only the first call writes the
      // generated history, dated from the clock's wall time; the database handle closes at the
      // block's end, before the view model reads the same file through history.
      if (!std::exchange(historyWritten, true)) {
        history::HistoryDatabase db(historyFile, clock);
        writeGeneratedHistory(db, clock.wallNow());
      }
      auto* model = new history::YourWeekViewModel(history, clock);
      auto* view = new history::YourWeekView(*model, charts);
      model->setParent(view);
      return view;
    };
    return s;
  }

  // An account picture lookup that finds the given picture, or none.
  static ui::AccountPictureSource accountPicture(std::optional<QColor> picture = std::nullopt) {
    const auto root = makeTempDir("account-picture");
    if (picture) {
      std::filesystem::create_directories(root / "var/lib/AccountsService/icons");
      QImage image(96, 96, QImage::Format_ARGB32);
      image.fill(*picture);
      image.save(QString::fromStdString((root / "var/lib/AccountsService/icons/alice").string()), "PNG");
    }
    return {root, [] { return std::optional<ui::AccountEntry>({"alice", "/nonexistent"}); }};
  }
};

}  // namespace norv::test
