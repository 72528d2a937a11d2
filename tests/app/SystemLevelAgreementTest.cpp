// The app and the daemon decide the system level alike. Every scenario of the what-runs table
// runs with every list at system level, through the app's real object graph; beside it the
// daemon's real `Daemon` hears the app's messages over the link and reads the same settings
// file and shared defaults. After every step the sites the daemon blocks are the system-level
// sites the app holds in force, and each blocked application is ended by one of them only.

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/storage/DiskStorage.h"
#include "core/storage/SettingsRepository.h"
#include "core/usecases/SettingsUseCases.h"
#include "daemon/ApplicationBlocker.h"
#include "daemon/Daemon.h"
#include "daemon/SharedDefaultsMonitor.h"
#include "daemon/blocking/WebsiteBlocking.h"
#include "daemonlink/IDaemonManager.h"
#include "tests/app/WhatRuns.h"
#include "tests/daemon/support/ManualWorker.h"
#include "tests/support/FakeCommandRunner.h"
#include "tests/support/FakeProcessTable.h"

namespace {

using namespace norv::test::what_runs;

// The hosts file and packet filter, as what they hold: the sites last started, none after a stop.
struct HeldWebsites final : norv::daemon::IWebsiteBlocking {
  std::optional<norv::core::WebsiteBlockerSettings> held;
  void start(const norv::core::WebsiteBlockerSettings& settings) override { held = settings; }
  void stop() override { held.reset(); }
};

// The daemon's parts, on the app's files and clock; its worker runs when the test says.
struct InProcessDaemon {
  explicit InProcessDaemon(const std::filesystem::path& home, const norv::core::IClock& clock)
      : defaults({.file = norv::core::Constants::sharedDefaultsFile(home)},
                 std::string(norv::core::kAppGroupSuiteName)),
        repository(disk, norv::core::Constants::settingsFile(home)),
        load(repository),
        blocker(worker, processes, processes, ::getuid(), ::getpid(), {}),
        keeper(defaults),
        daemon(norv::daemon::DaemonServices{defaults, load, keeper, websites, blocker, worker, commands, clock,
                                            home / "no-shutdown"}) {}

  norv::test::ManualWorker worker;
  norv::core::SharedDefaults defaults;
  norv::core::DiskStorage disk{norv::core::DiskStorageOptions{}};
  norv::core::SettingsRepository repository;
  norv::core::LoadSettingsUseCase load;
  norv::test::FakeProcessTable processes;
  norv::test::FakeCommandRunner commands;
  HeldWebsites websites;
  norv::daemon::ApplicationBlocker blocker;
  norv::daemon::SharedDefaultsMonitor keeper;
  norv::daemon::Daemon daemon;

  std::set<std::string> endedApplications() const {
    return blocker.isRunning() ? blocker.blockedIdentifiers() : std::set<std::string>{};
  }
};

class SystemLevelAgreement : public WhatRuns, public ::testing::WithParamInterface<std::size_t> {
 protected:
  SystemLevelAgreement() : WhatRuns(true) {
    // Running before the app, as systemd starts it: the standalone settings first.
    system->daemon.start();
    system->worker.runReady();
    QObject::connect(daemonSocket.get(), &norv::daemonlink::DaemonLinkServer::messageReceived, daemonSocket.get(),
                     [d = &system->daemon](const std::string& data) { d->didReceiveMessage(data); });
  }

  // Every message the app sent has reached the daemon, which has acted on it and looked at the keys.
  void letTheDaemonCatchUp() {
    auto delivered = std::make_shared<std::optional<bool>>();
    [](norv::daemonlink::IDaemonManager& link, std::shared_ptr<std::optional<bool>> done) -> QCoro::Task<> {
      *done = co_await link.confirmDelivery();
    }(d().daemonManager, delivered);
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return delivered->has_value(); }));
    system->worker.advance(2 * norv::daemon::Daemon::kKeysCheckInterval);
  }

  void checkAlso() override {
    if (!app) return;
    letTheDaemonCatchUp();
    const norv::core::InForce wanted = d().inForce.wanted();
    const norv::core::InForce& applied = d().inForce.applied();
    const auto first = [](const std::optional<norv::core::WebsiteBlockerSettings>& sites) -> std::string {
      if (!sites) return "nothing";
      std::string listed;
      for (const auto& entry : sites->domainsToBlock) listed += (listed.empty() ? "" : ", ") + entry.value;
      return listed.empty() ? "no listed site" : listed;
    };
    EXPECT_TRUE(norv::core::sameWebsiteBlocking(system->websites.held, wanted.systemLevel.websites))
        << "the daemon blocks " << first(system->websites.held) << ", the app holds "
        << first(wanted.systemLevel.websites) << " at system level";
    const auto daemonEnds = system->endedApplications();
    EXPECT_EQ(daemonEnds, wanted.systemLevel.applicationIds) << "the applications the daemon ends";
    for (const auto& id : applied.applicationIds) EXPECT_EQ(daemonEnds.count(id), 0u) << id << " is ended twice";
  }

  std::unique_ptr<InProcessDaemon> system = std::make_unique<InProcessDaemon>(home, clock);
};

TEST_P(SystemLevelAgreement, TheAppAndTheDaemonAgreeAfterEveryStep) {
  const Scenario& scenario = kScenarios[GetParam()];
  SCOPED_TRACE(scenario.fault);
  run(scenario.steps);
}

INSTANTIATE_TEST_SUITE_P(WhatRunsTable, SystemLevelAgreement, ::testing::Range<std::size_t>(0, std::size(kScenarios)));

}  // namespace
