#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "agent/ProcAppProbe.h"
#include "tests/support/Eventually.h"
#include "tests/support/TestEnvironment.h"

namespace norv::agent {
namespace {

namespace fs = std::filesystem;

// A hand-made /proc: per pid a status file with the owner, an "exe" link and a command line.
class FakeProcTest : public ::testing::Test {
 protected:
  const uid_t me = ::getuid();
  const uid_t someoneElse = ::getuid() + 1000;
  fs::path root = test::makeTempDir("probe");
  fs::path proc = root / "proc";
  fs::path app = root / "install" / "bin" / "Norv";
  fs::path lock = root / "run" / "com.brindlelabs.norv.lock";

  void SetUp() override {
    fs::create_directories(proc);
    fs::create_directories(lock.parent_path());
    writeFile(app,
              "\x7f"
              "ELF binary");
  }

  static void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

  // exe empty: a zombie or a kernel thread, whose exe link can't be followed.
  void addProcess(pid_t pid, uid_t uid, const fs::path& exe, const std::vector<std::string>& args = {}) {
    fs::path dir = proc / std::to_string(pid);
    fs::create_directories(dir);
    writeFile(dir / "status", "Name:\tx\nState:\tS (sleeping)\nUid:\t" + std::to_string(uid) + "\t" +
                                  std::to_string(uid) + "\t" + std::to_string(uid) + "\t" + std::to_string(uid) + "\n");
    if (!exe.empty()) fs::create_symlink(exe, dir / "exe");
    std::string cmdline;
    for (const auto& arg : args) cmdline += arg + '\0';
    writeFile(dir / "cmdline", cmdline);
  }

  fs::path otherProgram(const std::string& name) {
    fs::path path = root / "elsewhere" / name;
    writeFile(path, "other");
    return path;
  }

  void writeLock(const std::string& content) { writeFile(lock, content); }

  bool running() { return ProcAppProbe(app, lock, me, proc).isAppRunning(); }
};

TEST_F(FakeProcTest, LockNamingTheAppOfThisUserMeansRunning) {
  addProcess(40, me, app);
  writeLock("40\n");
  EXPECT_TRUE(running());
}

TEST_F(FakeProcTest, NothingRunningAndNoLockMeansNotRunning) {
  addProcess(41, me, otherProgram("bash"));
  EXPECT_FALSE(running());
}

TEST_F(FakeProcTest, LockedPidIsNotTakenOnTrustAlone) {
  struct Case {
    const char* what;
    uid_t uid;
    fs::path exe;
  };
  const Case cases[] = {
      {"another user's process running the app", someoneElse, app},
      {"a reused pid running another program", me, otherProgram("editor")},
      {"a zombie", me, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(proc);
    fs::create_directories(proc);
    addProcess(42, c.uid, c.exe);
    writeLock("42\n");
    EXPECT_FALSE(running());
  }
  fs::remove_all(proc);
  fs::create_directories(proc);
  writeLock("42\n");  // a stale pid that names nothing at all
  EXPECT_FALSE(running());
}

TEST_F(FakeProcTest, InstanceStartedFromElsewhereCountsWhenTheLockNamesIt) {
  // Another copy of the app (a build folder, an older install): the lock file is what names it.
  fs::path copy = otherProgram("Norv");
  addProcess(43, me, copy);
  EXPECT_FALSE(running()) << "found by its name alone";
  writeLock("43\n");
  EXPECT_TRUE(running());
}

TEST_F(FakeProcTest, InstanceWhoseExecutableWasReplacedCountsWhenTheLockNamesIt) {
  addProcess(44, me, otherProgram("Norv (deleted)"));
  writeLock("44\n");
  EXPECT_TRUE(running());
}

TEST_F(FakeProcTest, ScanFindsTheAppWithoutLockFile) {
  addProcess(45, someoneElse, app);
  EXPECT_FALSE(running()) << "another user's instance";
  addProcess(46, me, app);
  EXPECT_TRUE(running());
}

TEST_F(FakeProcTest, UnusableLockFileFallsBackToTheScan) {
  addProcess(47, me, app);
  addProcess(48, me, otherProgram("Norv"));  // would count only if a lock file named it
  auto unlockedScanOnly = [&](const char* what) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(ProcAppProbe(app, lock, me, proc).pidFromLockFile());
    EXPECT_TRUE(running());
  };
  for (const char* garbage : {"", "\n", "48 \n", "+48", "-48", "0\n", "48x", "99999999999\n", "48\n\n"}) {
    writeLock(garbage);
    unlockedScanOnly(garbage);
  }
  fs::remove(lock);
  writeFile(root / "real-lock", "48\n");
  fs::create_symlink(root / "real-lock", lock);
  unlockedScanOnly("a symlink");
  fs::remove(lock);
  ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
  unlockedScanOnly("a FIFO, opened without blocking");
  fs::remove(lock);
  fs::create_directory(lock);
  unlockedScanOnly("a folder");
}

TEST_F(FakeProcTest, LockFileOfAnotherUserIsIgnored) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the file away";
  addProcess(49, someoneElse, otherProgram("Norv"));
  writeLock("49\n");
  ASSERT_EQ(::chown(lock.c_str(), someoneElse, static_cast<gid_t>(-1)), 0);
  // The other user's lock and process are consistent with each other, and still not ours.
  EXPECT_FALSE(ProcAppProbe(app, lock, me, proc).pidFromLockFile());
  EXPECT_TRUE(ProcAppProbe(app, lock, someoneElse, proc).pidFromLockFile());
}

TEST_F(FakeProcTest, ScriptAppIsRecognisedByHowTheKernelRunsIt) {
  struct Case {
    const char* shebang;
    std::vector<std::string> argsBeforeScript;  // the command line up to the script's path
    bool expected;
  };
  const Case cases[] = {
      {"#!/bin/sh", {"/bin/sh"}, true},
      {"#! /bin/sh -e", {"/bin/sh", "-e"}, true},
      {"#!/usr/bin/env bash", {"/usr/bin/env", "bash"}, true},
      {"#!/usr/bin/env bash", {"bash"}, true},  // after env has run the interpreter
      {"#!/bin/sh", {"/usr/bin/vi"}, false},    // a program merely opening the file
      {"#!/bin/sh", {"/opt/norv/agent", "--app"}, false},
      {"#!/bin/sh", {"/bin/sh", "-c"}, false},
      {"#!/bin/sh", {}, false},
  };
  pid_t pid = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shebang) + " / " + std::to_string(c.argsBeforeScript.size()) + " args");
    fs::remove_all(proc);
    fs::create_directories(proc);
    writeFile(app, std::string(c.shebang) + "\nexec something\n");
    auto args = c.argsBeforeScript;
    args.push_back(app.string());
    args.push_back("--flag");
    addProcess(++pid, me, otherProgram("interpreter"), args);
    EXPECT_EQ(running(), c.expected);
  }
  // The same command line, but the app is a binary: only its own executable counts.
  writeFile(app,
            "\x7f"
            "ELF");
  fs::remove_all(proc);
  fs::create_directories(proc);
  addProcess(200, me, otherProgram("sh"), {"/bin/sh", app.string()});
  EXPECT_FALSE(running());
}

// Against the real /proc: a copy of a real program standing in for the app, run as our own child.
TEST(ProcAppProbeRealProcesses, FindsAndLosesARealInstance) {
  fs::path dir = test::makeTempDir("real") / "with blank";
  fs::create_directories(dir);
  fs::path app = dir / "Norv";
  fs::copy_file("/bin/sleep", app);
  fs::permissions(app, fs::perms::owner_all);
  fs::path lock = dir / "com.brindlelabs.norv.lock";
  ProcAppProbe probe(app, lock, ::getuid());
  EXPECT_FALSE(probe.isAppRunning());

  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::execl(app.c_str(), "Norv", "60", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Until exec has happened the child still runs the test binary.
  EXPECT_TRUE(test::eventually([&] { return probe.isAppRunning(); }));
  std::ofstream(lock) << child << "\n";
  EXPECT_TRUE(probe.isAppProcess(child, true));

  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_FALSE(probe.isAppRunning());
  EXPECT_FALSE(probe.isAppProcess(child, true));
}

}  // namespace
}  // namespace norv::agent
