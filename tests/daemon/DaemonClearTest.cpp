// "--clear" of the real daemon binary in a temporary root: what the package's
// removal runs to lift every block the daemon left in place.
#include "tests/daemon/support/DaemonRoot.h"

using namespace norv::daemon_test;

namespace {

const fs::path kBackup = "etc/hosts.norv.backup";
const fs::path kSocket = "run/com.brindlelabs.norv.daemon.sock";

// A root as a stopped daemon leaves it: its block in the hosts file, the backup, its table loaded
// through the (recording) nft and its socket file.
void blockThenStop(DaemonRoot& d) {
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  ASSERT_TRUE(d.startAndWait()) << d.log();
  ASSERT_TRUE(eventually([&] { return d.hosts().find("0.0.0.0\tstandalone.example") != std::string::npos; }))
      << d.log();
  d.signal(SIGTERM);
  ASSERT_EQ(d.waitForExit(), 0) << d.log();
  ASSERT_TRUE(fs::exists(d.root() / kBackup));
  ASSERT_TRUE(fs::exists(d.root() / kSocket));
}

}  // namespace

TEST(DaemonClear, LiftsTheBlockTheBackupTheTableAndTheSocket) {
  DaemonRoot d;
  blockThenStop(d);
  const auto nftBefore = d.nftCalls().size();
  // A cleared cache the stopped daemon had not removed yet, in alice's home.
  d.fillBrowserCache(20);
  const fs::path cache = d.browserCache().parent_path().parent_path();
  fs::create_directory(cache / "com.brindlelabs.norv.cleared");
  struct stat alice {};
  ASSERT_EQ(::stat(cache.c_str(), &alice), 0);
  ASSERT_EQ(::chown((cache / "com.brindlelabs.norv.cleared").c_str(), alice.st_uid, alice.st_gid), 0);
  fs::rename(d.browserCache(), cache / "com.brindlelabs.norv.cleared/chromium-Default.1.0");

  EXPECT_EQ(d.clear(), 0) << d.clearLog();
  EXPECT_EQ(d.hosts(), kHosts);  // the user's own lines, byte for byte
  EXPECT_FALSE(fs::exists(d.root() / kBackup));
  EXPECT_FALSE(fs::exists(fs::symlink_status(d.root() / kSocket)));
  const std::string nft = d.nftCalls().substr(nftBefore);
  EXPECT_NE(nft.find("nft -f -\ntable inet norv\ndelete table inet norv\n"), std::string::npos) << nft;
  for (const auto& entry : fs::directory_iterator(d.root() / "etc"))
    EXPECT_EQ(entry.path().filename().string().find("norv"), std::string::npos) << entry.path();
  EXPECT_FALSE(fs::exists(cache / "com.brindlelabs.norv.cleared")) << "nothing of Norv's stays in a home";
  EXPECT_TRUE(fs::exists(cache / "chromium"));

  // Run again (a removal that is retried): nothing left to do is no failure.
  EXPECT_EQ(d.clear(), 0) << d.clearLog();
  EXPECT_EQ(d.hosts(), kHosts);
}

TEST(DaemonClear, RefusesWhileTheDaemonRuns) {
  DaemonRoot d;
  d.writeSettings(standaloneAndOneSession({"standalone.example"}, {"session.example"}));
  ASSERT_TRUE(d.startAndWait()) << d.log();
  ASSERT_TRUE(eventually([&] { return d.hosts().find("0.0.0.0\tstandalone.example") != std::string::npos; }));
  const std::string blocked = d.hosts();

  // It would write its block again the moment it were lifted.
  EXPECT_EQ(d.clear(), 1);
  EXPECT_NE(d.clearLog().find("The daemon is running: stop it first"), std::string::npos) << d.clearLog();
  EXPECT_EQ(d.hosts(), blocked);
  EXPECT_TRUE(fs::exists(d.root() / kBackup));
  EXPECT_TRUE(d.running());
}

TEST(DaemonClear, WhatCannotBeLiftedIsReportedAndTheRestStillGoes) {
  struct Case {
    const char* name;
    std::string hosts;  // written over the daemon's hosts file; empty: the daemon's, blocked
    bool nftFails;
    std::string expectedHosts;
    bool backupKept;
    const char* logLine;
  } cases[] = {
      // The table stays, but the hosts file is the user's again.
      {"nft fails", "", true, kHosts, false, "Could not remove the packet filter table"},
      // A start marker without its end is left as it is, and so is the user's way back.
      {"unmatched marker", kHosts + "\n# Norv Block Start\n0.0.0.0\ta.example\n", false,
       kHosts + "\n# Norv Block Start\n0.0.0.0\ta.example\n", true, "still holds Norv's markers"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DaemonRoot d;
    blockThenStop(d);
    if (!c.hosts.empty()) writeFile(d.hostsFile(), c.hosts);
    if (c.nftFails) d.tool("usr/sbin/nft", "echo 'Error: no table' >&2\nexit 1\n");

    EXPECT_EQ(d.clear(), 1) << d.clearLog();
    EXPECT_NE(d.clearLog().find(c.logLine), std::string::npos) << d.clearLog();
    EXPECT_EQ(d.hosts(), c.expectedHosts);
    EXPECT_EQ(fs::exists(d.root() / kBackup), c.backupKept);
  }
}
