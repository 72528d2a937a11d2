#include "core/state/SettingsStore.h"

#include "core/domain/DecodeError.h"
#include "core/domain/SettingsCodec.h"
#include "core/fs/AtomicFile.h"
#include "core/state/AppState.h"
#include "core/storage/Constants.h"
#include "core/storage/DiskStorage.h"
#include "core/storage/SettingsRepository.h"
#include "core/time/ManualClock.h"
#include "core/usecases/UseCases.h"
#include "tests/core/services/ServicesFakes.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;
using namespace norv::core;
using norv::test::FakeAutostartEntry;

namespace {

// The store over the real repository and disk storage, in a temporary home.
class SettingsStoreTest : public ::testing::Test {
 protected:
  Settings onDisk() const { return decodeSettings(norv::test::readFile(file)); }

  fs::path file = Constants::settingsFile(norv::test::makeTempDir("home"));
  DiskStorage disk;
  SettingsRepository repository{disk, file};
  SettingsStore store{&repository};
};

DeepWorkSession sessionNamed(const std::string& name) {
  DeepWorkSession session = DeepWorkSession::makeDefault();
  session.name = name;
  return session;
}

}  // namespace

// The sessions use case used to load, change and save the file itself while the
// app held its own copy: the next save of that copy dropped the session.
TEST_F(SettingsStoreTest, ASessionSavedByTheUseCaseSurvivesAChangeMadeElsewhere) {
  AppState state(store);
  ManageDeepWorkSessionsUseCase sessions(store);
  FakeAutostartEntry autostartEntry;
  ToggleLaunchAtLoginUseCase launchAtLogin(store, autostartEntry);

  sessions.addSession(sessionNamed("Write"));
  state.editSettings([](Settings& s) { s.breakSettings.isEnabled = true; });
  launchAtLogin.execute(true);

  const Settings saved = onDisk();
  ASSERT_EQ(saved.deepWorkSessions.size(), 1u);
  EXPECT_EQ(saved.deepWorkSessions[0].name, "Write");
  EXPECT_TRUE(saved.breakSettings.isEnabled);
  EXPECT_TRUE(saved.launchAtLogin);
  EXPECT_EQ(encodeSettings(state.settings()), encodeSettings(saved)) << "memory and file agree";
}

TEST_F(SettingsStoreTest, ObserversAreToldAfterTheSaveInTheOrderTheySubscribed) {
  std::vector<std::string> calls;
  Subscription first = store.observe([&](const Settings& s) {
    calls.push_back("first " + std::to_string(onDisk().breakSettings.breakDurationInSeconds) + " " +
                    std::to_string(s.breakSettings.breakDurationInSeconds));
  });
  Subscription second = store.observe([&](const Settings&) { calls.push_back("second"); });

  store.update([](Settings& s) { s.breakSettings.breakDurationInSeconds = 300; });
  store.replace(store.settings());  // an equal document is still a change
  EXPECT_EQ(calls, (std::vector<std::string>{"first 300 300", "second", "first 300 300", "second"}));

  calls.clear();
  first.reset();
  store.update([](Settings& s) { s.autoRestartOnQuit = true; });
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
  {
    Subscription gone = store.observe([&](const Settings&) { calls.push_back("gone"); });
  }
  store.update([](Settings&) {});
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "second"}));
}

TEST_F(SettingsStoreTest, AnObserverMayChangeTheSettingsAndDropSubscriptions) {
  std::vector<int> seen;
  Subscription later;
  Subscription changer = store.observe([&](const Settings& s) {
    if (s.breakSettings.breakDurationInSeconds == 1) {
      later.reset();  // not called for this change any more
      store.update([](Settings& settings) { settings.breakSettings.breakDurationInSeconds = 2; });
    }
  });
  later = store.observe(
      [&](const Settings& s) { seen.push_back(static_cast<int>(s.breakSettings.breakDurationInSeconds)); });
  Subscription last = store.observe(
      [&](const Settings& s) { seen.push_back(100 + static_cast<int>(s.breakSettings.breakDurationInSeconds)); });

  store.update([](Settings& s) { s.breakSettings.breakDurationInSeconds = 1; });
  // The nested change told everyone still subscribed; then the outer round went on.
  EXPECT_EQ(seen, (std::vector<int>{102, 102}));
  EXPECT_EQ(onDisk().breakSettings.breakDurationInSeconds, 2);
}

TEST_F(SettingsStoreTest, AChangeThatCannotBeSavedIsNotMadeAndReachesTheCaller) {
  store.update([](Settings& s) { s.launchAtLogin = true; });
  int told = 0;
  Subscription observer = store.observe([&](const Settings&) { ++told; });

  // The settings folder is replaced by a file: nothing can be written there.
  fs::remove_all(file.parent_path());
  norv::test::writeFile(file.parent_path(), "not a folder");
  EXPECT_THROW(store.update([](Settings& s) { s.launchAtLogin = false; }), std::system_error);
  EXPECT_THROW(store.update([](Settings&) { throw std::runtime_error("half done"); }), std::runtime_error);
  EXPECT_TRUE(store.settings().launchAtLogin);
  EXPECT_EQ(told, 0);
}

// Start-up reads a large file on a worker thread: the read touches nothing of the store;
// adopting its result is what reload does.
TEST_F(SettingsStoreTest, AFileReadOnAWorkerChangesNothingUntilItIsAdopted) {
  EXPECT_THROW(SettingsStore(nullptr).readFile(), std::system_error) << "a store without a file reads none";
  Settings written = Settings::defaults();
  written.deepWorkSessions = {sessionNamed("From disk")};
  written.breakSettings.intervalBetweenBreaksInSeconds = 0;
  repository.save(written);
  int told = 0;
  Subscription observer = store.observe([&](const Settings&) { ++told; });

  std::optional<ISettingsStore::FileDocument> read;
  std::thread worker([&] { read = store.readFile(); });
  worker.join();
  EXPECT_TRUE(store.settings().deepWorkSessions.empty());
  EXPECT_EQ(told, 0);
  ASSERT_EQ(read->settings.deepWorkSessions.size(), 1u);
  ASSERT_EQ(read->repairs.size(), 1u) << "no time between breaks is mended, on the worker";
  EXPECT_EQ(norv::test::readFile(file), encodeSettings(written)) << "and saved only once adopted";

  const auto repairs = store.adopt(std::move(*read));
  EXPECT_EQ(repairs.size(), 1u);
  EXPECT_EQ(told, 1);
  ASSERT_EQ(store.settings().deepWorkSessions.size(), 1u);
  EXPECT_EQ(onDisk().breakSettings.intervalBetweenBreaksInSeconds, 3600) << "what is mended is saved";
}

// While the file is read at launch, a change must neither be written over the user's
// file nor lost when the file's document arrives.
TEST_F(SettingsStoreTest, AChangeMadeWhileTheFileIsReadIsMadeAgainOnItsDocument) {
  Settings written = Settings::defaults();
  written.deepWorkSessions = {sessionNamed("From disk")};
  repository.save(written);
  const std::string before = norv::test::readFile(file);
  store.holdChanges();
  store.update([](Settings& s) { s.launchAtLogin = true; });
  EXPECT_TRUE(store.settings().launchAtLogin) << "made at once";
  EXPECT_EQ(norv::test::readFile(file), before) << "written nowhere yet";

  store.adopt(store.readFile());
  EXPECT_EQ(store.settings().deepWorkSessions.size(), 1u);
  EXPECT_TRUE(store.settings().launchAtLogin);
  EXPECT_EQ(onDisk().deepWorkSessions.size(), 1u);
  EXPECT_TRUE(onDisk().launchAtLogin);

  // No document comes (a missing or unusable file): the hold ends, the caller saves.
  store.holdChanges();
  store.replace(Settings::defaults());
  EXPECT_TRUE(store.settings().deepWorkSessions.empty());
  EXPECT_TRUE(store.release());
  EXPECT_EQ(onDisk().deepWorkSessions.size(), 1u) << "written nowhere";
  EXPECT_FALSE(store.release());
  store.update([](Settings& s) { s.launchAtLogin = false; });
  EXPECT_FALSE(onDisk().launchAtLogin) << "changes are written again";
}

// A whole document given while the file is read replaces the file's document too.
TEST_F(SettingsStoreTest, ADocumentReplacedWhileTheFileIsReadReplacesItsDocument) {
  Settings written = Settings::defaults();
  written.deepWorkSessions = {sessionNamed("From disk")};
  repository.save(written);
  store.holdChanges();
  Settings replacement = Settings::defaults();
  replacement.deepWorkSessions = {sessionNamed("Given"), sessionNamed("Also given")};
  store.replace(replacement);
  store.adopt(store.readFile());
  ASSERT_EQ(store.settings().deepWorkSessions.size(), 2u);
  EXPECT_EQ(store.settings().deepWorkSessions[0].name, "Given");
  EXPECT_EQ(onDisk().deepWorkSessions.size(), 2u);
}

TEST_F(SettingsStoreTest, ReloadReadsTheFileAndKeepsTheDocumentWhenItCannot) {
  int told = 0;
  Subscription observer = store.observe([&](const Settings&) { ++told; });
  try {
    store.reload();
    FAIL() << "no file yet";
  } catch (const std::system_error& error) {
    EXPECT_TRUE(isNoSuchFile(error));
  }

  Settings written = Settings::defaults();
  written.deepWorkSessions.push_back(sessionNamed("From disk"));
  repository.save(written);
  store.reload();
  ASSERT_EQ(store.settings().deepWorkSessions.size(), 1u);
  EXPECT_EQ(told, 1);

  norv::test::writeFile(file, "{}");
  EXPECT_THROW(store.reload(), DecodeError);
  EXPECT_EQ(store.settings().deepWorkSessions.size(), 1u);
  EXPECT_EQ(told, 1);
}

TEST(AppStateOverAStore, ReportsChangesMadeThroughTheStoreByOthers) {
  norv::test::InMemorySettingsRepository repository;
  SettingsStore store(&repository);
  AppState state(store);
  QSignalSpy spy(&state, &AppState::settingsChanged);
  ManageDeepWorkSessionsUseCase(store).addSession(sessionNamed("Read"));
  EXPECT_EQ(spy.count(), 1);
  ASSERT_EQ(state.settings().deepWorkSessions.size(), 1u);
  EXPECT_EQ(repository.saves, 1);

  repository.failSave = true;
  EXPECT_THROW(state.setSettings(Settings::defaults()), std::system_error);
  EXPECT_EQ(state.settings().deepWorkSessions.size(), 1u);
  EXPECT_EQ(spy.count(), 1);
}

namespace {

// Counts the writes that reach the real repository.
struct CountingRepository final : ISettingsRepository {
  explicit CountingRepository(ISettingsRepository& inner) : real(inner) {}
  void save(const Settings& settings) override {
    ++saves;
    real.save(settings);
  }
  std::string encode(const Settings& settings) const override { return real.encode(settings); }
  void saveEncoded(std::string_view text) override {
    ++saves;
    real.saveEncoded(text);
  }
  Settings load() override { return real.load(); }
  ISettingsRepository& real;
  int saves = 0;
};

// The app's store: saves coalesced on the event loop (here a manual clock).
class CoalescingStoreTest : public SettingsStoreTest {
 protected:
  ManualClock clock;
  CountingRepository counting{repository};
};

}  // namespace

TEST_F(CoalescingStoreTest, ABurstOfChangesIsWrittenOnceAndHoldsEveryChange) {
  SettingsStore coalescing(&counting, clock);
  int told = 0;
  Subscription observer = coalescing.observe([&](const Settings&) { ++told; });
  coalescing.update([](Settings& s) { s.launchAtLogin = true; });
  coalescing.update([](Settings& s) { s.breakSettings.isEnabled = true; });
  coalescing.update([](Settings& s) { s.autoRestartOnQuit = true; });
  // The document and the observers at once; the file on the next turn.
  EXPECT_TRUE(coalescing.settings().autoRestartOnQuit);
  EXPECT_EQ(told, 3);
  EXPECT_EQ(counting.saves, 0);
  clock.advance(std::chrono::milliseconds(0));
  EXPECT_EQ(counting.saves, 1);
  const Settings saved = onDisk();
  EXPECT_TRUE(saved.launchAtLogin);
  EXPECT_TRUE(saved.breakSettings.isEnabled);
  EXPECT_TRUE(saved.autoRestartOnQuit);
  clock.advance(std::chrono::seconds(1));
  EXPECT_EQ(counting.saves, 1);
}

TEST_F(CoalescingStoreTest, AQuitRightAfterAChangeLeavesItInTheFile) {
  {
    SettingsStore coalescing(&counting, clock);
    coalescing.update([](Settings& s) { s.launchAtLogin = true; });
  }
  EXPECT_EQ(counting.saves, 1);
  EXPECT_TRUE(onDisk().launchAtLogin);
  clock.advance(std::chrono::seconds(1));  // the cancelled write never runs on a gone store
  EXPECT_EQ(counting.saves, 1);
}

TEST_F(CoalescingStoreTest, AWriteThatFailsLaterIsReportedAndTriedAgain) {
  SettingsStore coalescing(&counting, clock);
  int failures = 0;
  const auto told = coalescing.observeSaveFailures([&](const std::exception&) { ++failures; });
  // A change that throws still reaches the caller and changes nothing.
  EXPECT_THROW(coalescing.update([](Settings&) { throw std::runtime_error("half done"); }), std::runtime_error);
  EXPECT_EQ(counting.saves, 0);

  fs::remove_all(file.parent_path());
  norv::test::writeFile(file.parent_path(), "not a folder");
  coalescing.update([](Settings& s) { s.launchAtLogin = true; });
  clock.advance(std::chrono::milliseconds(0));
  EXPECT_EQ(failures, 1);

  // The folder is back: the next write carries the change that failed.
  fs::remove(file.parent_path());
  fs::create_directories(file.parent_path());
  coalescing.update([](Settings& s) { s.breakSettings.isEnabled = true; });
  clock.advance(std::chrono::milliseconds(0));
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(onDisk().launchAtLogin);
  EXPECT_TRUE(onDisk().breakSettings.isEnabled);
}

namespace {

// Two sessions that share an id, and breaks of zero and negative length: what a
// hand-edited or half-restored file may hold.
Settings damagedDocument() {
  Settings settings = Settings::defaults();
  const DeepWorkSession first = sessionNamed("First");
  DeepWorkSession second = sessionNamed("Second");
  second = DeepWorkSession(first.id(), second.name, second.durationInSeconds, second.isRepeating,
                           second.websiteBlockerSettings, second.showCountdownPanel, second.blockSystemMonitor,
                           second.breakSettings, second.postureMonitoringSettings, second.blockedApplicationsSettings,
                           second.scheduleSettings, second.shutdownComputerWhenFinished);
  second.breakSettings.breakDurationInSeconds = -5;
  settings.deepWorkSessions = {first, second};
  settings.breakSettings.isEnabled = true;
  settings.breakSettings.intervalBetweenBreaksInSeconds = 0;
  settings.breakSettings.breakDurationInSeconds = 0;
  return settings;
}

}  // namespace

// Choosing the second of two sessions with one id started the first; breaks of
// no length came at once and again. Both are mended on load, and saved.
TEST_F(CoalescingStoreTest, ADocumentMendedOnLoadIsTheOneSaved) {
  const Settings damaged = damagedDocument();
  repository.save(damaged);
  SettingsStore coalescing(&counting, clock);
  const auto repairs = coalescing.reload();
  EXPECT_EQ(repairs.size(), 4u);

  const auto& sessions = coalescing.settings().deepWorkSessions;
  ASSERT_EQ(sessions.size(), 2u);
  EXPECT_EQ(sessions[0].id(), damaged.deepWorkSessions[0].id()) << "the first keeps its id";
  EXPECT_NE(sessions[1].id(), sessions[0].id());
  EXPECT_EQ(sessions[1].name, "Second");
  EXPECT_EQ(sessions[1].breakSettings.breakDurationInSeconds, 60);
  EXPECT_EQ(coalescing.settings().breakSettings.intervalBetweenBreaksInSeconds, 3600);
  EXPECT_EQ(coalescing.settings().breakSettings.breakDurationInSeconds, 60);

  clock.advance(std::chrono::milliseconds(0));
  const Settings saved = onDisk();
  EXPECT_EQ(saved.deepWorkSessions[1].id(), sessions[1].id());
  EXPECT_EQ(saved.breakSettings.intervalBetweenBreaksInSeconds, 3600);
  // Sound now: the next load mends nothing.
  EXPECT_TRUE(coalescing.reload().empty());
}

// A document the daemon would refuse never becomes the app's document.
TEST_F(SettingsStoreTest, ADocumentOverTheFileLimitIsNeverMadeOrWritten) {
  const std::size_t limit = encodeSettings(Settings::defaults()).size() + 100;
  DiskStorage limited(DiskStorageOptions{.maxFileBytes = limit});
  SettingsRepository limitedRepository(limited, file);
  ManualClock clock;
  for (bool coalesced : {false, true}) {
    SCOPED_TRACE(coalesced ? "coalesced" : "at once");
    std::optional<SettingsStore> limitedStore;
    if (coalesced)
      limitedStore.emplace(&limitedRepository, clock);
    else
      limitedStore.emplace(&limitedRepository);
    limitedStore->update([](Settings& s) { s.launchAtLogin = true; });
    try {
      limitedStore->update([](Settings& s) { s.websiteBlockerSettings.customRedirectURL = std::string(200, 'x'); });
      ADD_FAILURE() << "the change was made";
    } catch (const std::system_error& error) {
      EXPECT_TRUE(norv::core::isTooLarge(error)) << error.what();
    }
    EXPECT_TRUE(limitedStore->settings().websiteBlockerSettings.customRedirectURL.empty());
    clock.advance(std::chrono::milliseconds(0));
    EXPECT_TRUE(onDisk().launchAtLogin);
    EXPECT_TRUE(onDisk().websiteBlockerSettings.customRedirectURL.empty());
  }

  // A file over the limit is refused unread, as the daemon refuses it.
  norv::test::writeFile(file, std::string(limit + 1, ' '));
  SettingsStore reader(&limitedRepository);
  try {
    reader.reload();
    ADD_FAILURE() << "read";
  } catch (const std::system_error& error) {
    EXPECT_TRUE(norv::core::isTooLarge(error)) << error.what();
  }
}
