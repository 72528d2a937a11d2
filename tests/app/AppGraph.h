#pragma once

// The app's real object graph, built by its own composition root (the Application and
// Assembly), offscreen. Fakes stand only where the app meets the system: the camera's
// frames, the browsers, the daemon's socket (a link server that records), the clock and
// its timers, and buses that reach nobody.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/root/Application.h"
#include "app/statusbar/StatusBar.h"
#include "core/domain/SettingsCodec.h"
#include "core/storage/Constants.h"
#include "core/storage/SharedDefaults.h"
#include "core/time/ManualClock.h"
#include "daemonlink/DaemonLinkServer.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeBrowserControl.h"
#include "tests/support/FakeBusyDesktop.h"
#include "tests/support/FakeSystemd.h"
#include "tests/support/FakeVideoFrameSource.h"
#include "tests/support/InProcessApp.h"
#include "tests/support/PrivateDBus.h"
#include "tests/support/TestEnvironment.h"

namespace norv::test {

// The daemon's side of the link, recording the message texts it is handed.
struct RecordingDaemon final {
  std::vector<std::string> received;
  void didReceiveMessage(const std::string& data) { received.push_back(data); }
  bool got(const norv::daemonlink::DaemonLinkMessage& message) const {
    return std::find(received.begin(), received.end(), norv::daemonlink::encodeDaemonLinkMessage(message)) !=
           received.end();
  }
};

// The graph is built by the test (`build`, `launch`), after it wrote the settings it needs.
class AppGraph : public ::testing::Test {
 protected:
  AppGraph() {
    norv::core::SharedDefaultsOptions options;
    options.file = norv::core::Constants::sharedDefaultsFile(home);
    norv::core::SharedDefaults defaults(options, std::string(norv::core::kAppGroupSuiteName));
    defaults.set(norv::core::defaults_keys::kHasCompletedOnboarding, true);
    defaults.set(norv::core::defaults_keys::kPostponeDaemonInstallation, true);
    // The daemon's service is enabled and running, as this stand-in tells the app, and its socket answers.
    EXPECT_TRUE(systemd.serveOn(systemBus.connect("systemd")));
    QObject::connect(daemonSocket.get(), &norv::daemonlink::DaemonLinkServer::messageReceived, daemonSocket.get(),
                     [r = &daemon](const std::string& data) { r->didReceiveMessage(data); });
    EXPECT_TRUE(daemonSocket->start());
  }

  void writeSettings(const norv::core::Settings& settings) {
    norv::test::writeFile(norv::core::Constants::settingsFile(home), norv::core::encodeSettings(settings));
  }
  norv::app::Application& build() {
    auto environment = norv::test::inProcessAppEnvironment(home);
    environment.daemonSocket = socketPath;
    environment.systemBus = systemBus.connect("app");
    environment.modelsFolder = models.empty() ? home / "no-models" : models;
    environment.clock = &clock;
    environment.timers = &clock;
    environment.camera = &camera;
    environment.browserControl = &browsers;
    environment.idleTime = idleTime;
    if (!desktopBusySignals) {
      environment.doNotDisturb = &busy.doNotDisturb;
      environment.fullScreenFocus = &busy.fullScreen;
      environment.captureInUse = &busy.call;
      environment.idleInhibit = &busy.idleInhibit;
    }
    if (sessionBus) environment.sessionBus = *sessionBus;
    environment.currentDesktop = currentDesktop;
    app = std::make_unique<norv::app::Application>(environment);
    return *app;
  }
  // Built and launched: the coordinator has started the features and the menu is full.
  norv::app::Application& launch() {
    build().start();
    EXPECT_TRUE(norv::test::eventuallyProcessingEvents(
        [&] { return app->statusBar()->menu().actions().contains(app->statusBar()->startSessionMenuItem()); }));
    return *app;
  }
  const norv::app::Dependencies& d() const { return app->dependencies(); }

  // XDG_CURRENT_DESKTOP as the app reads it.
  QString currentDesktop;
  // The desktop's bus, where a test gives one; else one that reaches nobody.
  std::optional<QDBusConnection> sessionBus;
  // The idle time, where a test gives one; else the desktop's forms on the bus above.
  norv::ports::IIdleTime* idleTime = nullptr;
  // What the user is busy with: nothing until a test says; or, set, the desktop's own forms (on the
  // session bus above, no X server, no processes).
  norv::test::FakeBusyDesktop busy;
  bool desktopBusySignals = false;
  // Where the pose models are: none unless a test says.
  std::filesystem::path models;
  norv::test::PrivateDBus systemBus;
  norv::test::FakeSystemd systemd;
  const std::filesystem::path home = norv::test::makeTempDir("composition-home");
  const QString socketPath = QString::fromStdString((home / "daemon.sock").string());
  norv::core::ManualClock clock;
  norv::test::FakeVideoFrameSource camera;
  norv::test::FakeBrowserControl browsers;
  norv::daemonlink::PeerPolicy peers{{::getuid()}};
  RecordingDaemon daemon;
  std::unique_ptr<norv::daemonlink::DaemonLinkServer> daemonSocket =
      std::make_unique<norv::daemonlink::DaemonLinkServer>(socketPath, peers);
  std::unique_ptr<norv::app::Application> app;
};

}  // namespace norv::test
