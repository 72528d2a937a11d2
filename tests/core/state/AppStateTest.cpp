/*
 * Checks AppState's starting values and its Qt change signals. settingsChanged fires on every
 * setSettings, even with an identical document, and once per editSettings call however many fields
 * the edit touches. An edit that throws leaves both the document and the signal count unchanged.
 * The two boolean flags emit only when their value actually changes.
 */
#include "core/state/AppState.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using norv::core::AppState;
using norv::core::DeepWorkSession;
using norv::core::Settings;

TEST(AppState, StartsWithTheDefaultDocumentAndBothFlagsOff) {
  AppState state;
  EXPECT_FALSE(state.isDeepWorkSessionActive());
  EXPECT_FALSE(state.isScreenLockedOrAsleep());
  EXPECT_FALSE(state.settings().launchAtLogin);
  EXPECT_TRUE(state.settings().deepWorkSessions.empty());
  // The default document sets 7200 seconds between breaks.
  EXPECT_EQ(state.settings().breakSettings.intervalBetweenBreaksInSeconds, 7200);
}

TEST(AppState, SettingsNotifyOnEveryAssignmentAndOncePerEdit) {
  AppState state;
  QSignalSpy spy(&state, &AppState::settingsChanged);
  // Assignment does not compare documents, so an identical one still signals.
  state.setSettings(state.settings());  // identical document
  EXPECT_EQ(spy.count(), 1);

  state.editSettings([](Settings& s) {
    s.breakSettings.isEnabled = true;
    s.deepWorkSessions.push_back(DeepWorkSession::makeDefault());
    s.deepWorkSessions[0].name = "Deep";
  });
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(state.settings().deepWorkSessions.at(0).name, "Deep");

  EXPECT_THROW(state.editSettings([](Settings& s) {
    s.launchAtLogin = true;
    throw std::runtime_error("stop");
  }),
               std::runtime_error);
  // The edit changed launchAtLogin before throwing, so the edit must work on a copy that is
  // discarded.
  EXPECT_EQ(spy.count(), 2) << "an edit that throws changes nothing";
  EXPECT_FALSE(state.settings().launchAtLogin);
}

TEST(AppState, FlagsNotifyOnlyOnRealChanges) {
  AppState state;
  QSignalSpy session(&state, &AppState::isDeepWorkSessionActiveChanged);
  QSignalSpy locked(&state, &AppState::isScreenLockedOrAsleepChanged);
  state.setIsScreenLockedOrAsleep(false);
  state.setIsDeepWorkSessionActive(false);
  EXPECT_EQ(locked.count(), 0);
  EXPECT_EQ(session.count(), 0);

  state.setIsScreenLockedOrAsleep(true);
  state.setIsScreenLockedOrAsleep(true);
  state.setIsDeepWorkSessionActive(true);
  state.setIsDeepWorkSessionActive(false);
  EXPECT_EQ(locked.count(), 1);
  // The first argument of the signal is the new value.
  EXPECT_EQ(locked.at(0).at(0).toBool(), true);
  EXPECT_EQ(session.count(), 2);
  // The flag can also be read by name through Qt's property system.
  EXPECT_TRUE(state.property("isScreenLockedOrAsleep").toBool());
}
