/*
 * Exercises the atomic file helpers on real temporary folders. writeFileAtomically replaces a file
 * through a temporary sibling, so readers see either the old or the new content. It keeps an
 * existing file's mode and owner and refuses links and non-regular files. readFileNoFollow reads
 * without following links and can demand an owner and a size limit. Failures arrive as
 * std::system_error, which errorOf reduces to the errno value; forked children fail or kill a
 * writer mid-way so the tests can check that the old document survives and no temporary file is
 * left.
 */
#include "core/fs/AtomicFile.h"
#include "core/fs/FileDescriptor.h"

#include "tests/support/Eventually.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <system_error>

namespace fs = std::filesystem;
using norv::core::readFileNoFollow;
using norv::core::writeFileAtomically;

namespace {

using norv::test::writeFile;

// Masks to the permission and special bits so the file type bits stay out of comparisons with
// values such as 0644.
mode_t modeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return st.st_mode & 07777;
}

// Returns the error value of a std::system_error, or 0 when the action succeeds, so an unexpected
// success shows as a mismatch; other exception types escape and fail the test.
int errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::system_error& e) {
    return e.code().value();
  }
  return 0;
}

// Counts every entry, hidden ones included, so a temporary file left beside the document is
// caught.
size_t entriesIn(const fs::path& dir) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

}  // namespace

TEST(AtomicFile, WritesNewFileWithRequestedModeAndReadsItBack) {
  const auto dir = norv::test::makeTempDir();
  writeFileAtomically(dir / "a.json", "{\"a\":1}");
  EXPECT_EQ(readFileNoFollow(dir / "a.json"), "{\"a\":1}");
  // A new file written without options gets 0644.
  EXPECT_EQ(modeOf(dir / "a.json"), 0644u);

  writeFileAtomically(dir / "b", "secret", {.mode = 0600});
  EXPECT_EQ(modeOf(dir / "b"), 0600u);
  EXPECT_EQ(entriesIn(dir), 2u) << "no temp file left behind";
}

TEST(AtomicFile, ReplacingKeepsTheExistingModeAndOwner) {
  const auto dir = norv::test::makeTempDir();
  const auto path = dir / "doc";
  writeFile(path, "old content that is longer than the new one");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

  // The requested 0600 applies only to new files: the replaced file keeps its 0640, and the longer
  // old content leaves no tail behind "new".
  writeFileAtomically(path, "new", {.mode = 0600});
  EXPECT_EQ(readFileNoFollow(path), "new");
  EXPECT_EQ(modeOf(path), 0640u);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, ::geteuid());
}

TEST(AtomicFile, RootKeepsAnotherUsersOwnershipAndSetsOwnerOfNewFiles) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to change owners";
  const auto dir = norv::test::makeTempDir();
  const uid_t user = 4321;
  writeFile(dir / "existing", "old");
  ASSERT_EQ(::chown((dir / "existing").c_str(), user, user), 0);

  // Owner options are ignored for an existing file, whose owner 4321 is kept, and applied to a new
  // one.
  writeFileAtomically(dir / "existing", "new", {.ownerUid = 0, .ownerGid = 0});
  writeFileAtomically(dir / "fresh", "new", {.ownerUid = user, .ownerGid = user});
  for (const char* name : {"existing", "fresh"}) {
    struct stat st {};
    ASSERT_EQ(::stat((dir / name).c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, user) << name;
    EXPECT_EQ(st.st_gid, user) << name;
  }
  // The second argument requires the file to be owned by that uid.
  EXPECT_EQ(readFileNoFollow(dir / "existing", user), "new");
}

TEST(AtomicFile, EmptyContentIsWritten) {
  const auto dir = norv::test::makeTempDir();
  writeFile(dir / "f", "something");
  writeFileAtomically(dir / "f", "");
  EXPECT_EQ(readFileNoFollow(dir / "f"), "");
}

TEST(AtomicFile, RefusesSymlinksAndLeavesTheirTargetAlone) {
  const auto dir = norv::test::makeTempDir();
  writeFile(dir / "target", "precious");
  fs::create_symlink(dir / "target", dir / "link");

  // ELOOP from both calls shows the final link is refused rather than followed; the link, its
  // target and the entry count stay as they were.
  EXPECT_EQ(errorOf([&] { writeFileAtomically(dir / "link", "evil"); }), ELOOP);
  EXPECT_EQ(errorOf([&] { readFileNoFollow(dir / "link"); }), ELOOP);
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_EQ(readFileNoFollow(dir / "target"), "precious");
  EXPECT_EQ(entriesIn(dir), 2u);
}

TEST(AtomicFile, FailuresAreReportedAsSystemErrors) {
  const auto dir = norv::test::makeTempDir();
  fs::create_directory(dir / "sub");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);

  // Directories and FIFOs give EINVAL because only regular files are read or replaced, and opening
  // the FIFO must return rather than wait for a writer; a file whose owner differs from the
  // expected uid gives EPERM.
  struct Case {
    const char* name;
    std::function<void()> action;
    int error;
  } cases[] = {
      {"missing file", [&] { readFileNoFollow(dir / "missing"); }, ENOENT},
      {"missing folder", [&] { writeFileAtomically(dir / "no" / "f", "x"); }, ENOENT},
      {"directory read", [&] { readFileNoFollow(dir / "sub"); }, EINVAL},
      {"directory replaced", [&] { writeFileAtomically(dir / "sub", "x"); }, EINVAL},
      {"fifo read does not hang", [&] { readFileNoFollow(dir / "fifo"); }, EINVAL},
      {"wrong owner",
       [&] {
         writeFile(dir / "mine", "x");
         readFileNoFollow(dir / "mine", ::geteuid() + 1);
       },
       EPERM},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(c.action), c.error) << c.name;

  writeFile(dir / "own", "ok");
  // With the caller's own uid as the expected owner the read succeeds.
  EXPECT_EQ(readFileNoFollow(dir / "own", ::geteuid()), "ok");
}

TEST(AtomicFile, UnwritableFolderLeavesTheOldFileIntact) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  const auto dir = norv::test::makeTempDir();
  writeFile(dir / "doc", "old");
  // A read-only folder stops the temporary file from being created, so the write fails with EACCES
  // and the old file is never touched.
  ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
  EXPECT_EQ(errorOf([&] { writeFileAtomically(dir / "doc", "new"); }), EACCES);
  ::chmod(dir.c_str(), 0755);
  EXPECT_EQ(readFileNoFollow(dir / "doc"), "old");
}

// Runs as root too: a file-size limit makes the write itself fail half-way.
TEST(AtomicFile, FailedWriteLeavesTheOldFileAndNoTempFile) {
  const auto dir = norv::test::makeTempDir();
  writeFile(dir / "doc", "old");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // SIGXFSZ is ignored, so passing the 1024-byte limit makes the 64 KiB write fail with EFBIG
  // instead of killing the child. The result is reported through the exit status, and _exit skips
  // the exit handlers of the copied test process.
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const int error = errorOf([&] { writeFileAtomically(dir / "doc", std::string(64 * 1024, 'x')); });
    ::_exit(error == EFBIG ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write did not fail with EFBIG";
  EXPECT_EQ(readFileNoFollow(dir / "doc"), "old");
  // A single entry means the temporary file of the failed write was removed.
  EXPECT_EQ(entriesIn(dir), 1u);
}

// A writer killed at any moment leaves either the previous or the new document.
TEST(AtomicFile, WriterKilledMidWriteLeavesOldOrNewDocument) {
  const auto dir = norv::test::makeTempDir();
  const auto path = dir / ".settings.json";
  // 8 MiB per document makes each write last long enough to be caught while in progress.
  const std::string first(8 << 20, 'a');
  const std::string second(8 << 20, 'b');
  writeFileAtomically(path, first);

  int killedMidWrite = 0;
  for (int round = 0; round < 5; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        // Alternates the two documents until killed; a thrown error ends the child with status 1,
        // which fails the WIFSIGNALED check.
        for (int i = 0;; ++i) writeFileAtomically(path, (i % 2) ? first : second);
      } catch (...) {
      }
      ::_exit(1);
    }
    // Kill as soon as a temp file shows up: a write is under way.
    const bool sawTemp = norv::test::eventuallyAWriteIsUnderWay(dir, std::chrono::seconds(20));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // A round in which no temporary file was seen still checks the document, but does not count as
    // a kill during a write.
    killedMidWrite += sawTemp;

    const std::string content = readFileNoFollow(path);
    EXPECT_TRUE(content == first || content == second)
        << "round " << round << ": broken document of " << content.size() << " bytes";
  }
  // At least one kill must land during a write, or the rounds prove nothing.
  EXPECT_GT(killedMidWrite, 0);

  // What the kills left behind is known for what it is and removed; the document stays.
  norv::core::FileDescriptor folder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Removes the temporary files that belong to the named document in the folder given by
  // descriptor, leaving the document itself.
  norv::core::removeTemporaryFilesOf(folder.get(), {".settings.json"});
  EXPECT_EQ(entriesIn(dir), 1u);
  EXPECT_TRUE(fs::exists(path));
}

TEST(AtomicFile, AFileOverTheLimitIsRefusedUnread) {
  const auto dir = norv::test::makeTempDir();
  writeFile(dir / "small", std::string(1024, 'x'));
  // A limit equal to the file's size reads the whole file, so the limit is inclusive; a limit of
  // 1000 then refuses both files, and isTooLarge identifies that error.
  EXPECT_EQ(readFileNoFollow(dir / "small", std::nullopt, 1024).size(), 1024u);
  // Sparse: no disk space, and a reader without a limit would take all 4 GiB.
  writeFile(dir / "huge", "");
  ASSERT_EQ(::truncate((dir / "huge").c_str(), 4LL << 30), 0);
  for (const char* name : {"small", "huge"}) {
    try {
      readFileNoFollow(dir / name, std::nullopt, 1000);
      ADD_FAILURE() << name << " was read";
    } catch (const std::system_error& error) {
      EXPECT_TRUE(norv::core::isTooLarge(error)) << name << ": " << error.what();
    }
  }
}

// A folder that was opened (and judged) once is the one written to, even after
// its path has been swapped for a link to another folder.
TEST(AtomicFile, WritesThroughAnOpenFolderWhosePathWasSwapped) {
  const auto dir = norv::test::makeTempDir();
  fs::create_directories(dir / "folder");
  fs::create_directories(dir / "elsewhere");
  // The folder is opened before its path is renamed and replaced by a link to another folder.
  const int folder = ::open((dir / "folder").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  fs::rename(dir / "folder", dir / "moved");
  fs::create_directory_symlink(dir / "elsewhere", dir / "folder");

  // Writing through the descriptor lands in the moved folder with the requested mode, and the
  // linked folder stays empty.
  norv::core::writeFileAtomicallyAt(folder, "doc", "new", {.mode = 0640});
  EXPECT_EQ(readFileNoFollow(dir / "moved" / "doc"), "new");
  EXPECT_EQ(modeOf(dir / "moved" / "doc"), 0640u);
  EXPECT_EQ(norv::core::readFileNoFollowAt(folder, "doc"), "new");
  EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));

  // The name must be a single plain entry: empty, dot names and anything containing a slash give
  // EINVAL for both write and read.
  for (const char* name : {"", ".", "..", "sub/doc", "../doc"}) {
    EXPECT_EQ(errorOf([&] { norv::core::writeFileAtomicallyAt(folder, name, "x"); }), EINVAL) << name;
    EXPECT_EQ(errorOf([&] { norv::core::readFileNoFollowAt(folder, name); }), EINVAL) << name;
  }
  EXPECT_EQ(errorOf([&] { norv::core::readFileNoFollowAt(folder, "missing"); }), ENOENT);
  // The only entry is the written document.
  EXPECT_EQ(entriesIn(dir / "moved"), 1u) << "no temp file is left behind";
  ::close(folder);
}
