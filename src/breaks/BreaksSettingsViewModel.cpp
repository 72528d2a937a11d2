/*
 * Presents the global break settings to the Breaks pane. Getters read the current values from
 * AppState's shared settings. Each setter sends its edit through panes::changeSettings as a lambda
 * that changes one field. Stored seconds are mapped to list items by durationShown and
 * intervalShown, which never write the item back. The object re-emits AppState's settingsChanged,
 * and emits it again once the scheduler answers the films question, so a view needs to listen to
 * one signal only.
 */
#include "breaks/BreaksSettingsViewModel.h"
#include "breaks/BreakModes.h"

#include <QPointer>

#include "breaks/IBreakScheduler.h"
#include "core/state/AppState.h"
#include "panes/SettingsChange.h"

namespace norv::breaks {

BreaksSettingsViewModel::BreaksSettingsViewModel(core::AppState& appState, breaks::IBreakScheduler& breakScheduler,
                                                 shell::IAlertManager& alerts, QObject* parent)
    : QObject(parent), appState_(appState), breakScheduler_(breakScheduler), alerts_(alerts) {
  // Each AppState settingsChanged is re-emitted as this object's own signal, so views need not
  // connect to AppState.
  connect(&appState_, &core::AppState::settingsChanged, this, &BreaksSettingsViewModel::settingsChanged);
  // The QPointer drops the answer if this object is destroyed before the scheduler replies. Until
  // a reply comes, filmsTold_ stays empty.
  breakScheduler_.canTellFilms([self = QPointer<BreaksSettingsViewModel>(this)](bool told) {
    if (!self) return;
    self->filmsTold_ = told;
    emit self->settingsChanged();
  });
}

bool BreaksSettingsViewModel::isEnabled() const { return appState_.settings().breakSettings.isEnabled; }

core::BreakDuration BreaksSettingsViewModel::durationShown(std::int64_t seconds) {
  // Seconds are truncated to whole minutes before the lookup, so 930 s is looked up as 15. A
  // minute count that matches no item shows as fifteenMinutes.
  return core::breakDurationFromRawValue(seconds / 60).value_or(core::BreakDuration::fifteenMinutes);
}

core::IntervalBetweenBreaks BreaksSettingsViewModel::intervalShown(std::int64_t seconds) {
  // The interval list is indexed by whole hours, starting from one hour: 7200 s gives index 1, the
  // list's second item. Under 3600 s gives -1, which falls back to twoHours, as does any index
  // past the list's end.
  const std::int64_t index = seconds / 3600 - 1;
  if (index < 0 || index >= std::int64_t(core::kAllIntervalsBetweenBreaks.size()))
    return core::IntervalBetweenBreaks::twoHours;
  return core::kAllIntervalsBetweenBreaks[std::size_t(index)];
}

core::BreakDuration BreaksSettingsViewModel::breakDuration() const {
  return durationShown(appState_.settings().breakSettings.breakDurationInSeconds);
}

void BreaksSettingsViewModel::setBreakDuration(core::BreakDuration duration) {
  // Stored as seconds rather than as the item, so breakDuration maps it back through durationShown
  // on each read.
  panes::changeSettings(appState_, alerts_,
                        [&](core::Settings& s) { s.breakSettings.breakDurationInSeconds = core::inSeconds(duration); });
}

core::IntervalBetweenBreaks BreaksSettingsViewModel::intervalBetweenBreaks() const {
  return intervalShown(appState_.settings().breakSettings.intervalBetweenBreaksInSeconds);
}

void BreaksSettingsViewModel::setIntervalBetweenBreaks(core::IntervalBetweenBreaks interval) {
  panes::changeSettings(appState_, alerts_, [&](core::Settings& s) {
    s.breakSettings.intervalBetweenBreaksInSeconds = core::inSeconds(interval);
  });
}

core::BreakMode BreaksSettingsViewModel::mode() const { return appState_.settings().breakSettings.mode; }

void BreaksSettingsViewModel::setMode(core::BreakMode mode) {
  panes::changeSettings(appState_, alerts_, [&](core::Settings& s) { s.breakSettings.mode = mode; });
}

// Derived from the stored mode, so it changes together with mode() after a setMode.
bool BreaksSettingsViewModel::showsImageRow() const { return breaks::showsBackgroundImage(mode()); }

std::optional<std::string> BreaksSettingsViewModel::customImagePath() const {
  return appState_.settings().breakSettings.customImagePath;
}

void BreaksSettingsViewModel::setCustomImagePath(std::optional<std::string> path) {
  panes::changeSettings(appState_, alerts_, [&](core::Settings& s) { s.breakSettings.customImagePath = path; });
}

namespace {
// Maps each cause to the bool field that stores it, so waitsDuring and setWaitsDuring always read
// and write the same field.
bool core::BreakSettings::*member(BreaksSettingsViewModel::WaitCause cause) {
  switch (cause) {
    case BreaksSettingsViewModel::WaitCause::doNotDisturb:
      return &core::BreakSettings::waitsDuringDoNotDisturb;
    case BreaksSettingsViewModel::WaitCause::fullScreen:
      return &core::BreakSettings::waitsDuringFullScreen;
    case BreaksSettingsViewModel::WaitCause::call:
      return &core::BreakSettings::waitsDuringCalls;
  }
  // Reached only with a value outside the enum's three cases; it still returns a valid member
  // pointer.
  return &core::BreakSettings::waitsDuringCalls;
}
}  // namespace

bool BreaksSettingsViewModel::waitsDuring(WaitCause cause) const {
  return appState_.settings().breakSettings.*member(cause);
}

void BreaksSettingsViewModel::setWaitsDuring(WaitCause cause, bool waits) {
  panes::changeSettings(appState_, alerts_, [&](core::Settings& s) { s.breakSettings.*member(cause) = waits; });
}

void BreaksSettingsViewModel::toggleBreaks() {
  // The scheduler is touched only when changeSettings reports that the flip went through.
  if (!panes::changeSettings(appState_, alerts_,
                             [](core::Settings& s) { s.breakSettings.isEnabled = !s.breakSettings.isEnabled; }))
    return;
  // A session stops the break schedule when it starts and starts it again when it ends.
  if (appState_.isDeepWorkSessionActive()) return;
  // Reads the flipped value back: enabled restarts the count from now, disabled stops counting,
  // reminders and breaks.
  if (isEnabled())
    breakScheduler_.start();
  else
    breakScheduler_.stop();
}

}  // namespace norv::breaks
