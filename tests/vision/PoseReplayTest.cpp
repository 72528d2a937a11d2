#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <fstream>

#include "tests/fixtures/vision/PoseTracks.h"

// bench/pose_replay replays what the posture chain does with a track: the frames it takes (one
// every 5 s, four a second while calibrating), whole to the rules, and the calibration the user
// asks for from the pane, kept or dropped.
namespace norv::vision {
namespace {

using namespace test::tracks;

struct Replay {
  int exitCode = -1;
  QStringList lines;
};

Replay replay(const Track& track, const QStringList& options) {
  QTemporaryDir folder;
  const QString file = folder.filePath("track.txt");
  {
    std::ofstream out(file.toStdString());
    write(out, track, "a track of the test");
  }
  QProcess process;
  process.start(NORV_POSE_REPLAY, QStringList{"posture"} + options + QStringList{file});
  process.waitForFinished(60000);
  Replay result{process.exitCode(), {}};
  for (const auto& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
    result.lines << line;
  return result;
}

// The lines of frames taken (not of calibration events).
QStringList frames(const Replay& replay) {
  QStringList taken;
  for (const auto& line : replay.lines) {
    const auto what = line.split(' ').value(1);
    if (what != "calibrated" && what != "calibration") taken << line;
  }
  return taken;
}

// Light on the glasses takes an eye below 0.3: the frames still reach the rules, which calibrate on
// them and see the slouch, as the chain does. A dim room puts every score near 0.3: the calibration
// is tried at four frames a second for 20 s, then at one every 5 s, and the frames say why.
TEST(PoseReplayTest, LowConfidenceFramesReachTheRulesAsInTheChain) {
  Camera glare{0.45, 0.65, 0, 0, 0, 16.0 / 9.0};
  glare.glare = true;
  const auto glaring = replay(sittingTrack({{kUpright, 40, glare}, {kSlouched, 40, glare}}, View::front, 4, 3), {});
  ASSERT_EQ(glaring.exitCode, 0);
  EXPECT_EQ(glaring.lines.filter(" calibrated").size(), 1) << glaring.lines.join('\n').toStdString();
  const auto last = frames(glaring).back().split(' ');
  EXPECT_EQ(last.value(1), "scored");
  EXPECT_LE(last.value(4).toDouble(), 0.5) << frames(glaring).back().toStdString();

  Camera dim = glare;
  dim.glare = false;
  dim.light = 0.4;
  const auto dark = replay(sittingTrack({{kUpright, 150, dim}}, View::front, 4, 3), {});
  ASSERT_EQ(dark.exitCode, 0);
  const auto taken = frames(dark);
  const auto stalled = taken.filter(" not-calibrated ");
  EXPECT_LE(taken.filter(" calibrating ").size(), 80) << "calibration frames past the bound";
  EXPECT_GE(stalled.size(), 3) << dark.lines.join('\n').toStdString();
}

// Calibrated upright, the user asks for a calibration while slouched: questioned; kept, the slouch
// is their measure and scores good, dropped, it stays poor.
TEST(PoseReplayTest, ACalibrationAskedForIsQuestionedAndKeptOrDropped) {
  const Camera laptop{0.45, 0.65, 0, 0, 0, 16.0 / 9.0};
  const auto track = sittingTrack({{kUpright, 40, laptop}, {kSlouched, 80, laptop}}, View::front, 4, 5);
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep ? "kept" : "dropped");
    const auto result =
        replay(track, keep ? QStringList{"--calibrate", "60", "--keep"} : QStringList{"--calibrate", "60"});
    ASSERT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.lines.filter("calibration asked").size(), 1);
    const auto questioned = result.lines.filter("calibration questioned");
    ASSERT_EQ(questioned.size(), 1) << result.lines.join('\n').toStdString();
    EXPECT_TRUE(questioned[0].endsWith(keep ? "kept" : "dropped"));
    const auto last = frames(result).back().split(' ');
    EXPECT_EQ(last.value(1), "scored");
    EXPECT_EQ(last.value(4).toDouble() > 0.5, keep);
  }
}

}  // namespace
}  // namespace norv::vision
