// The real daemon binary in a temporary root, under the faults a local attacker
// or a crash can cause: it must not run deaf, read without bound, hang on stop
// or leave its temporary files behind.
#include "tests/daemon/support/DaemonRoot.h"

#include <fstream>

using namespace norv::daemon_test;

namespace {

// The highest memory use of a running process, in KiB (VmHWM).
long peakKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

TEST(DaemonFaults, WhenItCannotListenItExitsWithAnErrorStatus) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  // A folder where the socket belongs: not a stale socket, so it stays and bind fails.
  fs::create_directories(d.socket() / "taken");
  d.start();
  EXPECT_EQ(d.waitForExit(), 1) << d.log();
  EXPECT_NE(d.log().find("Exiting with code 1."), std::string::npos) << d.log();
}

TEST(DaemonFaults, AHugeSparseSettingsFileIsRefusedWithBoundedMemory) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  // 4 GiB that cost no disk space; the owner is still alice.
  ASSERT_EQ(::truncate(d.settingsFile().c_str(), 4LL << 30), 0);
  ASSERT_TRUE(d.startAndWait()) << d.log();
  const std::string refused = "Cannot read the console user's settings (";
  EXPECT_NE(d.log().find(refused), std::string::npos) << d.log();
  LinkClient app(d.socket());
  ASSERT_TRUE(app.notice(R"({"trafficMonitoringSettingsDidUpdate":{}})"));
  ASSERT_TRUE(app.notice(startNotice(kUnknownId)));
  ASSERT_TRUE(d.waitForLog("The session cannot be enforced: no settings could be read.")) << d.log();
  EXPECT_EQ(countOf(d.log(), refused), 1) << "said once for the same reason";
  EXPECT_LT(peakKiB(d.pid()), 200 * 1024) << d.log();
  EXPECT_EQ(d.hosts(), kHosts);  // nothing applied from a file it did not read
}

TEST(DaemonFaults, SigtermEndsItPromptlyWhileAToolRunsAndTheBlockStays) {
  DaemonRoot d;
  // The filter tool hangs (a slow or stuck nft) and says where it waits.
  const fs::path sleeperPid = d.root() / "calls/nft-sleeper";
  d.tool("usr/sbin/nft", "cat > /dev/null\necho $$ > '" + sleeperPid.string() + "'\nexec sleep 120\n");
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  d.start();
  ASSERT_TRUE(eventually([&] { return fs::exists(sleeperPid); })) << d.log();
  const std::string hostsBefore = d.hosts();
  const auto signalled = std::chrono::steady_clock::now();
  d.signal(SIGTERM);
  // Well under the tool's two minutes and systemd's stop timeout.
  EXPECT_EQ(d.waitForExit(5s), 0) << d.log();
  EXPECT_LT(std::chrono::steady_clock::now() - signalled, 5s);
  EXPECT_NE(d.log().find("Norv Blocker Daemon received SIGTERM, shutting down..."), std::string::npos) << d.log();
  EXPECT_EQ(d.hosts(), hostsBefore);
  // The stuck tool is the test's to end.
  const auto pid = std::atoi(readFile(sleeperPid).c_str());
  if (pid > 0) ::kill(pid, SIGKILL);
}

TEST(DaemonFaults, TemporaryFilesOfInterruptedWritesAreGoneAfterARestart) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  const fs::path defaultsFolder = d.root() / "home/alice/.config/group.com.brindlelabs.norv";
  // What kills during writes of the hosts file, its backup and the shared defaults leave.
  const std::vector<fs::path> stale = {d.root() / "etc/.hosts.tmp-a1b2c3d4", d.root() / "etc/.hosts.tmp-zzzz9999",
                                       d.root() / "etc/.hosts.norv.backup.tmp-00000000",
                                       defaultsFolder / ".defaults.json.tmp-abcdefgh"};
  // Files of other names, or not of the pattern, stay.
  const std::vector<fs::path> kept = {d.root() / "etc/.hosts.tmp-short", d.root() / "etc/.passwd.tmp-a1b2c3d4",
                                      d.root() / "etc/hosts.tmp-a1b2c3d4", defaultsFolder / "notes.txt"};
  for (const auto& path : stale) writeFile(path, "partial");
  for (const auto& path : kept) writeFile(path, "mine");
  for (const auto& path : {stale.back(), kept.back()}) d.chownToAlice(path);
  ASSERT_TRUE(d.startAndWait()) << d.log();
  for (const auto& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
  for (const auto& path : kept) EXPECT_TRUE(fs::exists(path)) << path;
  EXPECT_NE(d.hosts().find("0.0.0.0\tstandalone.example"), std::string::npos) << d.hosts();
}
