/*
 * Tests two pieces of the shell: the single-instance lock and the Linux update check. The lock
 * tests call InstanceLock::acquire on paths under a fresh temporary directory and read back the
 * outcome, the detail and what the lock file holds. The updater tests wrap a PackageManagerUpdater
 * in an AppUpdater, whose start must come before any check.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>

#include "app/root/AppUpdater.h"
#include "app/root/InstanceLock.h"
#include "core/instance/AppInstanceLock.h"
#include "linux/PackageManagerUpdater.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/KitStyle.h"

using norv::app::InstanceLock;

namespace {

// The first holder writes its pid, 4242, into the file, and the missing parent folders are created
// with mode 0700. A second acquire with another pid reports heldByAnother, gives the holder's pid
// as its detail and leaves the file as it was.
TEST(InstanceLock, OneHolderAtATimeAndTheFileNamesItsPid) {
  const auto path = norv::test::makeTempDir("lock") / ".local" / "state" / "com.brindlelabs.norv.lock";
  InstanceLock first = InstanceLock::acquire(path, 4242);
  ASSERT_EQ(first.outcome(), InstanceLock::Outcome::acquired) << first.detail();
  EXPECT_EQ(norv::core::parseAppLockFile(norv::test::readFile(path)), 4242);
  struct stat folder {};
  ASSERT_EQ(::stat(path.parent_path().c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);

  InstanceLock second = InstanceLock::acquire(path, 5151);
  EXPECT_EQ(second.outcome(), InstanceLock::Outcome::heldByAnother);
  EXPECT_EQ(second.detail(), "4242");
  EXPECT_EQ(norv::core::parseAppLockFile(norv::test::readFile(path)), 4242);

  // Released with its holder: the next launch takes it.
  first = InstanceLock();
  EXPECT_EQ(InstanceLock::acquire(path, 6363).outcome(), InstanceLock::Outcome::acquired);
}

// A symlink and a FIFO standing where the lock file goes each give unavailable, and the symlink's
// target keeps its text. An empty path is also unavailable.
TEST(InstanceLock, NeverLocksThroughSomethingPlantedInItsPlace) {
  const auto dir = norv::test::makeTempDir("lock");
  norv::test::writeFile(dir / "target", "keep me");
  std::filesystem::create_symlink(dir / "target", dir / "link.lock");
  ASSERT_EQ(::mkfifo((dir / "fifo.lock").c_str(), 0600), 0);
  for (const char* name : {"link.lock", "fifo.lock"}) {
    const InstanceLock lock = InstanceLock::acquire(dir / name, 1);
    EXPECT_EQ(lock.outcome(), InstanceLock::Outcome::unavailable) << name;
  }
  EXPECT_EQ(norv::test::readFile(dir / "target"), "keep me");
  EXPECT_EQ(InstanceLock::acquire({}, 1).outcome(), InstanceLock::Outcome::unavailable);
}

// The check goes straight to the alert callback handed to PackageManagerUpdater, so exactly one
// alert is recorded without any event processing.
TEST(Updater, TheLinuxCheckSaysUpdatesComeFromThePackageManager) {
  norv::test::FakeAlertManager alerts;
  norv::linux::PackageManagerUpdater updater([&](const std::string& title, const std::string& message) {
    alerts.showAlert(QString::fromStdString(title), QString::fromStdString(message));
  });
  norv::app::AppUpdater appUpdater(updater);
  appUpdater.start();
  appUpdater.checkForUpdates();
  ASSERT_EQ(alerts.shown().size(), 1u);
  EXPECT_EQ(alerts.last().title, "Updates come from your package manager");
}

TEST(UpdaterDeathTest, ACheckBeforeStartStopsTheProcess) {
  // The threadsafe style re-runs the test binary for the dying child instead of forking the
  // process as it stands, which matters once other threads may exist. The check must die with a
  // message containing "before it started".
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  norv::linux::PackageManagerUpdater updater({});
  norv::app::AppUpdater appUpdater(updater);
  EXPECT_DEATH(appUpdater.checkForUpdates(), "before it started");
}

}  // namespace
