#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "linux/HostsFileBlocker.h"
#include "linux/HostsFileIntegrityMonitor.h"
#include "tests/linux/TestLog.h"
#include "tests/support/Eventually.h"
#include "tests/support/TestEnvironment.h"

using namespace norv::linux;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

using norv::test::readFile;
using norv::test::writeFile;

// Counts reinstall requests and does nothing else; the counter is atomic, so the test can poll it
// with eventually whichever thread raises it.
struct CountingDelegate : HostsFileBlockerDelegate {
  std::atomic<int> calls{0};
  void hostsFileNeedsReinstall() override { ++calls; }
};

class HostsFileBlockerTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, and that order is needed: paths use dir, the monitor
  // and blocker take log.sink(), and the blocker takes the monitor.
  fs::path dir = norv::test::makeTempDir("hosts");
  HostsFilePaths paths{dir / "hosts", dir / "hosts.norv.backup"};
  norv::test::TestLog log;
  HostsFileIntegrityMonitor monitor{log.sink()};
  HostsFileBlocker blocker{monitor, log.sink(), paths};
};

}  // namespace

// The expected text shows withBlock sorting the domains but keeping duplicates (a.com gives two
// pairs), and writing one blank line before the start marker.
TEST(HostsFileBlockText, AppendsASortedBlockWithOneIPv4AndOneIPv6LinePerDomain) {
  EXPECT_EQ(HostsFileBlocker::withBlock("127.0.0.1\tlocalhost\n", {"www.b.com", "a.com", "b.com", "a.com"}),
            "127.0.0.1\tlocalhost\n"
            "\n"
            "# Norv Block Start\n"
            "0.0.0.0\ta.com\n"
            "::\ta.com\n"
            "0.0.0.0\ta.com\n"
            "::\ta.com\n"
            "0.0.0.0\tb.com\n"
            "::\tb.com\n"
            "0.0.0.0\twww.b.com\n"
            "::\twww.b.com\n"
            "# Norv Block End\n");
  // Even empty text with no domains gets the separator line feed and both markers.
  EXPECT_EQ(HostsFileBlocker::withBlock("", {}), "\n# Norv Block Start\n# Norv Block End\n");
}

TEST(HostsFileBlockText, InstallThenRemovalGivesBackTheFileAndReinstallsAreIdempotent) {
  struct Case {
    const char* name;
    std::string text;
    bool unmatched;
  } cases[] = {
      {"LF", "127.0.0.1\tlocalhost\n::1\tlocalhost\n", false},
      {"no final LF", "127.0.0.1\tlocalhost\n10.0.0.2 nas", false},
      {"CR LF", "127.0.0.1\tlocalhost\r\n10.0.0.2 nas\r\n", false},
      {"CR LF without final break", "127.0.0.1\tlocalhost\r\n10.0.0.2 nas", false},
      {"lone CR", "127.0.0.1\tlocalhost\r", false},
      {"empty", "", false},
      {"trailing blank lines", "127.0.0.1 localhost\n\n\n", false},
      {"marker in a comment", "# keep: # Norv Block Start is not ours\n127.0.0.1 localhost\n# x # Norv Block End\n",
       false},
      {"unmatched start", "127.0.0.1 localhost\n# Norv Block Start\n10.0.0.2 nas\n", true},
      {"end without start", "# Norv Block End\n127.0.0.1 localhost\n", false},
  };
  const std::vector<std::string> domains{"example.com", "www.example.com"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stripping first makes text that already holds a block start over clean, as a reinstall does.
    const std::string once = HostsFileBlocker::withBlock(HostsFileBlocker::withoutBlock(c.text), domains);
    EXPECT_EQ(once.substr(0, c.text.size()), c.text);
    bool unmatched = false;
    // Removal drops the one separator line feed before the start marker, so every case, including
    // those without a final break, comes back byte for byte.
    EXPECT_EQ(HostsFileBlocker::withoutBlock(once, &unmatched), c.text);
    // Only the unmatched start case reports; an end with no start, or markers inside a comment
    // line, does not.
    EXPECT_EQ(unmatched, c.unmatched);
    std::string again = once;
    // Three more strip-and-add passes must give the same text, so repeated installs grow neither
    // separators nor blocks.
    for (int i = 0; i < 3; ++i) again = HostsFileBlocker::withBlock(HostsFileBlocker::withoutBlock(again), domains);
    EXPECT_EQ(again, once);
  }
}

TEST(HostsFileBlockText, RemovalDropsEveryBlockAndKeepsLinesAroundThem) {
  const std::string block = "# Norv Block Start\n0.0.0.0\ta.com\n::\ta.com\n# Norv Block End\n";
  // Pasted twice, and a user's line added after our block.
  EXPECT_EQ(HostsFileBlocker::withoutBlock("127.0.0.1 localhost\n\n" + block + "\n" + block), "127.0.0.1 localhost\n");
  EXPECT_EQ(HostsFileBlocker::withoutBlock("127.0.0.1 localhost\n\n" + block + "10.0.0.2 nas\n"),
            "127.0.0.1 localhost\n10.0.0.2 nas\n");
  // Markers with surrounding blanks still count as whole lines.
  EXPECT_EQ(HostsFileBlocker::withoutBlock("a\n\n  # Norv Block Start \t\n0.0.0.0\tx\n\t# Norv Block End\n"), "a\n");
  // An unmatched start before a real block keeps its own lines.
  bool unmatched = false;
  // The lone start marker and its lines stay; the blank line before the real block goes with it as
  // its separator.
  EXPECT_EQ(HostsFileBlocker::withoutBlock("# Norv Block Start\nmine\n\n" + block, &unmatched),
            "# Norv Block Start\nmine\n");
  EXPECT_TRUE(unmatched);
}

// A user's line after our block and before another keeps its line feed: only the
// file's own last line can have lost it to the separator written with a block.
TEST(HostsFileBlockText, OnlyTheFilesOwnLastLineGivesItsLineFeedBack) {
  const std::string block = "# Norv Block Start\n0.0.0.0\ta.com\n::\ta.com\n# Norv Block End\n";
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  } cases[] = {
      {"a user's last line between two blocks", "a\n\n" + block + "user\n" + block, "a\nuser\n"},
      {"the same with more lines after", "a\n\n" + block + "user\n" + block + "b\n", "a\nuser\nb\n"},
      {"a file that ended without a line feed", "a\n" + block, "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HostsFileBlocker::withoutBlock(c.text), c.expected);
  }
}

TEST_F(HostsFileBlockerTest, ABlockOverItsLimitIsRefusedWholeAndTheOldBlockStays) {
  writeFile(paths.hosts, "127.0.0.1\tlocalhost\n");
  // A second blocker on the same monitor and log, whose paths carry 200 as the limit named in the
  // error checked below.
  HostsFileBlocker small(monitor, log.sink(), {paths.hosts, paths.backup, 200});
  small.install({"a.com"});
  const std::string blocked = readFile(paths.hosts);
  std::vector<std::string> many;
  for (int i = 0; i < 10; ++i) many.push_back("site-number-" + std::to_string(i) + ".example");
  try {
    // Ten longer domains push the block over the limit, so install must throw rather than write
    // part of it.
    small.install(many);
    ADD_FAILURE() << "a block over the limit was written";
  } catch (const HostsFileError& e) {
    EXPECT_NE(std::string(e.what()).find("more than its limit of 200"), std::string::npos) << e.what();
  }
  // The refused install leaves the earlier a.com block in place.
  EXPECT_EQ(readFile(paths.hosts), blocked);
}

TEST_F(HostsFileBlockerTest, InstallWritesTheBlockKeepsModeAndOwnerAndBacksUpOnce) {
  const std::string original = "127.0.0.1\tlocalhost\n";
  writeFile(paths.hosts, original);
  ASSERT_EQ(::chmod(paths.hosts.c_str(), 0644), 0);
  // Only root can give the file another owner, so owner and group are set and checked only when
  // running as root.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(paths.hosts.c_str(), 1234, 5678), 0);
  }

  blocker.install({"b.com", "a.com"});
  // The order passed here does not matter for the comparison, since withBlock sorts its input.
  EXPECT_EQ(readFile(paths.hosts), HostsFileBlocker::withBlock(original, {"a.com", "b.com"}));
  EXPECT_EQ(readFile(paths.backup), original);
  struct stat st {};
  ASSERT_EQ(::stat(paths.hosts.c_str(), &st), 0);
  // Masking with 07777 keeps the permission and special bits and drops the file-type bits.
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  if (::geteuid() == 0) {
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
  }
  EXPECT_TRUE(monitor.isMonitoring());

  // A later install never refreshes the backup.
  blocker.install({"c.com"});
  EXPECT_EQ(readFile(paths.backup), original);
  // The new block replaces the old one whole: a.com and b.com are gone.
  EXPECT_EQ(readFile(paths.hosts), HostsFileBlocker::withBlock(original, {"c.com"}));

  blocker.removeBlock();
  // Removal gives back the original exactly, with the mode unchanged.
  EXPECT_EQ(readFile(paths.hosts), original);
  ASSERT_EQ(::stat(paths.hosts.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(HostsFileBlockerTest, AnUnmatchedStartMarkerKeepsTheUsersLinesAndIsLoggedAsAnError) {
  const std::string original = "127.0.0.1 localhost\n# Norv Block Start\n10.0.0.2 nas\n";
  writeFile(paths.hosts, original);
  blocker.install({"a.com"});
  // The lines after the lone start marker are kept and the block goes after them, and removal
  // still finds just the new block.
  EXPECT_EQ(readFile(paths.hosts), HostsFileBlocker::withBlock(original, {"a.com"}));
  EXPECT_TRUE(log.contains("block start marker without its end"));
  blocker.removeBlock();
  EXPECT_EQ(readFile(paths.hosts), original);
}

TEST_F(HostsFileBlockerTest, AMissingFileFailsTheInstallWithoutAWatchAndRemovalDoesNothing) {
  EXPECT_THROW(
      {
        try {
          blocker.install({"a.com"});
        } catch (const HostsFileError& e) {
          EXPECT_STREQ(e.what(), "Could not read hosts file");
          throw;
        }
      },
      HostsFileError);
  EXPECT_FALSE(monitor.isMonitoring());
  // A failed install does not create the file, nor does the removal that follows.
  EXPECT_FALSE(fs::exists(paths.hosts));
  EXPECT_NO_THROW(blocker.removeBlock());
  EXPECT_FALSE(fs::exists(paths.hosts));
}

TEST_F(HostsFileBlockerTest, ARefusedWriteFailsTheInstallAndLeavesTheFile) {
  writeFile(paths.backup, "old backup");
  fs::create_directory(dir / "real");
  writeFile(dir / "real" / "hosts", "x\n");
  fs::create_symlink(dir / "real" / "hosts", paths.hosts);  // never written through
  try {
    blocker.install({"a.com"});
    ADD_FAILURE() << "the install did not fail";
  } catch (const HostsFileError& e) {
    // rfind with position 0 only matches at the start, so this checks that the message begins with
    // the prefix.
    EXPECT_EQ(std::string(e.what()).rfind("Failed to write hosts file: ", 0), 0u) << e.what();
  }
  // The symlink's target is unchanged, and no watch was started.
  EXPECT_EQ(readFile(dir / "real" / "hosts"), "x\n");
  EXPECT_FALSE(monitor.isMonitoring());
}

TEST_F(HostsFileBlockerTest, ForeignChangesAskForAReinstallOwnWritesDoNot) {
  CountingDelegate delegate;
  blocker.setDelegate(&delegate);
  writeFile(paths.hosts, "127.0.0.1 localhost\n");
  // Own writes of every kind (install, a new install, removal, install again) come before the
  // foreign change.
  blocker.install({"a.com"});
  blocker.install({"a.com", "b.com"});
  blocker.removeBlock();
  blocker.install({"a.com"});
  // Someone else's change after ours: the kernel reports in order, so once it is
  // seen, any event of our own writes was seen before it.
  std::ofstream(paths.hosts, std::ios::app) << "# someone else\n";
  ASSERT_TRUE(norv::test::eventually([&] { return delegate.calls > 0; }));
  // Exactly one call means only the appended line counted.
  EXPECT_EQ(delegate.calls, 1) << "our own writes asked for a reinstall";
  blocker.install({"a.com"});

  // Three ways the file is changed from outside: an append to it, a different file renamed over
  // its path, and truncation to empty.
  struct Tamper {
    const char* name;
    std::function<void()> act;
  } tampers[] = {
      {"edited in place", [&] { std::ofstream(paths.hosts, std::ios::app) << "1.2.3.4 extra\n"; }},
      {"replaced by rename",
       [&] {
         writeFile(dir / "new", "127.0.0.1 localhost\n");
         fs::rename(dir / "new", paths.hosts);
       }},
      {"truncated", [&] { writeFile(paths.hosts, ""); }},
  };
  for (const auto& t : tampers) {
    SCOPED_TRACE(t.name);
    const int before = delegate.calls;
    t.act();
    // Each change must raise the count within a second; the reinstall that follows restores the
    // block before the next change.
    EXPECT_TRUE(norv::test::eventually([&] { return delegate.calls > before; }, 1s));
    blocker.install({"a.com"});  // what the manager does
  }

  // Once monitoring stops, an append must bring no call within 100 ms.
  monitor.stopMonitoring();
  const int before = delegate.calls;
  std::ofstream(paths.hosts, std::ios::app) << "1.2.3.4 extra\n";
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(delegate.calls, before);
  // The changes detected earlier were also logged.
  EXPECT_TRUE(log.contains("Hosts file change have been detected."));
}
