// The vision libraries (OpenCV, ONNX, protobuf, Qt Multimedia, GStreamer) and the module that
// holds them are mapped only once a camera feature starts: read from this process's own maps
// while the real object graph runs. This binary links none of them itself.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include <string>
#include <vector>

#include "breaks/IBreakManager.h"
#include "core/domain/DeepWorkSession.h"
#include "core/state/SettingsStore.h"
#include "posture/IPostureAvailability.h"
#include "sessions/IDeepWorkSessionsManager.h"
#include "shell/ISettingsWindowPresenter.h"
#include "tests/app/AppGraph.h"
#include "tests/support/CoroutineTestSupport.h"

namespace {

using namespace std::chrono_literals;

// The mapped files of this process whose names say they belong to the vision stack.
std::vector<std::string> visionMappings() {
  static const char* const kVision[] = {"libnorv_vision", "libopencv_",       "libonnx",
                                        "libprotobuf",    "libQt6Multimedia", "libgst"};
  QFile maps(QStringLiteral("/proc/self/maps"));
  EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
  std::vector<std::string> found;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const auto start = line.indexOf('/');
    if (start < 0) continue;  // anonymous memory
    const std::string path = line.mid(start).toStdString();
    for (const char* name : kVision)
      if (path.find(name) != std::string::npos && std::find(found.begin(), found.end(), path) == found.end())
        found.push_back(path);
  }
  return found;
}

class VisionLoading : public norv::test::AppGraph {};

TEST_F(VisionLoading, WithoutACameraFeatureNothingOfTheVisionStackIsMapped) {
  auto settings = norv::core::Settings::defaults();
  settings.breakSettings.isEnabled = true;
  settings.breakSettings.mode = norv::core::BreakMode::normal;
  writeSettings(settings);
  launch();
  EXPECT_EQ(visionMappings(), std::vector<std::string>()) << "at launch, breaks on";

  // The settings window with every pane, the cameras' list of the general pane included.
  d().settingsWindow.showSettingsWindow();
  d().settingsWindow.showPostureMonitoringSettings();
  QApplication::processEvents();
  EXPECT_EQ(visionMappings(), std::vector<std::string>()) << "with the settings window open";

  // A session without posture monitoring, started and stopped.
  norv::test::runTask(d().deepWorkSessionsManager.start(norv::core::DeepWorkSession::makeDefault()));
  ASSERT_TRUE(d().deepWorkSessionsManager.isSessionActive());
  norv::test::runTask(d().deepWorkSessionsManager.stop());
  EXPECT_EQ(visionMappings(), std::vector<std::string>()) << "after a session";

  // Breaks that never use the camera, each to its end.
  for (auto mode : {norv::core::BreakMode::normal, norv::core::BreakMode::eyeReliever}) {
    auto breakSettings = settings.breakSettings;
    breakSettings.mode = mode;
    breakSettings.breakDurationInSeconds = 30;
    norv::test::runTask(d().breakManager.startBreak(breakSettings));
    clock.advance(31s);
    ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !d().breakManager.isInBreak(); }));
  }
  EXPECT_EQ(visionMappings(), std::vector<std::string>()) << "after a normal and an eye-relief break";
}

TEST_F(VisionLoading, TurningPostureMonitoringOnLoadsTheModuleAndItsLibraries) {
  models = norv::test::makeTempDir("no-models");  // the module loads before it looks for models
  launch();
  ASSERT_EQ(visionMappings(), std::vector<std::string>());

  // The user turns camera posture monitoring on: the coordinator starts it.
  d().settingsStore.update([](norv::core::Settings& settings) {
    settings.postureMonitoringSettings.isEnabled = true;
    settings.postureMonitoringSettings.mode = norv::core::PostureMonitoringMode::simple;
  });
  // Without models the start ends there, and the pane learns why.
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] {
    clock.advance(1ms);  // the coordinator takes changes at its next turn of the clock
    return !d().postureAvailability.postureUnavailableReason().isEmpty();
  }));
  const auto mapped = [](const char* name) {
    const auto found = visionMappings();
    return std::any_of(found.begin(), found.end(),
                       [&](const std::string& path) { return path.find(name) != std::string::npos; });
  };
  EXPECT_TRUE(mapped("libnorv_vision"));
  EXPECT_TRUE(mapped("libopencv_dnn"));
  EXPECT_TRUE(mapped("libQt6Multimedia"));
}

}  // namespace
