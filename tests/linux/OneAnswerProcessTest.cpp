// A tool asked once, as gsettings and pactl are: exactly one answer however the tool ends, a hung
// tool killed and reaped, and no answer once its owner is gone.

#include <gtest/gtest.h>
#include <signal.h>

#include <QObject>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <filesystem>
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
