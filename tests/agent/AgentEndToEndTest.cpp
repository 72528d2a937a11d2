// Runs the real agent binary against a fake app: a shell script that records its pid in the app's lock
// file and then blocks for ever.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/instance/AppInstanceLock.h"
#include "tests/support/Eventually.h"
#include "tests/support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using norv::test::eventually;
using norv::test::readFile;

std::vector<std::string> splitNul(const std::string& data) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : data) {
    if (c == '\0') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  return parts;
}

// Field 3 (state) and 4 (parent) of /proc/<pid>/stat; the name in parentheses may hold blanks.
struct ProcStat {
  char state = '?';
  pid_t parent = 0;
};
std::optional<ProcStat> procStat(pid_t pid) {
  std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
  auto close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream rest(stat.substr(close + 1));
  ProcStat result;
  rest >> result.state >> result.parent;
  if (!rest) return std::nullopt;
  return result;
}

class AgentEndToEndTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Instances the agent opens are orphaned on purpose; as subreaper this test inherits and reaps them.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  }

  void SetUp() override {
    dir = norv::test::makeTempDir("e2e");
    app = dir / "Applications with blank" / "Norv";
    fs::create_directories(app.parent_path());
    fifo = dir / "hold";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    lock = norv::core::appLockFilePathFromEnvironment();
    ASSERT_FALSE(lock.empty());
    fs::remove(lock);
    // Opening a FIFO that nobody writes blocks: the fake app stays up without a child of its own.
    std::ofstream(app) << "#!/bin/sh\n"
                       << "exec >/dev/null 2>&1 </dev/null\n"
                       << "echo $$ > '" << lock.string() << "'\n"
                       << "read _ < '" << fifo.string() << "'\n";
    fs::permissions(app, fs::perms::owner_all);
  }

  void TearDown() override {
    if (agent.state() != QProcess::NotRunning) {
      agent.kill();
      agent.waitForFinished(5000);
    }
    for (pid_t pid : instancesSeen) endInstance(pid);
    // Anything else the agent opened before it was stopped.
    if (auto pid = instanceInLock()) endInstance(*pid);
  }

  // The pid in the lock file, if it is a live (not zombie) copy of our fake app.
  std::optional<pid_t> instanceInLock() {
    auto pid = norv::core::parseAppLockFile(readFile(lock));
    if (!pid || !isFakeApp(*pid)) return std::nullopt;
    return pid;
  }

  bool isFakeApp(pid_t pid) {
    auto stat = procStat(pid);
    if (!stat || stat->state == 'Z') return false;
    auto args = splitNul(readFile("/proc/" + std::to_string(pid) + "/cmdline"));
    return args.size() == 2 && args[1] == app.string();
  }

  void endInstance(pid_t pid) {
    if (!isFakeApp(pid)) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);  // ours as subreaper; ECHILD otherwise, which is fine
  }

  void startAgent(const QProcessEnvironment& extra = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_FORCE_STDERR_LOGGING", "1");
    for (const QString& key : extra.keys()) env.insert(key, extra.value(key));
    agent.setProcessEnvironment(env);
    agent.start(QString::fromLatin1(NORV_AGENT_BINARY), {"--app", QString::fromStdString(app.string())});
    ASSERT_TRUE(agent.waitForStarted(5000)) << agent.errorString().toStdString();
  }

  std::vector<pid_t> childrenOf(pid_t parent) {
    std::vector<pid_t> children;
    for (const auto& entry : fs::directory_iterator("/proc")) {
      const std::string name = entry.path().filename();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      pid_t pid = std::stoi(name);
      if (auto stat = procStat(pid); stat && stat->parent == parent) children.push_back(pid);
    }
    return children;
  }

  fs::path dir, app, fifo, lock;
  QProcess agent;
  std::vector<pid_t> instancesSeen;
};

TEST_F(AgentEndToEndTest, KilledAppIsRunningAgainWithinTwoSecondsInTheBackground) {
  // The app runs before the agent starts, so the agent is in its once-a-second checks.
  QProcess first;
  first.start(QString::fromStdString(app.string()), {});
  ASSERT_TRUE(first.waitForStarted(5000));
  const pid_t firstPid = static_cast<pid_t>(first.processId());
  ASSERT_TRUE(eventually([&] { return instanceInLock() == firstPid; }, 5s));

  QProcessEnvironment extra;
  extra.insert("DESKTOP_STARTUP_ID", "token-of-the-agent-start");
  startAgent(extra);

  first.kill();
  ASSERT_TRUE(first.waitForFinished(5000));
  const auto killedAt = Clock::now();
  std::optional<pid_t> again;
  ASSERT_TRUE(eventually([&] { return (again = instanceInLock()) && *again != firstPid; }, 2s))
      << "not running again within 2 s";
  instancesSeen.push_back(*again);
  RecordProperty(
      "relaunch_ms",
      std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - killedAt).count()));

  // Opened by its absolute path without a shell (the kernel ran the script itself), detached from the
  // agent, in a session of its own, without the agent's activation token.
  EXPECT_EQ(splitNul(readFile("/proc/" + std::to_string(*again) + "/cmdline")),
            (std::vector<std::string>{"/bin/sh", app.string()}));
  EXPECT_NE(procStat(*again)->parent, static_cast<pid_t>(agent.processId()));
  EXPECT_NE(::getsid(*again), ::getsid(static_cast<pid_t>(agent.processId())));
  EXPECT_EQ(readFile("/proc/" + std::to_string(*again) + "/environ").find("DESKTOP_STARTUP_ID="), std::string::npos);
  // Nothing left for the agent to reap.
  EXPECT_TRUE(eventually([&] { return childrenOf(static_cast<pid_t>(agent.processId())).empty(); }, 1s));

  // Recognised as running once the 3 s after opening are over: no second instance follows.
  EXPECT_FALSE(eventually([&] { return instanceInLock() != again; }, 4500ms)) << "opened a second time";
  EXPECT_EQ(agent.state(), QProcess::Running);
}

TEST_F(AgentEndToEndTest, RemovedAppEndsTheAgentWithStatusZeroAndItsLogLine) {
  startAgent();
  // Not running at start: opened at once.
  std::optional<pid_t> instance;
  ASSERT_TRUE(eventually([&] { return (instance = instanceInLock()).has_value(); }, 2s));
  instancesSeen.push_back(*instance);

  fs::remove(app);
  endInstance(*instance);

  // At most the 3 s pause after opening plus one check.
  ASSERT_TRUE(agent.waitForFinished(8000)) << "the agent did not end";
  EXPECT_EQ(agent.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(agent.exitCode(), 0);
  const std::string log = agent.readAllStandardError().toStdString();
  const std::string line = "Error: tried to restart the app at path " + app.string() + " but the app was not found.";
  EXPECT_NE(log.find(line), std::string::npos) << log;
  EXPECT_EQ(log.find("Failed to launch"), std::string::npos) << log;
  EXPECT_FALSE(instanceInLock()) << "reopened although removed";
}

}  // namespace

namespace {

struct AgentRun {
  int exitCode = -1;
  std::string log;
};

AgentRun runAgentToEnd(const QString& program, const QStringList& args) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_FORCE_STDERR_LOGGING", "1");
  env.insert("QT_MESSAGE_PATTERN", "%{category}: %{message}");
  process.setProcessEnvironment(env);
  process.start(program, args);
  if (!process.waitForFinished(10000)) {
    process.kill();
    process.waitForFinished();
    ADD_FAILURE() << "the agent did not end";
    return {};
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardError().toStdString()};
}

TEST(AgentProgram, WithoutOptionsLooksForTheAppBesideItsInstalledPlace) {
  // A copy installed as <prefix>/libexec/com.brindlelabs.norv.agent expects <prefix>/bin/Norv.
  fs::path prefix = norv::test::makeTempDir("installed") / "opt with blank";
  fs::create_directories(prefix / "libexec");
  fs::path agent = prefix / "libexec" / "com.brindlelabs.norv.agent";
  fs::copy_file(NORV_AGENT_BINARY, agent);
  fs::permissions(agent, fs::perms::owner_all);

  auto run = runAgentToEnd(QString::fromStdString(agent.string()), {});
  EXPECT_EQ(run.exitCode, 0);
  // Under the agent's own subsystem and category, so a filter on them finds it.
  EXPECT_EQ(run.log, "com.brindlelabs.norv.agent.agent: Error: tried to restart the app at path " +
                         (prefix / "bin" / "Norv").string() + " but the app was not found.\n");
}

TEST(AgentProgram, UnknownArgumentsAreAUsageError) {
  for (const QStringList& args : {QStringList{"--bogus"}, QStringList{"--app"}, QStringList{"extra"}}) {
    auto run = runAgentToEnd(QString::fromLatin1(NORV_AGENT_BINARY), args);
    EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_NE(run.log.find("usage:"), std::string::npos) << run.log;
  }
}

}  // namespace
