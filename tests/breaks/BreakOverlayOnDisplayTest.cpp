// The break overlays on X servers of the test's own with two screens: both are
// covered during the break and both overlays close at its end. Pictures of each
// screen land in the test-output folder.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include "tests/support/TestEnvironment.h"
#include "tests/support/XvfbDisplay.h"

namespace {

// The shot program's exit code and both output streams, kept so that a failed expectation can
// print what the program said.
struct Run {
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs break_overlay_shot, which sits next to the test binary, in the Xvfb display's environment
// so that it draws on that server. The picture prefix goes into the test-output folder. A run that
// outlasts 60 s fails the test, but whatever was read is still returned.
Run runShot(const norv::test::XvfbDisplay& x, const QString& name) {
  const QString prefix = QString::fromStdString((norv::test::outputDir() / name.toStdString()).string());
  QProcess shot;
  shot.setProcessEnvironment(x.environment());
  shot.start(QCoreApplication::applicationDirPath() + QStringLiteral("/break_overlay_shot"), {prefix});
  EXPECT_TRUE(shot.waitForFinished(60000));
  return {shot.exitCode(), QString::fromUtf8(shot.readAllStandardOutput()),
          QString::fromUtf8(shot.readAllStandardError())};
}

// Picture names are built from the same folder and name as runShot uses, so both calls must get
// the same name.
void expectBothCoveredAndClosed(const Run& run, const QString& name) {
  EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
  EXPECT_TRUE(run.out.contains("screens=2 covered=2 closed=1")) << run.out.toStdString() << run.err.toStdString();
  // Screens are numbered from 1, as the shot program numbers them when it saves the pictures.
  for (int i = 1; i <= 2; ++i) {
    const QImage image(QString::fromStdString((norv::test::outputDir() / name.toStdString()).string()) +
                       QStringLiteral("_%1.png").arg(i));
    // A missing picture returns from this helper, so the other screen is not checked.
    ASSERT_FALSE(image.isNull()) << i;
    // The eye-relief overlay: black around a white countdown.
    EXPECT_LT(qGray(image.pixel(4, 4)), 20) << "screen " << i << " is covered";
  }
}

// Both tests skip instead of failing on machines without Xvfb.
bool haveXvfb() { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }

TEST(BreakOverlayOnDisplay, TwoXScreensAreBothCoveredAndBothClosed) {
  if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  // Two X screens of different sizes, so each overlay must take its own screen's geometry.
  norv::test::XvfbDisplay x(std::vector<std::string>{"1024x768x24", "800x600x24"});
  ASSERT_TRUE(x.isRunning());
  expectBothCoveredAndClosed(runShot(x, QStringLiteral("break_overlay_two_x_screens")),
                             QStringLiteral("break_overlay_two_x_screens"));
}

TEST(BreakOverlayOnDisplay, TwoMonitorsOfOneDesktopAreBothCoveredAndBothClosed) {
  if (!haveXvfb() || QStandardPaths::findExecutable(QStringLiteral("xrandr")).isEmpty())
    GTEST_SKIP() << "Xvfb or xrandr is not installed";
  // A single 2048-pixel-wide screen; the two monitors come only from xrandr below.
  norv::test::XvfbDisplay x("2048x768x24");
  ASSERT_TRUE(x.isRunning());
  // One wide screen split into two monitors side by side.
  for (const QStringList& args : {QStringList{"--setmonitor", "left", "1024/271x768/203+0+0", "screen"},
                                  QStringList{"--setmonitor", "right", "1024/271x768/203+1024+0", "none"}}) {
    QProcess xrandr;
    xrandr.setProcessEnvironment(x.environment());
    xrandr.start(QStringLiteral("xrandr"), args);
    // Each xrandr call must finish and succeed before the shot runs, or the shot sees one monitor
    // and reports screens=1.
    ASSERT_TRUE(xrandr.waitForFinished(10000));
    ASSERT_EQ(xrandr.exitCode(), 0) << xrandr.readAllStandardError().toStdString();
  }
  expectBothCoveredAndClosed(runShot(x, QStringLiteral("break_overlay_two_monitors")),
                             QStringLiteral("break_overlay_two_monitors"));
}

}  // namespace
