/*
 * Exercises the breaks, curfew and posture settings view models against a real `AppState` over a
 * `SettingsStore`, whose repository records every save and can be told to refuse them. Fakes stand
 * in for the alert manager, the break scheduler, posture calibration and the clock. Each test
 * changes settings through a model setter or `AppState`, then reads back what the repository last
 * saved, how many saves happened, or which alert was raised. The calibration test moves the fake
 * calibration from step to step and advances the manual clock to reach the timed states.
 */
#include "breaks/BreaksSettingsViewModel.h"
#include "core/state/AppState.h"
#include "core/state/SettingsStore.h"
#include "core/storage/SettingsRepository.h"
#include "core/time/ManualClock.h"
#include "curfew/CurfewSettingsViewModel.h"
#include "posture/IPostureAvailability.h"
#include "posture/IPostureCalibration.h"
#include "posture/PostureMonitoringSettingsViewModel.h"
#include "tests/support/FakeAlertManager.h"
#include "tests/support/FakePostureCalibration.h"
#include "tests/support/PaneModelFakes.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <system_error>

namespace norv::settings {
namespace {

using core::BreakDuration;
using core::IntervalBetweenBreaks;

using Repository = test::RefusingSettingsRepository;
using CountingTimer = test::FakeBreakScheduler;

// The store keeps a pointer to `repository` and the state wraps `store`, so they are declared, and
// so built, in that order.
struct Panes : ::testing::Test {
  Repository repository;
  core::SettingsStore store{&repository};
  core::AppState state{store};
  test::FakeAlertManager alerts;
  CountingTimer timer;

  // Edits go through `AppState`, as a pane's edits do, so they reach the repository and the models
  // are told of the change.
  void edit(const std::function<void(core::Settings&)>& change) { state.editSettings(change); }
};

TEST_F(Panes, BreakDurationsAndIntervalsShowTheirItemWithoutWritingBack) {
  // From the cases, 90 seconds shows as one minute, while values not listed, such as 120, 7200 and
  // -60, show as fifteen minutes.
  struct Case {
    std::int64_t seconds;
    BreakDuration shown;
  };
  for (const Case& c : {Case{90, BreakDuration::oneMinute}, Case{120, BreakDuration::fifteenMinutes},
                        Case{7200, BreakDuration::fifteenMinutes}, Case{1200, BreakDuration::twentyMinutes},
                        Case{3600, BreakDuration::oneHour}, Case{-60, BreakDuration::fifteenMinutes}})
    EXPECT_EQ(breaks::BreaksSettingsViewModel::durationShown(c.seconds), c.shown) << c.seconds;

  // Stored intervals map the same way: 5400 seconds shows as an hour, 14400 as four hours, and
  // 1800, 18000, 0 and -7200 all show as two hours.
  struct Interval {
    std::int64_t seconds;
    IntervalBetweenBreaks shown;
  };
  for (const Interval& c :
       {Interval{5400, IntervalBetweenBreaks::hour}, Interval{1800, IntervalBetweenBreaks::twoHours},
        Interval{18000, IntervalBetweenBreaks::twoHours}, Interval{0, IntervalBetweenBreaks::twoHours},
        Interval{-7200, IntervalBetweenBreaks::twoHours}, Interval{14400, IntervalBetweenBreaks::fourHours}})
    EXPECT_EQ(breaks::BreaksSettingsViewModel::intervalShown(c.seconds), c.shown) << c.seconds;

  edit([](core::Settings& s) { s.breakSettings.breakDurationInSeconds = 90; });
  breaks::BreaksSettingsViewModel model(state, timer, alerts);
  // The save count is taken before reading. Showing 90 seconds as one minute must not write the
  // shown value back, so the count stays the same.
  const int saves = repository.saves;
  EXPECT_EQ(model.breakDuration(), BreakDuration::oneMinute);
  EXPECT_EQ(repository.saves, saves);
  // Each setter saves at once: thirty minutes is stored as 1800 seconds and three hours as 10800.
  model.setBreakDuration(BreakDuration::thirtyMinutes);
  model.setIntervalBetweenBreaks(IntervalBetweenBreaks::threeHours);
  EXPECT_EQ(repository.saved.breakSettings.breakDurationInSeconds, 1800);
  EXPECT_EQ(repository.saved.breakSettings.intervalBetweenBreaksInSeconds, 10800);
}

// The switch writes the setting and nothing else: whether the schedule counts is the in-force
// controller's (through the app's graph: tests/app/WhatRuns.h, the pause kept across the switch).
TEST_F(Panes, BreakToggleWritesTheSettingOnly) {
  breaks::BreaksSettingsViewModel model(state, timer, alerts);
  model.toggleBreaks();
  EXPECT_TRUE(repository.saved.breakSettings.isEnabled);
  model.toggleBreaks();
  EXPECT_FALSE(repository.saved.breakSettings.isEnabled);
  // Neither toggle touched the fake scheduler's start or stop counters.
  EXPECT_EQ(timer.starts, 0) << "the schedule is the controller's";
  EXPECT_EQ(timer.stops, 0);
  model.toggleBreaks();
  EXPECT_TRUE(model.isEnabled());

  // A refused save leaves the switch as it was.
  repository.fail = true;
  // With saves refused, the toggle leaves the model enabled and raises a generic error alert.
  model.toggleBreaks();
  EXPECT_TRUE(model.isEnabled());
  EXPECT_EQ(alerts.last().title, "An error occurred.");

  // A change that would make a file the daemon refuses says so, and is not made.
  repository.fail = false;
  // A save reported as too large also leaves the switch on, with its own alert whose message names
  // the 16 MiB limit.
  repository.tooLarge = true;
  model.toggleBreaks();
  EXPECT_TRUE(model.isEnabled());
  EXPECT_EQ(alerts.last().title, "The change could not be saved.");
  EXPECT_TRUE(alerts.last().message.contains("16 MiB"));
}

TEST_F(Panes, BreakImageRowFollowsTheModeAndKeepsThePath) {
  breaks::BreaksSettingsViewModel model(state, timer, alerts);
  // The path is set once before the loop, and every mode change must keep it.
  model.setCustomImagePath("/pictures/lake.png");
  for (auto [mode, shows] :
       {std::pair{core::BreakMode::afk, true}, std::pair{core::BreakMode::normal, false},
        std::pair{core::BreakMode::exercise, false}, std::pair{core::BreakMode::eyeReliever, true}}) {
    // Only the afk and eye-reliever modes show the image row.
    model.setMode(mode);
    EXPECT_EQ(model.showsImageRow(), shows);
    EXPECT_EQ(model.customImagePath(), "/pictures/lake.png");
  }
  // Clearing the image stores an empty optional, not an empty path.
  model.setCustomImagePath(std::nullopt);
  EXPECT_FALSE(repository.saved.breakSettings.customImagePath);
}

TEST_F(Panes, CurfewWritesEachFieldAsGiven) {
  using F = curfew::CurfewSettingsViewModel::Field;
  using T = curfew::CurfewSettingsViewModel::Time;
  curfew::CurfewSettingsViewModel model(state, alerts);
  // Defaults before any edit: curfew from 22 to 6, with the reminder shown.
  EXPECT_EQ(model.time(T::startHour), 22);
  EXPECT_EQ(model.time(T::endHour), 6);
  EXPECT_TRUE(model.flag(F::showReminder));

  edit([](core::Settings& s) { s.curfewSettings.startTime.second = 17; });
  // Setting the start hour keeps the stored seconds, so 17 seconds set directly on the settings
  // survives as 21:00:17.
  model.setTime(T::startHour, 21);
  EXPECT_EQ(repository.saved.curfewSettings.startTime, (core::TimeOfDay{21, 0, 17}));
  // Equal start and end are stored as they are.
  model.setTime(T::startHour, 23);
  // Start and end both at 23:00 are saved as given, with no adjustment.
  model.setTime(T::endHour, 23);
  model.setTime(T::endMinute, 0);
  EXPECT_EQ(repository.saved.curfewSettings.endTime, (core::TimeOfDay{23, 0, 0}));

  model.setFlag(F::allowPostpone, true);
  model.setFlag(F::showReminder, false);
  model.setFlag(F::isEnabled, true);
  model.setFlag(F::allowCancel, true);
  // The four flags, set in any order, each land in their own field.
  const auto& curfew = repository.saved.curfewSettings;
  EXPECT_TRUE(curfew.isEnabled && curfew.allowPostpone && curfew.allowCancel && !curfew.showReminder);
}

TEST_F(Panes, PostureSectionsAndReminderChoicesFollowTheMode) {
  posture::PostureMonitoringSettingsViewModel model(state, alerts);
  // One case per mode: the shown label, and whether the frequency picker and the permission block
  // are shown.
  struct Case {
    core::PostureMonitoringMode mode;
    const char* label;
    bool frequency, permission;
  };
  // Shown titled, stored as it always was.
  for (const Case& c : {Case{core::PostureMonitoringMode::simple, "Simple", false, true},
                        Case{core::PostureMonitoringMode::medium, "Medium", false, true},
                        Case{core::PostureMonitoringMode::strict, "Strict", false, false},
                        Case{core::PostureMonitoringMode::reminder, "Reminder", true, true}}) {
    model.setMode(c.mode);
    EXPECT_EQ(posture::PostureMonitoringSettingsViewModel::modeLabel(c.mode), c.label);
    // The stored raw value is the label in lower case, so "Simple" is stored as "simple".
    EXPECT_EQ(QString::fromStdString(std::string(core::rawValue(c.mode))), QString::fromLatin1(c.label).toLower());
    EXPECT_EQ(model.showsFrequency(), c.frequency) << c.label;
    EXPECT_EQ(model.showsPermissionBlock(), c.permission) << c.label;
  }
  // Choice index 3 matches the default interval of 1800 seconds.
  EXPECT_EQ(model.reminderChoiceIndex(), 3);  // the default 1800 seconds
  // 1234 seconds matches no choice, so no choice index is reported.
  model.setReminderIntervalInSeconds(1234);
  EXPECT_FALSE(model.reminderChoiceIndex());
  // Choice 6 is stored as 5400 seconds.
  model.setReminderIntervalInSeconds(posture::kReminderChoices[6].seconds);
  EXPECT_EQ(repository.saved.postureMonitoringSettings.reminderIntervalInSeconds, 5400);
  // Monitoring off changes nothing about what can be edited.
  EXPECT_FALSE(model.isEnabled());
  // Monitoring is still off, yet every setter saved, and the mode is still reminder from the
  // loop's last case.
  EXPECT_EQ(repository.saved.postureMonitoringSettings.mode, core::PostureMonitoringMode::reminder);
}

// The camera modes measure against the user's own upright pose; the reminders need none.
TEST_F(Panes, RecalibrateIsOfferedInTheCameraModes) {
  test::FakePostureCalibration calibration;
  core::ManualClock timers;
  // No availability is given, while the calibration and clock are injected; the camera modes offer
  // Recalibrate only when a calibration is present.
  posture::PostureMonitoringSettingsViewModel model(state, alerts, nullptr, &calibration, &timers);
  for (auto [mode, shown] :
       {std::pair{core::PostureMonitoringMode::simple, true}, std::pair{core::PostureMonitoringMode::strict, true},
        std::pair{core::PostureMonitoringMode::reminder, false}}) {
    model.setMode(mode);
    EXPECT_EQ(model.showsRecalibrate(), shown)
        << posture::PostureMonitoringSettingsViewModel::modeLabel(mode).toStdString();
  }
  model.recalibrate();
  EXPECT_EQ(calibration.starts, 1);
  // A model built without a calibration never offers Recalibrate, whatever its mode.
  posture::PostureMonitoringSettingsViewModel without(state, alerts);
  without.setMode(core::PostureMonitoringMode::simple);
  EXPECT_FALSE(without.showsRecalibrate()) << "nothing to recalibrate without camera monitoring";
}

// The calibration's steps as the pane reads them, on the injected clock: progress and what holds
// it back, a pose in question kept, a failure that says why, a camera that sends nothing, and
// "Calibrated" shown for a while.
TEST_F(Panes, TheCalibrationStepsSayWhatToDoAndWhatCameOfIt) {
  using Step = posture::PostureMonitoringSettingsViewModel::CalibrationStep;
  using Hold = vision::PostureCalibrationHold;
  test::FakePostureCalibration calibration;
  core::ManualClock clock;
  posture::PostureMonitoringSettingsViewModel model(state, alerts, nullptr, &calibration, &clock);
  // Counts `calibrationChanged`; the four hold updates below must emit at least four.
  QSignalSpy changed(&model, &posture::PostureMonitoringSettingsViewModel::calibrationChanged);
  EXPECT_EQ(model.calibrationStep(), Step::idle);

  model.recalibrate();
  EXPECT_EQ(model.calibrationStep(), Step::measuring);
  EXPECT_EQ(model.calibrationInstruction(), "Sit up straight, as you would like to sit, and look at the screen.");
  // Each reason calibration is held back, paired with the status line the model shows for it.
  const struct {
    Hold hold;
    const char* status;
  } holds[] = {{Hold::none, "Hold still for a few seconds."},
               {Hold::notStill, "Hold still."},
               {Hold::notSeen, "Norv can't see you. Sit in front of the camera."},
               {Hold::lookingAway, "Look at the screen."}};
  for (const auto& h : holds) {
    // Progress 0.5 is shown as 50 percent, whatever the hold.
    calibration.progress = {0.5, h.hold};
    calibration.set(posture::IPostureCalibration::Step::measuring);
    EXPECT_EQ(model.calibrationStatus(), h.status);
    EXPECT_EQ(model.calibrationPercent(), 50);
  }
  EXPECT_GE(changed.size(), 4);

  // Questioned: kept, then "Calibrated" for a while.
  calibration.outcome.doubt = vision::PostureCalibrationDoubt::headForward;
  // Questioned keeps the doubt's wording at the start of the status.
  calibration.set(posture::IPostureCalibration::Step::questioned);
  EXPECT_EQ(model.calibrationStep(), Step::questioned);
  EXPECT_TRUE(model.calibrationStatus().startsWith("Your head seems to be forward."));
  // Keeping the pose tells the fake calibration once, and the model shows done.
  model.keepCalibration();
  EXPECT_EQ(calibration.kept, 1);
  EXPECT_EQ(model.calibrationStep(), Step::done);
  // Done lasts exactly `kDoneShown`: one second short it still shows done, and at the full time it
  // turns to idle.
  clock.advance(posture::PostureMonitoringSettingsViewModel::kDoneShown - std::chrono::seconds(1));
  EXPECT_EQ(model.calibrationStep(), Step::done);
  clock.advance(std::chrono::seconds(1));
  EXPECT_EQ(model.calibrationStep(), Step::idle);

  // Failed: why, in plain words.
  model.recalibrate();
  // A failure with the subject not seen explains that in the status.
  calibration.outcome = {{}, vision::PostureCalibrationDoubt::none, Hold::notSeen};
  calibration.set(posture::IPostureCalibration::Step::failed);
  EXPECT_EQ(model.calibrationStep(), Step::failed);
  EXPECT_EQ(model.calibrationStatus(), "Norv couldn't see you. Sit in front of the camera, then try again.");
  // An unavailable step gets its own status about monitoring not running.
  calibration.set(posture::IPostureCalibration::Step::unavailable);
  EXPECT_TRUE(model.calibrationStatus().startsWith("Posture monitoring isn't running"));

  // No frame measured for a while: the camera sends nothing; the calibration is dropped.
  model.recalibrate();
  // The wait for a picture starts at `recalibrate()`.
  clock.advance(posture::PostureMonitoringSettingsViewModel::kNoPictureTimeout - std::chrono::seconds(1));
  // A measuring update one second before the timeout starts the wait over, so two more seconds
  // still leave the model measuring.
  calibration.set(posture::IPostureCalibration::Step::measuring);  // a frame: the wait starts over
  clock.advance(std::chrono::seconds(2));
  EXPECT_EQ(model.calibrationStep(), Step::measuring);
  // A whole timeout with no update makes the model stop the calibration (the fake is back at idle)
  // and report failed with a no-picture status.
  clock.advance(posture::PostureMonitoringSettingsViewModel::kNoPictureTimeout);
  EXPECT_EQ(calibration.step, posture::IPostureCalibration::Step::idle);
  EXPECT_EQ(model.calibrationStep(), Step::failed);
  EXPECT_TRUE(model.calibrationStatus().startsWith("No picture came from the camera."));
  // Cancelling after the failure returns the model to idle.
  model.cancelCalibration();
  EXPECT_EQ(model.calibrationStep(), Step::idle);
}

// Monitoring runs but the picture cannot be scored: the pane says what to change, in the camera
// modes only, and not over the note that monitoring cannot run at all.
TEST_F(Panes, FramingAdviceShowsWhileACameraModeIsOn) {
  // A local availability whose reason and advice each case sets before it runs.
  struct Availability : posture::IPostureAvailability {
    QString reason, advice;
    QString postureUnavailableReason() const override { return reason; }
    QString postureFramingAdvice() const override { return advice; }
  } availability;
  const QString advice = QStringLiteral("Tilt the screen towards you so that your shoulders are in view.");
  // Advice shows only when monitoring is on, the mode is a camera mode, no unavailability reason
  // stands, and the advice is not empty.
  struct Case {
    const char* name;
    bool enabled;
    core::PostureMonitoringMode mode;
    QString reason, advice;
    bool shown;
  } cases[] = {
      {"simple", true, core::PostureMonitoringMode::simple, {}, advice, true},
      {"strict", true, core::PostureMonitoringMode::strict, {}, advice, true},
      {"nothing to change", true, core::PostureMonitoringMode::simple, {}, {}, false},
      {"switched off", false, core::PostureMonitoringMode::simple, {}, advice, false},
      {"reminders: no camera", true, core::PostureMonitoringMode::reminder, {}, advice, false},
      {"monitoring cannot run", true, core::PostureMonitoringMode::simple, QStringLiteral("No camera."), advice, false},
  };
  // The model is given only the availability, with no calibration.
  posture::PostureMonitoringSettingsViewModel model(state, alerts, &availability);
  int changes = 0;
  // Counts `settingsChanged` so the last check can tell one refresh from none.
  QObject::connect(&model, &posture::PostureMonitoringSettingsViewModel::settingsChanged, &model, [&] { ++changes; });
  for (const auto& c : cases) {
    availability.reason = c.reason;
    availability.advice = c.advice;
    // The reason and advice are set before the edit, so anything the model reads once the settings
    // change already sees this case's values.
    edit([&](core::Settings& settings) {
      settings.postureMonitoringSettings.isEnabled = c.enabled;
      settings.postureMonitoringSettings.mode = c.mode;
    });
    // A hidden note reads as an empty string.
    EXPECT_EQ(model.framingNote(), c.shown ? advice : QString()) << c.name;
  }
  const int before = changes;
  // Emitting the availability signal alone, with no settings edit, must make the model emit
  // `settingsChanged` exactly once.
  emit availability.postureAvailabilityChanged();
  EXPECT_EQ(changes, before + 1) << "the pane refreshes when the advice changes";
}

}  // namespace
}  // namespace norv::settings
