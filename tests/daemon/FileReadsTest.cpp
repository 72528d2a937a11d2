// The daemon reads each of the console user's files once for each change of it:
// a start, a flood of notices or the look at the keys every two seconds read
// nothing that has not changed since it was last read.
#include "tests/daemon/support/DaemonFixture.h"

#include "core/utils/Iso8601.h"
#include "daemon/UserFileReading.h"

#include "tests/support/TestEnvironment.h"

#include <fstream>

using namespace norv::daemon;
using namespace norv::daemon_test;

namespace {

// The daemon as its composition root builds it, over files whose stamps the test
// moves on each time it changes one.
struct FileReads : DaemonFixture {
  int settingsChanges = 0;
  int defaultsChanges = 0;
  static StampOf stampCounting(const int& changes) {
    return [&changes] { return std::optional<FileStamp>(FileStamp{.inode = static_cast<ino_t>(changes + 1)}); };
  }
  StampedSettings settingsRead{load, stampCounting(settingsChanges)};
  StampedDefaults keysRead{defaults, stampCounting(defaultsChanges)};
  SharedDefaultsMonitor readKeeper{keysRead};
  Daemon reading{
      DaemonServices{keysRead, settingsRead, readKeeper, web, blocker, worker, commands, clock, "/root/sbin/shutdown"}};

  void SetUp() override {
    settings.websiteBlockerSettings = websites(true, true, {"standalone.example"});
    settings.deepWorkSessions = {
        session(kSessionId, 1500, websites(true, true, {"session.example"}), apps(false, false, {}))};
    reading.start();
    worker.runReady();
  }
  void tell(const std::string& text) {
    reading.didReceiveMessage(text);
    worker.runReady();
  }
  struct Reads {
    int settings;
    int defaults;
    bool operator==(const Reads&) const = default;
  };
  Reads reads() const { return {load.reads, defaults.reads()}; }
  Reads readsSince(const Reads& before) const {
    return {load.reads - before.settings, defaults.reads() - before.defaults};
  }
};

std::ostream& operator<<(std::ostream& out, const FileReads::Reads& r) {
  return out << "settings " << r.settings << ", defaults " << r.defaults;
}

}  // namespace

TEST_F(FileReads, ASessionsStartReadsEachFileOnceAndTheLooksAfterItNone) {
  const auto before = reads();
  // The app stores the keys, then tells.
  storeKeys(kSessionId, norv::core::iso8601String(kNow + 25min));
  ++defaultsChanges;
  tell(R"({"deepWorkSessionHasStarted":{"sessionId":")" + kSessionId + R"("}})");
  ASSERT_EQ(web.calls.back(), (Call{"start", {"session.example"}, {}, false}));
  // The settings did not change since the start-up read them.
  EXPECT_EQ(readsSince(before), (Reads{0, 1}));

  const auto started = reads();
  worker.advance(10 * Daemon::kKeysCheckInterval);
  EXPECT_EQ(readsSince(started), (Reads{0, 0})) << "five looks at unchanged keys";

  // The app takes the keys out and tells; the look after reads them once.
  const auto running = reads();
  defaults.clear();
  ++defaultsChanges;
  tell(R"({"deepWorkSessionHasStopped":{}})");
  worker.advance(Daemon::kKeysCheckInterval);
  EXPECT_EQ(web.calls.back(), (Call{"start", {"standalone.example"}, {}, false}));
  EXPECT_EQ(readsSince(running), (Reads{0, 1}));
}

TEST_F(FileReads, SettingsNoticesReadTheSettingsOnlyWhenTheFileChanged) {
  const auto before = reads();
  for (int i = 0; i < 5; ++i) tell(R"({"trafficMonitoringSettingsDidUpdate":{}})");
  EXPECT_EQ(readsSince(before).settings, 0);

  settings.websiteBlockerSettings = websites(true, true, {"next.example"});
  ++settingsChanges;
  tell(R"({"trafficMonitoringSettingsDidUpdate":{}})");
  tell(R"({"applicationBlockingSettingsDidUpdate":{}})");
  EXPECT_EQ(readsSince(before).settings, 1);
  EXPECT_EQ(web.calls.back(), (Call{"start", {"next.example"}, {}, false}));
}

// A file that cannot be read is never kept: it is read, and said, again each time,
// and the settings read last stay in force.
TEST_F(FileReads, SettingsThatCannotBeReadAreReadAgainEachTime) {
  settingsReadable = false;
  ++settingsChanges;
  const auto before = reads();
  tell(R"({"trafficMonitoringSettingsDidUpdate":{}})");
  tell(R"({"trafficMonitoringSettingsDidUpdate":{}})");
  EXPECT_EQ(readsSince(before).settings, 2);
  settingsReadable = true;
  tell(R"({"trafficMonitoringSettingsDidUpdate":{}})");
  EXPECT_EQ(readsSince(before).settings, 3);
}

// The daemon's own writes are read back, never taken from what it meant to write.
TEST_F(FileReads, AWriteOfTheDaemonsOwnIsReadBack) {
  storeKeys(kOtherId, norv::core::iso8601String(kNow + 20min));  // names no session
  ++defaultsChanges;
  defaults.writesFail = true;
  tell(R"({"deepWorkSessionHasStarted":{"sessionId":")" + kOtherId + R"("}})");
  EXPECT_TRUE(log.contains("The session keys could not be deleted; they stay in the shared defaults."));
}

TEST(FileStamps, ChangeWhenTheFileIsReplacedAndAreNoneForALinkOrNoFile) {
  const auto dir = norv::test::makeTempDir("stamps");
  const auto file = dir / "defaults.json";
  const auto write = [](const std::filesystem::path& path) { std::ofstream(path) << R"({"sessionId":"x"})"; };
  const auto stamp = stampOfFile(file);
  EXPECT_FALSE(stamp()) << "no file";
  write(file);
  const auto first = stamp();
  ASSERT_TRUE(first);
  EXPECT_EQ(stamp(), first);
  // Replaced whole with the same bytes, as the app writes it: a new inode.
  write(dir / "new.json");
  std::filesystem::rename(dir / "new.json", file);
  EXPECT_NE(stamp(), first);

  std::filesystem::create_symlink(file, dir / "link.json");
  EXPECT_FALSE(stampOfFile(dir / "link.json")());
}
