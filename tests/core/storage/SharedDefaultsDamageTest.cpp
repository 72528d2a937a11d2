// The shared defaults when their file or its folder goes wrong: a damaged or
// oversized file, a write over the size limit, a full or read-only folder, and
// what interrupted writes leave behind.

#include "core/storage/Constants.h"
#include "core/storage/SharedDefaults.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;
using namespace norv::core;
using nlohmann::json;

namespace {

const DefaultsChanges kSessionKeys = {{"sessionId", std::string("0F8FAD5B-D9CB-469F-A165-70867728950E")},
                                      {"sessionExpiresAt", std::string("2027-01-13T10:00:00Z")}};

class DamagedDefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { file = Constants::sharedDefaultsFile(norv::test::makeTempDir("home")); }
  SharedDefaults make(std::optional<std::size_t> maxBytes = std::nullopt) {
    return SharedDefaults(
        {.file = file, .maxFileBytes = maxBytes, .log = [this](std::string_view m) { logged.emplace_back(m); }});
  }
  void writeRaw(const std::string& text) const {
    fs::create_directories(file.parent_path());
    norv::test::writeFile(file, text);
  }
  // The files kept aside beside the defaults.
  std::vector<fs::path> keptAside() const {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
      if (entry.path().filename().string().starts_with("defaults.json.unreadable-")) kept.push_back(entry.path());
    return kept;
  }

  fs::path file;
  std::vector<std::string> logged;
};

int errorOf(const std::function<void()>& write) {
  try {
    write();
  } catch (const std::system_error& error) {
    return error.code().value();
  }
  return 0;
}

}  // namespace

// A damaged file used to be overwritten by the next write, and with it the
// onboarding flag and the rest: now it is kept aside, byte for byte, first.
TEST_F(DamagedDefaultsTest, ADamagedOrOversizedFileReadsEmptyAndIsKeptAsideWholeBeforeAWrite) {
  struct Case {
    const char* name;
    std::string content;
  };
  const Case cases[] = {
      {"cut short", "{\"has_completed_onboarding\":true,\"session"},
      {"not an object", "[1, 2, 3]"},
      {"binary", std::string("\0\xff\x01{", 4)},
      {"one byte over the limit", "{\"k\":\"" + std::string(1024 - 8, 'x') + "\"}" + " "},
      // Refused before the levels past a few are built, as the root daemon reads it.
      {"nested past a few levels", "{\"has_completed_onboarding\":true,\"k\":[[[[[[[[[]]]]]]]]]}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file.parent_path());
    writeRaw(c.content);
    auto defaults = make(1024);
    EXPECT_FALSE(defaults.boolean("has_completed_onboarding"));
    EXPECT_TRUE(keptAside().empty()) << "reading changes nothing";
    defaults.removeObject("absent");
    EXPECT_TRUE(keptAside().empty()) << "a write that changes nothing writes nothing";

    defaults.set("other", "x");
    EXPECT_EQ(json::parse(norv::test::readFile(file)), json::parse(R"({"other":"x"})"));
    const auto kept = keptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(norv::test::readFile(kept[0]), c.content);
  }
}

TEST_F(DamagedDefaultsTest, KeepingAsideAtStartUpMovesOnlyADamagedFile) {
  auto defaults = make(1024);
  EXPECT_EQ(defaults.keepUnreadableFileAside(), std::nullopt) << "no file";
  defaults.set("has_completed_onboarding", true);
  EXPECT_EQ(defaults.keepUnreadableFileAside(), std::nullopt) << "a sound file";
  EXPECT_TRUE(defaults.boolean("has_completed_onboarding"));

  writeRaw("{\"has_completed_onboarding\":tru");
  const auto kept = defaults.keepUnreadableFileAside();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->parent_path(), file.parent_path());
  EXPECT_EQ(norv::test::readFile(*kept), "{\"has_completed_onboarding\":tru");
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(defaults.keepUnreadableFileAside(), std::nullopt) << "once";

  // A second damaged file in the same second never replaces the first one kept.
  writeRaw("garbage");
  const auto second = defaults.keepUnreadableFileAside();
  ASSERT_TRUE(second);
  EXPECT_NE(*second, *kept);
  EXPECT_EQ(norv::test::readFile(*kept), "{\"has_completed_onboarding\":tru");
  EXPECT_EQ(norv::test::readFile(*second), "garbage");
}

// The daemon refuses a file over its limit: the app never writes one.
TEST_F(DamagedDefaultsTest, AWriteThatWouldPassTheSizeLimitFailsAndChangesNothing) {
  auto defaults = make(256);
  defaults.setAll(kSessionKeys);
  const std::string before = norv::test::readFile(file);
  EXPECT_EQ(errorOf([&] { defaults.setAll({{"websites_allowances", std::string(300, 'x')}}); }), EFBIG);
  defaults.set("websites_allowances", std::string(300, 'x'));
  EXPECT_EQ(norv::test::readFile(file), before);
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged.back().find("larger than 256 bytes"), std::string::npos) << logged.back();
}

TEST_F(DamagedDefaultsTest, SetAllStoresEveryChangeInOneWrite) {
  auto defaults = make();
  defaults.set("has_completed_onboarding", true);
  defaults.setAll(kSessionKeys);
  EXPECT_EQ(defaults.string("sessionId"), "0F8FAD5B-D9CB-469F-A165-70867728950E");
  EXPECT_EQ(defaults.string("sessionExpiresAt"), "2027-01-13T10:00:00Z");
  EXPECT_TRUE(defaults.boolean("has_completed_onboarding"));
  defaults.setAll({{"sessionId", std::nullopt}, {"sessionExpiresAt", std::nullopt}});
  EXPECT_EQ(json::parse(norv::test::readFile(file)), json::parse(R"({"has_completed_onboarding":true})"));
  EXPECT_EQ(errorOf([&] { defaults.setAll({{"kyds_paff_wmqci", std::string("secret")}}); }), EPERM);
  EXPECT_TRUE(logged.empty());
}

// A full and a read-only folder (a small tmpfs in a mount namespace of a child of
// its own): the write fails with the reason, and the file stays as it was.
TEST_F(DamagedDefaultsTest, OnAFullOrReadOnlyFolderSetAllFailsWithTheReasonAndChangesNothing) {
  const fs::path folder = file.parent_path();
  fs::create_directories(folder);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=32k") != 0)
      ::_exit(77);
    SharedDefaults defaults({.file = file});
    defaults.set("has_completed_onboarding", true);
    const std::string before = norv::test::readFile(file);
    {
      std::ofstream fill(folder / "fill", std::ios::binary);
      const std::string block(4096, 'x');
      while (fill.write(block.data(), block.size()) && fill.flush()) {
      }
    }
    const int full = errorOf([&] { defaults.setAll(kSessionKeys); });
    const bool fullUnchanged = norv::test::readFile(file) == before;
    fs::remove(folder / "fill");
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) ::_exit(77);
    const int readOnly = errorOf([&] { defaults.setAll(kSessionKeys); });
    const bool readOnlyUnchanged = norv::test::readFile(file) == before;
    std::fprintf(stderr, "full: %d, read-only: %d\n", full, readOnly);
    ::_exit(full == ENOSPC && fullUnchanged && readOnly == EROFS && readOnlyUnchanged ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no private mount namespace here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// What kills during writes left: files of our own naming go, nothing else does.
TEST_F(DamagedDefaultsTest, LeftoverTemporaryFilesOfOurNamingAreRemoved) {
  auto defaults = make();
  defaults.set("has_completed_onboarding", true);
  const fs::path folder = file.parent_path();
  for (const char* name : {".defaults.json.tmp-abcd1234", ".defaults.json.tmp-0000zzzz"})
    norv::test::writeFile(folder / name, "{");
  const std::vector<std::string> others = {".defaults.json.tmp-short", ".defaults.json.tmp-ABCD1234",
                                           "defaults.json.tmp-abcd1234", ".other.json.tmp-abcd1234", "notes.txt"};
  for (const auto& name : others) norv::test::writeFile(folder / name, "keep");
  EXPECT_EQ(defaults.removeStaleTemporaryFiles(), 2u);
  for (const auto& name : others) EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_FALSE(fs::exists(folder / ".defaults.json.tmp-abcd1234"));
  EXPECT_TRUE(defaults.boolean("has_completed_onboarding"));
}
