// Sending to the daemon, and reading the service's state on the way, starts no
// child process: every way this process could start one is counted while the
// app's daemon link sends, with the service's state followed from a fake
// systemd on a private system bus.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <spawn.h>
#include <unistd.h>

#include <atomic>

#include "core/storage/SharedDefaults.h"
#include "core/time/QtTimerFactory.h"
#include "daemonlink/DaemonLinkClient.h"
#include "daemonlink/DaemonLinkServer.h"
#include "daemonlink/DaemonManager.h"
#include "linux/ProcessCommandRunner.h"
#include "linux/SystemdDaemonServiceStatus.h"
#include "ports/CrashReporter.h"
#include "ports/DaemonServiceRegistration.h"
#include "shell/WindowManager.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeSystemd.h"
#include "tests/support/PrivateDBus.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Atomic because the wrappers can be called from any thread of the process.
std::atomic<int> processesStarted{0};

template <class Function>
Function next(const char* name) {
  // RTLD_NEXT finds the next definition of the name after this executable in symbol search order,
  // which is the C library's, and the result is cast to the wrapper's own signature.
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// This executable's own definitions come before the C library's.
extern "C" {
// Each wrapper counts the call and then forwards it unchanged, so processes still start normally.
pid_t fork() {
  ++processesStarted;
  return next<pid_t (*)()>("fork")();
}
int posix_spawn(pid_t* pid, const char* path, const posix_spawn_file_actions_t* actions,
                const posix_spawnattr_t* attributes, char* const argv[], char* const envp[]) {
  ++processesStarted;
  return next<decltype(&posix_spawn)>("posix_spawn")(pid, path, actions, attributes, argv, envp);
}
int posix_spawnp(pid_t* pid, const char* file, const posix_spawn_file_actions_t* actions,
                 const posix_spawnattr_t* attributes, char* const argv[], char* const envp[]) {
  ++processesStarted;
  return next<decltype(&posix_spawnp)>("posix_spawnp")(pid, file, actions, attributes, argv, envp);
}
int execve(const char* path, char* const argv[], char* const envp[]) {
  ++processesStarted;
  return next<decltype(&execve)>("execve")(path, argv, envp);
}
}

namespace {

struct NoRegistration final : norv::ports::IDaemonServiceRegistration {
  // Any attempt by the manager to enable the service fails the test.
  void registerService(Completion) override { ADD_FAILURE() << "nothing may ask to enable the service"; }
};

struct Received final {
  int messages = 0;
  // Counts every message the server hands over.
  void didReceiveMessage(const std::string&) { ++messages; }
};

}  // namespace

TEST(DaemonSend, StartsNoProcess) {
  // Counted: the way the app runs a tool (as it once asked systemctl) reaches the wrappers.
  norv::linux::ProcessCommandRunner runner;
  // Running a tool through the app's runner must move the count, which shows the wrappers are
  // reached before a count of zero is trusted.
  runner.run("/bin/true", {});
  ASSERT_EQ(processesStarted, 1);

  // A private bus keeps the fake systemd apart from the machine's real system bus.
  norv::test::PrivateDBus bus;

  norv::test::FakeSystemd systemd;
  // The fake systemd serves on its own connection, and the status reads it over a separate app
  // connection.
  ASSERT_TRUE(systemd.serveOn(bus.connect("systemd")));
  const auto folder = norv::test::makeTempDir("send");
  const QString socket = QString::fromStdString((folder / "daemon.sock").string());
  norv::daemonlink::PeerPolicy policy({::getuid()});
  norv::daemonlink::DaemonLinkServer server(socket, policy);
  Received received;
  QObject::connect(&server, &norv::daemonlink::DaemonLinkServer::messageReceived, &server,
                   [r = &received](const std::string& data) { r->didReceiveMessage(data); });
  ASSERT_TRUE(server.start());

  norv::core::QtTimerFactory timers;
  norv::linux::SystemdDaemonServiceStatus status(bus.connect("app"));
  norv::daemonlink::DaemonLinkClient link(timers, socket);
  norv::core::SharedDefaults defaults(norv::core::SharedDefaultsOptions{folder / "defaults.json"});
  norv::shell::WindowManager windows;
  norv::test::FakeAlertManager alerts;
  NoRegistration registration;
  norv::test::RecordingCrashReporter reports;
  // Built without the screen and opener callbacks, which these sends do not use.
  norv::daemonlink::DaemonManager manager({link, status, registration, defaults, windows, alerts, reports});

  // The baseline is taken after setup, so only the sends and the state reads they cause are
  // counted.
  const int started = processesStarted;
  constexpr int kSends = 20;
  // 20 rounds of 3 messages each, so the server must see 60.
  for (int i = 0; i < kSends; ++i) {
    norv::test::runTask(manager.send(norv::daemonlink::DaemonLinkMessage::trafficMonitoringSettingsDidUpdate()));
    norv::test::runTask(manager.send(norv::daemonlink::DaemonLinkMessage::applicationBlockingSettingsDidUpdate()));
    norv::test::runTask(manager.shutdownSystem());
  }
  // Waits up to 10 seconds for all 60 messages, so every send finished before the count is
  // compared.
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return received.messages == 3 * kSends; },
                                                     std::chrono::milliseconds(10000)));
  // An unchanged count means no process was started while sending.
  EXPECT_EQ(processesStarted, started);
}
