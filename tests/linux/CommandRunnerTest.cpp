/*
 * Runs the process-spawning command runner against real system programs, and checks the fake
 * runner that other tests use instead of it. The real-runner tests cover output and exit-status
 * capture, arguments passed without a shell, standard input that is large or ignored, and killing
 * on timeout even after the child closes its pipes. They also check that launch failures throw and
 * that a detached start returns before its child finishes. The fake picks an answer by the last
 * rule that matches the command line, and records every call in order.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "linux/ProcessCommandRunner.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeCommandRunner.h"
#include "tests/support/TestEnvironment.h"

using namespace std::chrono_literals;
using norv::linux::ProcessCommandRunner;
using norv::ports::CommandOptions;

TEST(ProcessCommandRunner, CapturesBothOutputsAndTheExitStatus) {
  ProcessCommandRunner runner;
  // The script writes to both streams and then exits with 3, so the two streams must be captured
  // apart and the status kept as given.
  auto r = runner.run("/bin/sh", {"-c", "printf 'out'; printf 'err' >&2; exit 3"});
  EXPECT_EQ(r.exitStatus, 3);
  EXPECT_EQ(r.stdoutText, "out");
  EXPECT_EQ(r.stderrText, "err");
  EXPECT_FALSE(r.timedOut);
}

TEST(ProcessCommandRunner, PassesArgumentsVerbatimWithoutAShell) {
  ProcessCommandRunner runner;
  // printf reuses the "%s|" format for each argument, so the output lists every argument followed
  // by a bar; the shell syntax comes back literally because nothing expands it.
  auto r = runner.run("/usr/bin/printf", {"%s|", "a b", "$(id)", "; rm -rf /", "*"});
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.stdoutText, "a b|$(id)|; rm -rf /|*|");
}

TEST(ProcessCommandRunner, FeedsStandardInputAndOtherwiseGivesAnEmptyOne) {
  ProcessCommandRunner runner;
  // With 1 MiB going through cat, the runner must drain the output while it is still writing the
  // input, or both pipes fill and stall.
  std::string big(1 << 20, 'x');  // larger than a pipe buffer
  auto r = runner.run("/bin/cat", {}, CommandOptions{big, std::nullopt});
  EXPECT_EQ(r.stdoutText.size(), big.size());
  auto empty = runner.run("/bin/cat", {});
  EXPECT_EQ(empty.stdoutText, "");
  EXPECT_EQ(empty.exitStatus, 0);
  // A child that never reads its input neither blocks nor breaks the runner.
  auto ignoring = runner.run("/bin/true", {}, CommandOptions{big, std::nullopt});
  // Writing to a pipe whose reader has exited fails with EPIPE or raises SIGPIPE; the expected
  // status 0 shows that neither reaches the result.
  EXPECT_EQ(ignoring.exitStatus, 0);
}

TEST(ProcessCommandRunner, KillsAChildThatOutlivesItsTimeout) {
  ProcessCommandRunner runner;
  auto started = std::chrono::steady_clock::now();
  auto r = runner.run("/bin/sleep", {"30"}, CommandOptions{std::nullopt, 200ms});
  EXPECT_TRUE(r.timedOut);
  // A child killed by a signal is reported as 128 plus the signal number, so SIGKILL (9) gives
  // 137.
  EXPECT_EQ(r.exitStatus, 128 + SIGKILL);
  // The 10 s bound is well under sleep's 30 s, so passing means the child was killed and not
  // waited for.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
}

TEST(ProcessCommandRunner, KillsAChildThatClosedItsOutputButOutlivesItsTimeout) {
  ProcessCommandRunner runner;
  auto started = std::chrono::steady_clock::now();
  // Both pipes are closed long before the child ends: the timeout must still hold.
  auto r = runner.run("/bin/sh", {"-c", "exec >&- 2>&-; exec /bin/sleep 30"}, CommandOptions{std::nullopt, 200ms});
  // End of file on both pipes comes almost at once here, so the runner cannot treat closed output
  // as the child's end.
  EXPECT_TRUE(r.timedOut);
  EXPECT_EQ(r.exitStatus, 128 + SIGKILL);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
}

TEST(ProcessCommandRunner, ReportsALaunchFailureAsAnException) {
  ProcessCommandRunner runner;
  auto dir = norv::test::makeTempDir("runner");
  std::ofstream(dir / "not-executable") << "#!/bin/sh\n";
  // Three launches fail: a path that does not exist, a file that ofstream created without execute
  // permission, and the bare name "sh", which must throw rather than be found on a search path.
  for (const std::filesystem::path& program : {dir / "missing", dir / "not-executable", std::filesystem::path("sh")}) {
    EXPECT_THROW(runner.run(program, {}), std::system_error) << program;
    EXPECT_THROW(runner.startDetached(program, {}), std::system_error) << program;
  }
}

TEST(ProcessCommandRunner, StartsADetachedChildWithoutWaitingForIt) {
  ProcessCommandRunner runner;
  auto dir = norv::test::makeTempDir("detached");
  auto marker = dir / "done";
  auto gate = dir / "gate";
  // Opening a FIFO for reading blocks until a writer opens it, so the child cannot touch the
  // marker before the test writes to the gate.
  ASSERT_EQ(::mkfifo(gate.c_str(), 0600), 0);
  // The child waits for the gate, which opens only after startDetached returned.
  runner.startDetached("/bin/sh", {"-c", "read line < \"$1\"; touch \"$0\"", marker.string(), gate.string()});
  // Had startDetached waited for the child, it would never have returned, because the gate only
  // opens on the next lines.
  EXPECT_FALSE(std::filesystem::exists(marker));
  std::ofstream(gate) << "go\n";
  EXPECT_TRUE(norv::test::eventually([&] { return std::filesystem::exists(marker); }));
}

TEST(FakeCommandRunner, AnswersByTheLastMatchingRuleAndRecordsCalls) {
  norv::test::FakeCommandRunner fake;
  // Rules match the program plus leading whole words: "/sbin/tool -s" matches "-s info" but not
  // "-sx", which falls back to the generic rule with exit 1.
  fake.on("/sbin/tool", {1, "", "generic", false});
  fake.on("/sbin/tool -s", {0, "specific", "", false});
  fake.missing("/sbin/absent");
  EXPECT_EQ(fake.run("/sbin/tool", {"-s", "info"}).stdoutText, "specific");
  EXPECT_EQ(fake.run("/sbin/tool", {"-sx"}).exitStatus, 1);
  EXPECT_THROW(fake.run("/sbin/absent", {}), std::system_error);
  // Each call is recorded as one joined command line, including the one that threw.
  EXPECT_EQ(fake.lines(), (std::vector<std::string>{"/sbin/tool -s info", "/sbin/tool -sx", "/sbin/absent"}));
}
