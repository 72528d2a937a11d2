// Posture's one face over the real posture monitoring, reminders and alerts.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/time/ManualClock.h"
#include "posture/PostureManager.h"
#include "posture/PostureMonitoringVideoProcessing.h"
#include "posture/PostureReminderManager.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakeCrashReporter.h"
#include "tests/support/FakeSettingsWindowPresenter.h"
#include "tests/support/FakeUserNotifier.h"
#include "tests/support/FakeVideoFrameSource.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/VisionFixtures.h"
#include "vision/camera/CameraClient.h"
#include "vision/camera/CameraErrors.h"

namespace {

using namespace std::chrono_literals;

// A camera that fails to start leaves monitoring off without throwing, and reminders keep working
// afterwards.
TEST(PostureManagerTest, ACameraThatCannotStartDoesNotFailTheSession) {
  norv::core::ManualClock clock;
  norv::test::FakeUserNotifier notifier;
  norv::test::RecordingCrashReporter reports;
  norv::shell::UserNotifications notifications{notifier, reports};
  norv::shell::WindowManager windows;
  norv::test::FakeAlertManager alerts;
  norv::posture::VisionProblemReporter problems{alerts};
  norv::posture::PostureAlertManager postureAlerts{windows, notifications, clock, clock};
  norv::test::FakeVideoFrameSource source;
  norv::test::FakeLoadSettings settings;
  norv::vision::SharedCamera camera{source, settings};
  norv::vision::CameraClient client{camera};
  std::vector<std::string> shown;
  norv::test::FakeSettingsWindowPresenter settingsWindow{shown};
  norv::posture::PostureMonitoringVideoProcessing monitoring{
      norv::posture::PostureMonitoringVideoProcessing::Dependencies{client, clock, alerts, problems, postureAlerts,
                                                                    norv::test::generatedModels(), settingsWindow,
                                                                    norv::test::postureChains()}};
  norv::posture::PostureReminderManager reminders{clock, notifications};
  // The manager fronts monitoring, reminders and alerts; the test acts through it and checks the
  // parts directly.
  norv::posture::PostureManager posture{monitoring, reminders, postureAlerts};

  norv::test::QtLogCapture log;
  // The fake source throws a device-not-available camera error on its next start.
  source.failNextStart = [] { throw norv::vision::CameraError(norv::vision::CameraError::Code::deviceNotAvailable); };
  // The failure is handled along the way and is not thrown back to the caller.
  EXPECT_NO_THROW(posture.startMonitoring());
  // Starting completes asynchronously, so events are processed until isStarting turns false.
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !monitoring.isStarting(); }));
  EXPECT_FALSE(monitoring.isMonitoring());
  EXPECT_FALSE(posture.isMonitoring());
  // The failure shows up only in the log.
  EXPECT_TRUE(log.contains(QStringLiteral("could not start the camera")));

  // Reminders still start and stop after the camera failure.
  posture.startReminders({true, norv::core::PostureMonitoringMode::reminder, 60});
  EXPECT_TRUE(reminders.isRunning());
  posture.stopReminders();
  EXPECT_FALSE(reminders.isRunning());
}

}  // namespace
