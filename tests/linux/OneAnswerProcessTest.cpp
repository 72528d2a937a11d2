// A tool asked once, as gsettings and pactl are: exactly one answer however the tool ends, a hung
// tool or one that writes without end killed and reaped, and no answer once its owner is gone.

#include <gtest/gtest.h>
#include <signal.h>

#include <QObject>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "linux/OneAnswerProcess.h"
#include "tests/support/Eventually.h"
#include "tests/support/TestEnvironment.h"

namespace norv::linux {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A tool of the test's: writes its process id and echoes its arguments, then runs `body`.
QString tool(const fs::path& folder, const std::string& body) {
  const fs::path path = folder / "tool";
  test::writeFile(path, "#!/bin/sh\necho $$ > '" + (folder / "pid").string() + "'\necho \"$@\"\n" + body + "\n");
  fs::permissions(path, fs::perms::owner_all);
  return QString::fromStdString(path.string());
}

// Whether the process with the id the tool wrote is still there (a zombie not reaped still takes
// signals); a tool killed before it wrote one never ran on.
bool stillThere(const fs::path& folder) {
  const std::string pid = test::readFile(folder / "pid");
  return !pid.empty() && ::kill(std::stoi(pid), 0) == 0;
}

TEST(OneAnswerProcess, AnswersExactlyOnceHoweverTheToolEnds) {
  struct Case {
    const char* what;
    const char* body;  // none: no such program
    std::chrono::milliseconds timeout;
    std::optional<QByteArray> expected;
  };
  const Case cases[] = {
      {"ends with status 0", "echo more", 30s, QByteArray("one two\nmore\n")},
      {"fails", "exit 3", 30s, std::nullopt},
      {"is killed", "kill -9 $$", 30s, std::nullopt},
      {"cannot start", nullptr, 30s, std::nullopt},
      {"hangs, deaf to TERM", "trap '' TERM; exec sleep 600", 100ms, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = test::makeTempDir("tool");
    const QString program = c.body ? tool(folder, c.body) : QString::fromStdString((folder / "none").string());
    QObject owner;
    std::vector<std::optional<QByteArray>> answers;
    askProgram(&owner, program, {QStringLiteral("one"), QStringLiteral("two")}, c.timeout,
               [&answers](std::optional<QByteArray> output) { answers.push_back(std::move(output)); });
    // Until the process is gone: a late end or time-out would answer again by then.
    ASSERT_TRUE(test::eventuallyProcessingEvents(
        [&] { return !answers.empty() && owner.findChildren<QProcess*>().isEmpty(); }));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front(), c.expected);
    EXPECT_FALSE(stillThere(folder)) << "the tool outlived its answer";
  }
}

// A figure of this process's memory from /proc/self/status ("VmRSS:", "VmHWM:"), in KiB; the
// peak (VmHWM) counts from the last resetPeak().
long memoryKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == field && status >> value) return value;
    status.ignore(1 << 10, '\n');
  }
  return -1;
}
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A tool that writes more than an answer holds is ended at once and answers nothing; what it
// wrote is not kept, so the app's memory stays where it was.
TEST(OneAnswerProcess, AToolThatWritesPastTheCapIsEndedAndAnswersNothing) {
  struct Case {
    const char* what;
    std::string body;
    std::optional<QByteArray> expected;
  };
  const Case cases[] = {
      {"writes without end", "exec yes", std::nullopt},
      {"writes 1 GiB, then ends well", "exec head -c 1073741824 /dev/zero", std::nullopt},
      {"writes just what an answer holds", "exec head -c " + std::to_string(kMaxProgramAnswerBytes - 6) + " /dev/zero",
       QByteArray("a b\n") + QByteArray(qsizetype(kMaxProgramAnswerBytes - 6), '\0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = test::makeTempDir("tool");
    QObject owner;
    std::vector<std::optional<QByteArray>> answers;
    const long before = memoryKiB("VmRSS:");
    resetPeak();
    // Time enough for a tool without a cap to fill gigabytes; an answer comes long before.
    askProgram(&owner, tool(folder, c.body), {QStringLiteral("a"), QStringLiteral("b")}, 2s,
               [&answers](std::optional<QByteArray> output) { answers.push_back(std::move(output)); });
    ASSERT_TRUE(test::eventuallyProcessingEvents(
        [&] { return !answers.empty() && owner.findChildren<QProcess*>().isEmpty(); }));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front(), c.expected);
    EXPECT_FALSE(stillThere(folder)) << "the tool outlived its answer";
    EXPECT_LT(memoryKiB("VmHWM:") - before, 32 * 1024) << "KiB more at the peak than before the tool";
  }
}

TEST(OneAnswerProcess, GivesNoAnswerOnceItsOwnerIsGone) {
  const fs::path folder = test::makeTempDir("tool");
  auto owner = std::make_unique<QObject>();
  int answers = 0;
  // Gone before the tool's end or its time-out can be seen.
  askProgram(owner.get(), tool(folder, "exit 0"), {}, 50ms, [&answers](auto) { ++answers; });
  owner.reset();
  // Well past the time-out the tool was given.
  bool pastTimeout = false;
  QObject clock;
  QTimer::singleShot(200ms, &clock, [&pastTimeout] { pastTimeout = true; });
  ASSERT_TRUE(test::eventuallyProcessingEvents([&] { return pastTimeout; }));
  EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace norv::linux
