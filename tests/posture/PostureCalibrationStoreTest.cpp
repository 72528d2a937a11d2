// The stored upright pose: only the user's own file, holding values a person's pose can give, is
// used; what is saved is readable by the user only.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "posture/PostureCalibrationStore.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"

namespace norv::posture {
namespace {

namespace fs = std::filesystem;

const vision::PostureCalibration kUpright{vision::PostureCalibration::Frontal{0.6, 0.25},
                                          vision::PostureCalibration::Side{0.2}};

struct CalibrationFile : ::testing::Test {
  fs::path file = test::makeTempDir("calibration") / PostureCalibrationStore::kFileName;
  test::QtLogCapture log;
  unsigned mode() const {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }
};

TEST_F(CalibrationFile, ValuesNoPoseGivesAreAnInvalidCalibration) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {R"({"frontal":{"rise":0.6,"face":0.25},"side":{"slope":-0.3}})", true},
      {R"({"side":{"slope":0}})", true},
      {R"({"frontal":{"rise":1e308,"face":0.25}})", false},
      {R"({"frontal":{"rise":0.6,"face":-0.25}})", false},
      {R"({"frontal":{"rise":0,"face":0.25}})", false},
      {R"({"frontal":{"rise":NaN,"face":0.25}})", false},
      {R"({"frontal":{"rise":0.6}})", false},
      {R"({"frontal":{"rise":"0.6","face":0.25}})", false},
      {R"({"side":{"slope":1e308}})", false},
      {R"({"side":{"slope":-12}})", false},
      // The user's size in the frame: left out by older files, 0 where unknown, never past the frame.
      {R"({"frontal":{"rise":0.6,"face":0.25,"eyeSpan":0.1,"eyeY":0.4,"neck":0.3},"side":{"slope":0,"neck":0.3}})",
       true},
      {R"({"frontal":{"rise":0.6,"face":0.25,"eyeSpan":0,"eyeY":0,"neck":0},"side":{"slope":0,"neck":0}})", true},
      {R"({"frontal":{"rise":0.6,"face":0.25,"eyeSpan":1e308}})", false},
      {R"({"frontal":{"rise":0.6,"face":0.25,"neck":-0.3}})", false},
      {R"({"frontal":{"rise":0.6,"face":0.25,"eyeY":"0.4"}})", false},
      {R"({"side":{"slope":0,"neck":50}})", false},
      // One view out of range makes the whole file suspect.
      {R"({"frontal":{"rise":0.6,"face":0.25},"side":{"slope":-1e308}})", false},
      {R"([1,2])", false},
  };
  PostureCalibrationStore store(file);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    test::writeFile(file, c.text);
    const qsizetype warnings = log.lines().filter("not valid").size();
    EXPECT_EQ(store.load().has_value(), c.valid);
    EXPECT_EQ(log.lines().filter("not valid").size(), warnings + (c.valid ? 0 : 1));
  }
}

TEST_F(CalibrationFile, ASavedFileIsTheUsersOnlyAlsoWhenOneWasOpenToAll) {
  PostureCalibrationStore store(file);
  store.save(kUpright);
  EXPECT_EQ(mode(), 0600u);
  fs::permissions(file, fs::perms(0666));
  ASSERT_EQ(mode(), 0666u);
  store.save(kUpright);
  EXPECT_EQ(mode(), 0600u);
  EXPECT_EQ(store.load(), kUpright);
}

TEST_F(CalibrationFile, AFileOfAnotherOwnerIsIgnoredAndReplacedAtTheNextSave) {
  // The store trusts another user than the one who wrote the file.
  test::writeFile(file, kUpright.toJson());
  PostureCalibrationStore foreign(file, ::geteuid() + 1);
  EXPECT_FALSE(foreign.load());
  EXPECT_TRUE(log.contains("not the user's own")) << log.lines().join('\n').toStdString();

  // As root, a file really owned by somebody else: ignored, then replaced by the user's own.
  if (::geteuid() != 0) return;
  ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
  PostureCalibrationStore store(file);
  EXPECT_FALSE(store.load());
  const vision::PostureCalibration other{vision::PostureCalibration::Frontal{0.5, 0.2}, std::nullopt};
  store.save(other);
  EXPECT_EQ(store.load(), other);
  EXPECT_EQ(mode(), 0600u);
}

// A file of the user's in another group (as `sudo cp` then `chown user` leaves it), or open to all:
// saved by the user it becomes the user's own, in the user's group, readable by the user only.
// Saved on a thread that runs as a user who is not root (root could give any owner).
TEST_F(CalibrationFile, AFileOfTheUsersInAnotherGroupIsSavedAsTheUsersOwn) {
  if (::geteuid() != 0) GTEST_SKIP() << "a file in a group the user is not in needs root to make";
  constexpr uid_t kUser = 65534;
  constexpr gid_t kGroup = 65534;
  struct Case {
    const char* what;
    gid_t group;
    unsigned mode;
  };
  const Case cases[] = {
      {"another group, open to all", 0, 0666},
      {"another group, the user's only", 0, 0600},
      {"the user's group, open to all", kGroup, 0666},
  };
  const fs::path folder = file.parent_path();
  ASSERT_EQ(::chown(folder.c_str(), kUser, kGroup), 0);
  // The way there, open to pass through (the test's home is root's only).
  for (fs::path above = folder.parent_path(); above != above.root_path(); above = above.parent_path())
    fs::permissions(above, fs::perms::others_exec, fs::perm_options::add);
  const vision::PostureCalibration saved{vision::PostureCalibration::Frontal{0.5, 0.2}, std::nullopt};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::writeFile(file, kUpright.toJson());
    ASSERT_EQ(::chown(file.c_str(), kUser, c.group), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    // Credentials of this thread alone (the raw calls; libc's would change every thread's).
    std::thread([&] {
      ASSERT_EQ(::syscall(SYS_setgroups, 0, nullptr), 0);
      ASSERT_EQ(::syscall(SYS_setresgid, kGroup, kGroup, kGroup), 0);
      ASSERT_EQ(::syscall(SYS_setresuid, kUser, kUser, kUser), 0);
      PostureCalibrationStore(file, kUser).save(saved);
    }).join();
    struct stat st {};
    ASSERT_EQ(::lstat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kUser);
    EXPECT_EQ(st.st_gid, kGroup);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(PostureCalibrationStore(file, kUser).load(), saved);
    EXPECT_FALSE(log.contains("could not be written")) << log.lines().join('\n').toStdString();
  }
}

}  // namespace
}  // namespace norv::posture
