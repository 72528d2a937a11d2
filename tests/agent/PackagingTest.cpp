/*
 * Runs the systemd and desktop-entry validators on the agent's service unit and autostart entry,
 * and checks where their Exec lines point. The build-folder copies must pass validation and name
 * the built agent binary. The install copies must also pass, must name an agent under libexec, and
 * must keep no '@' placeholder. runTool finds each tool on PATH, runs it with merged output and
 * colour turned off, and returns the exit code together with the text, so each check can require
 * both a zero status and empty output.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

#include <filesystem>
#include <string>

#include "tests/support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;

// The paths and the agent binary come from preprocessor macros supplied at compile time.
const fs::path kBuildFiles = NORV_AGENT_PACKAGING_DIR;
const fs::path kInstallFiles = NORV_AGENT_INSTALL_PACKAGING_DIR;
const std::string kAgent = NORV_AGENT_BINARY;

struct ToolRun {
  int exitCode = -1;
  std::string output;
};

// The validators print warnings yet exit 0 for some faults (an unknown Restart= value), so both the
// status and the output count.
ToolRun runTool(const char* tool, const QStringList& args) {
  QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
  if (program.isEmpty()) {
    ADD_FAILURE() << tool << " is not installed (see scripts/packages.txt)";
    return {};
  }
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Without this, colour escape codes could end up in the captured text and break the empty-output
  // checks.
  env.insert("SYSTEMD_LOG_COLOR", "0");
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, args);
  // Waits at most thirty seconds. A hung tool is killed and waited for before the failure is
  // reported, so it does not outlive the test.
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    ADD_FAILURE() << tool << " did not finish";
    return {};
  }
  // A crashed tool reports -1, the same as a default ToolRun, so it can never pass an exit-code-0
  // check.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll().toStdString()};
}

using norv::test::readFile;

QString q(const fs::path& path) { return QString::fromStdString(path.string()); }

TEST(AgentPackaging, UserUnitPassesSystemdVerification) {
  // verify also checks that ExecStart names an executable: the build copy points at the built agent.
  auto unit = kBuildFiles / "com.brindlelabs.norv.agent.service";
  auto run = runTool("systemd-analyze", {"--user", "verify", q(unit)});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "");
  // The agent path is quoted in the file, so the search includes the quotes and the trailing
  // newline.
  EXPECT_NE(readFile(unit).find("ExecStart=\"" + kAgent + "\"\n"), std::string::npos);
}

TEST(AgentPackaging, AutostartEntriesPassDesktopFileValidation) {
  for (const auto& dir : {kBuildFiles, kInstallFiles}) {
    auto entry = dir / "com.brindlelabs.norv.agent.desktop";
    auto run = runTool("desktop-file-validate", {q(entry)});
    EXPECT_EQ(run.exitCode, 0) << entry << "\n" << run.output;
    EXPECT_EQ(run.output, "") << entry;
  }
  EXPECT_NE(readFile(kBuildFiles / "com.brindlelabs.norv.agent.desktop").find("Exec=\"" + kAgent + "\"\n"),
            std::string::npos);
}

TEST(AgentPackaging, InstalledCopiesPointAtTheInstalledAgent) {
  // The agent installed in <prefix>/libexec, where it finds the app in <prefix>/bin.
  for (const char* name : {"com.brindlelabs.norv.agent.service", "com.brindlelabs.norv.agent.desktop"}) {
    std::string text = readFile(kInstallFiles / name);
    EXPECT_NE(text.find("/libexec/com.brindlelabs.norv.agent\"\n"), std::string::npos) << name;
    // Any '@' left over counts as a placeholder that was not substituted.
    EXPECT_EQ(text.find('@'), std::string::npos) << name << ": unreplaced placeholder";
  }
}

}  // namespace
