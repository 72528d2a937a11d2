/*
 * Tests the shared JSON defaults store. Every read loads the file afresh and every write changes
 * the current file, so two SharedDefaults objects on the same path see each other's changes at
 * once. The fixture gives each test a fresh temporary home, can require an owning uid, and
 * collects log lines so a test can tell a refused write from one that went through. The tests
 * cover how stored values read as strings and booleans, clearing, refusing symlinks and foreign
 * owners, root keeping the user as owner, giving up on a held lock by an injected clock, and two
 * processes writing at once.
 */
#include "core/storage/Constants.h"
#include "core/storage/SharedDefaults.h"

#include "core/fs/AtomicFile.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <future>
#include <thread>

namespace fs = std::filesystem;
using namespace norv::core;
using nlohmann::json;

namespace {

// Each test gets its own temporary home, so files and locks from one test never reach another.
class SharedDefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = norv::test::makeTempDir("home");
    file = Constants::sharedDefaultsFile(home);
  }
  // With `owner` set, the store accepts only a file belonging to that uid and creates no folders
  // (see the owner test); without it, the first write creates the folder and file.
  SharedDefaults make(std::optional<uid_t> owner = std::nullopt) {
    return SharedDefaults(
        {.file = file, .requiredOwner = owner, .log = [this](std::string_view m) { logged.emplace_back(m); }});
  }
  // Parses the file directly, not through the store, so a test sees what really landed on disk; it
  // throws if the file is missing or not JSON.
  json onDisk() const { return json::parse(norv::test::readFile(file)); }
  // Plants text as another process or a damaged write would, with none of the store's checks.
  void writeRaw(const std::string& text) const {
    fs::create_directories(file.parent_path());
    norv::test::writeFile(file, text);
  }

  fs::path home;
  fs::path file;
  // Every message the store logged; an empty list means no call was refused.
  std::vector<std::string> logged;
};

}  // namespace

TEST_F(SharedDefaultsTest, StoresReadsAndRemovesValues) {
  auto defaults = make();
  EXPECT_EQ(file, home / ".config/group.com.brindlelabs.norv/defaults.json");
  EXPECT_EQ(defaults.string("sessionId"), std::nullopt);
  EXPECT_FALSE(defaults.boolean("has_completed_onboarding"));
  // A read of a missing file gives nullopt or false and leaves the disk as it was.
  EXPECT_FALSE(fs::exists(file)) << "reads create nothing";

  defaults.set("sessionId", "0F8FAD5B-D9CB-469F-A165-70867728950E");
  defaults.set("has_completed_onboarding", true);
  defaults.set("list", std::vector<std::string>{"a", "b"});
  defaults.set("count", 3);
  EXPECT_EQ(defaults.string("sessionId"), "0F8FAD5B-D9CB-469F-A165-70867728950E");
  EXPECT_TRUE(defaults.boolean("has_completed_onboarding"));
  EXPECT_EQ(defaults.stringArray("list"), (std::vector<std::string>{"a", "b"}));
  // An integer comes back as an int64 DefaultsValue.
  EXPECT_EQ(defaults.value("count"), DefaultsValue(std::int64_t{3}));
  // A string value read as an array gives nullopt; it is not converted.
  EXPECT_EQ(defaults.stringArray("sessionId"), std::nullopt);
  EXPECT_EQ(onDisk()["has_completed_onboarding"], true);

  // Setting nullopt removes the key, as removeObject does.
  defaults.set("sessionId", std::nullopt);
  defaults.removeObject("list");
  EXPECT_EQ(defaults.string("sessionId"), std::nullopt);
  EXPECT_EQ(defaults.stringArray("list"), std::nullopt);
  EXPECT_FALSE(onDisk().contains("sessionId"));

  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // A new file gets mode 0600, so only its owner can read or write it.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(logged.empty());
}

TEST_F(SharedDefaultsTest, BooleanReadingOfStoredValues) {
  writeRaw(R"({"t":true,"one":1,"zero":0,"yes":"YES","no":"no","text1":"1","half":0.5,"list":["x"],"obj":{}})");
  auto defaults = make();
  // True for any nonzero number (0.5 included), "YES" and "1"; false for 0, "no", arrays, objects
  // and missing keys.
  const std::pair<const char*, bool> cases[] = {{"t", true},    {"one", true},     {"zero", false}, {"yes", true},
                                                {"no", false},  {"text1", true},   {"half", true},  {"list", false},
                                                {"obj", false}, {"missing", false}};
  for (const auto& [key, expected] : cases) EXPECT_EQ(defaults.boolean(key), expected) << key;
  // A number read as a string comes back as its text.
  EXPECT_EQ(defaults.string("one"), "1");
  // An object is not a DefaultsValue, so it reads as nullopt.
  EXPECT_EQ(defaults.value("obj"), std::nullopt);
}

// Nothing is cached: `daemon` sees `app`'s write, and both see the file written behind their
// backs.
TEST_F(SharedDefaultsTest, EveryReadSeesTheLatestFile) {
  auto app = make();
  auto daemon = make();
  app.set("sessionExpiresAt", "2025-03-14T09:30:00Z");
  EXPECT_EQ(daemon.string("sessionExpiresAt"), "2025-03-14T09:30:00Z");
  writeRaw(R"({"sessionExpiresAt":"2026-01-01T00:00:00Z","foreign":1})");
  EXPECT_EQ(app.string("sessionExpiresAt"), "2026-01-01T00:00:00Z");
  daemon.set("sessionId", "X");
  // The write merged into the file as it stood, keeping the foreign key and the raw value.
  EXPECT_EQ(onDisk(), json::parse(R"({"sessionExpiresAt":"2026-01-01T00:00:00Z","foreign":1,"sessionId":"X"})"));
}

TEST_F(SharedDefaultsTest, ClearRemovesEveryKeyIncludingTheTokenAndSessionKeys) {
  writeRaw(R"({"kyds_paff_wmqci":"secret","sessionId":"A","sessionExpiresAt":"B","websites_allowances":"[]"})");
  auto defaults = make();
  // The refused key is still readable when it is already in the file; clear then removes it with
  // all the rest.
  EXPECT_EQ(defaults.string("kyds_paff_wmqci"), "secret") << "readable, so it can be moved out";
  defaults.clear();
  EXPECT_EQ(onDisk(), json::object());
  EXPECT_EQ(defaults.string("sessionId"), std::nullopt);
  EXPECT_EQ(defaults.suiteName(), "group.com.brindlelabs.norv");
}

// Setting this key stores nothing and logs exactly once, and that log line does not contain the
// value.
TEST_F(SharedDefaultsTest, NeverStoresTheSignInToken) {
  auto defaults = make();
  defaults.set("kyds_paff_wmqci", "eyJhbGciOi.secret.token");
  EXPECT_EQ(defaults.string("kyds_paff_wmqci"), std::nullopt);
  // The only write was refused, so the file may never have been created.
  if (fs::exists(file)) {
    EXPECT_EQ(onDisk().dump().find("secret"), std::string::npos);
  }
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].find("secret"), std::string::npos);
}

// A symlink at the file's path: reads see nothing, writes and clear are refused with a log, and
// both the link and its target stay as they were.
TEST_F(SharedDefaultsTest, NeverFollowsSymlinks) {
  const auto target = norv::test::makeTempDir("elsewhere") / "target.json";
  norv::test::writeFile(target, R"({"sessionId":"from-target"})");
  fs::create_directories(file.parent_path());
  fs::create_symlink(target, file);

  auto defaults = make();
  EXPECT_EQ(defaults.string("sessionId"), std::nullopt);
  defaults.set("sessionId", "new");
  defaults.clear();
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(json::parse(norv::test::readFile(target)), json::parse(R"({"sessionId":"from-target"})"));
  EXPECT_FALSE(logged.empty());
}

// A store with a required owner neither creates folders nor writes a missing file; once the file
// exists with that owner, it reads and writes like any other store.
TEST_F(SharedDefaultsTest, RequiredOwnerIsCheckedAndKeptAndFoldersAreNotCreated) {
  const uid_t me = ::geteuid();
  auto daemon = make(me);
  daemon.set("sessionId", "A");
  EXPECT_FALSE(fs::exists(file)) << "the daemon does not create the user's folders";

  make().set("sessionId", "A");
  EXPECT_EQ(daemon.string("sessionId"), "A");
  daemon.set("sessionExpiresAt", "B");
  EXPECT_EQ(make().string("sessionExpiresAt"), "B");

  // A store requiring another uid reads nothing from this file and cannot write to it.
  auto stranger = make(me + 1);
  EXPECT_EQ(stranger.string("sessionId"), std::nullopt);
  stranger.set("sessionId", "evil");
  EXPECT_EQ(make().string("sessionId"), "A");
}

TEST_F(SharedDefaultsTest, RootWritingAUsersCopyKeepsTheUserAsOwner) {
  // 4321 is just some uid other than root's, so the file and lock must be handed to it.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to own files for another user";
  const uid_t user = 4321;
  fs::create_directories(file.parent_path());
  ASSERT_EQ(::chown(file.parent_path().c_str(), user, user), 0);

  auto daemon = make(user);
  daemon.set("sessionId", "A");  // new file and new lock, both handed to the user
  daemon.set("sessionExpiresAt", "B");
  // Both the defaults file and its lock end up with the user's uid and gid, not root's.
  for (const auto& path : {file, file.parent_path() / ".defaults.json.lock"}) {
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0) << path;
    EXPECT_EQ(st.st_uid, user) << path;
    EXPECT_EQ(st.st_gid, user) << path;
  }
  EXPECT_EQ(daemon.string("sessionExpiresAt"), "B");
  // A store requiring uid 0 refuses the file, so the file is not root's.
  EXPECT_EQ(make(0).string("sessionId"), std::nullopt) << "a root-owned copy would be refused";
}

// The daemon judges the user's folder (a real folder of that user) and then
// writes through that same open folder. A user swapping the folder's path for a
// link to a folder of root's while the daemon writes must never get a file or a
// lock of theirs into root's folder.
TEST_F(SharedDefaultsTest, RootNeverWritesIntoAFolderSwappedInForTheUsersOne) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to own files for another user";
  const uid_t user = 4321;
  const fs::path folder = file.parent_path();
  const fs::path aside = home / "aside";
  const fs::path rootsFolder = home / "roots";
  fs::create_directories(folder);
  fs::create_directories(rootsFolder);
  ASSERT_EQ(::chown(folder.c_str(), user, user), 0);

  std::atomic<bool> stop{false};
  // The swapper moves the real folder aside, puts a symlink to root's folder at its path, then
  // removes the link and puts the real folder back, so the daemon sometimes finds root's folder at
  // that path.
  std::thread swapper([&] {
    while (!stop) {
      // While the folder cannot be moved, the swapper tries again.
      if (::rename(folder.c_str(), aside.c_str()) != 0) continue;
      (void)::symlink(rootsFolder.c_str(), folder.c_str());
      (void)::unlink(folder.c_str());
      (void)::rename(aside.c_str(), folder.c_str());
      std::this_thread::yield();  // give the daemon a turn at the real folder
    }
  });
  auto daemon = make(user);
  // Until enough writes went through (a refused one logs why), within bounds.
  int written = 0;
  // Stops after 300 writes that went through, or after 20000 attempts if the swapper keeps
  // winning.
  for (int attempt = 0; written < 300 && attempt < 20000; ++attempt) {
    const size_t failures = logged.size();
    daemon.set("sessionId", std::to_string(attempt));
    // A refused write logs, so a write counts only when the log did not grow.
    if (logged.size() == failures) ++written;
  }
  stop = true;
  swapper.join();

  std::vector<std::string> planted;
  for (const auto& entry : fs::directory_iterator(rootsFolder)) planted.push_back(entry.path().filename().string());
  EXPECT_TRUE(planted.empty()) << planted.front();
  EXPECT_GT(written, 0) << "the daemon never had a turn at the real folder";
  EXPECT_TRUE(make(user).value("sessionId").has_value()) << "its writes landed in the user's folder";
}

// The lock file is the user's: a process of theirs holding it for ever must
// not hang the daemon. It gives up on the write (and says so); reads need no lock.
TEST_F(SharedDefaultsTest, TheDaemonGivesUpOnALockThatIsNeverReleased) {
  // This first write leaves the folder, the file and the lock file in place.
  make().set("sessionId", "A");  // folder, file and lock in place
  const fs::path lockFile = file.parent_path() / ".defaults.json.lock";
  const int holder = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  // flock locks belong to an open file description, so the daemon's own open of the lock conflicts
  // with this one even within this process.
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);

  // An hour by the wall, but every look at this clock moves it on a minute: the
  // wait ends after a few looks only if it is measured by the clock it was given.
  struct SteppingClock final : IClock {
    // Mutable because steadyNow is const but must move the time on.
    mutable SteadyTime now{};
    WallTime wallNow() const override { return WallTime{}; }
    // Each look moves the time a minute, so the one-hour timeout runs out after about sixty looks
    // with no real waiting.
    SteadyTime steadyNow() const override { return now += std::chrono::minutes(1); }
  } clock;
  std::vector<std::string> daemonLog;
  SharedDefaults daemon({.file = file,
                         .requiredOwner = ::geteuid(),
                         .log = [&](std::string_view m) { daemonLog.emplace_back(m); },
                         .lockTimeout = std::chrono::hours(1),
                         .clock = &clock});
  // The write runs on another thread so a wait that never ends shows up as a timeout, not a hung
  // test.
  auto write = std::async(std::launch::async, [&] { daemon.set("sessionId", "B"); });
  const bool returned = write.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  ::close(holder);  // lets a writer that is still waiting go on
  write.wait();
  // Asserted only after the write has finished, so the thread is not still using the store and its
  // log when the test ends.
  ASSERT_TRUE(returned) << "the daemon waited for the lock for ever";
  EXPECT_EQ(make().string("sessionId"), "A");
  // The timed-out write changed nothing, and the read did not need the lock.
  EXPECT_EQ(daemon.string("sessionId"), "A");
  ASSERT_EQ(daemonLog.size(), 1u);
  EXPECT_NE(daemonLog[0].find("cannot lock"), std::string::npos) << daemonLog[0];

  daemon.set("sessionId", "B");  // the lock is free again
  EXPECT_EQ(make().string("sessionId"), "B");
}

// Two processes writing different keys 1,000 times each lose no key.
TEST_F(SharedDefaultsTest, TwoProcessesWritingConcurrentlyLoseNoKey) {
  constexpr int kWrites = 1000;
  make().set("start", true);  // folder in place before the race
  pid_t children[2];
  // Each child makes its own store and leaves by _exit, so the test framework's exit handling runs
  // only in the parent.
  for (int p = 0; p < 2; ++p) {
    children[p] = ::fork();
    ASSERT_GE(children[p], 0);
    if (children[p] == 0) {
      SharedDefaults defaults({.file = file});
      const std::string prefix = p == 0 ? "app." : "daemon.";
      // Each set reads the current file and writes it back with one key added, so a write made
      // from a stale read would lose the other process's keys.
      for (int i = 0; i < kWrites; ++i) defaults.set(prefix + std::to_string(i), std::to_string(i));
      ::_exit(0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const json object = onDisk();
  // 1000 app keys, 1000 daemon keys and "start": 2001.
  EXPECT_EQ(object.size(), 2u * kWrites + 1);
  for (int i = 0; i < kWrites; ++i) {
    EXPECT_EQ(object.value("app." + std::to_string(i), ""), std::to_string(i));
    EXPECT_EQ(object.value("daemon." + std::to_string(i), ""), std::to_string(i));
  }
}

// values reads the file once and returns one optional per key, in the order of the keys, with
// nullopt for each missing key.
TEST_F(SharedDefaultsTest, ValuesOfSeveralKeysComeFromOneReading) {
  auto defaults = make();
  constexpr std::array<std::string_view, 3> keys{"sessionId", "missing", "sessionExpiresAt"};
  // Missing file: three nullopts.
  EXPECT_EQ(defaults.values(keys), (std::vector<std::optional<DefaultsValue>>(3)));
  writeRaw(R"({"sessionId":"A","sessionExpiresAt":"2026-03-14T10:00:00Z","n":{"x":1}})");
  // Keys not asked for, such as "n", play no part in the result.
  EXPECT_EQ(defaults.values(keys), (std::vector<std::optional<DefaultsValue>>{std::string("A"), std::nullopt,
                                                                              std::string("2026-03-14T10:00:00Z")}));
  // A file that is not an object reads as empty, as each key alone does.
  writeRaw("[1]");
  EXPECT_EQ(defaults.values(keys), (std::vector<std::optional<DefaultsValue>>(3)));
}
