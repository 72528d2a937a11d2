/*
 * Converts the four choice enumerations to and from their raw values (minutes, hours or stored
 * text), to second counts, and to display texts. Each FromRawValue lookup scans its kAll array and
 * compares against rawValue, so the forward switches are the only mapping and the reverse can
 * never disagree with them. inSeconds and the titles are also built on rawValue. Mode titles and
 * descriptions come back in English; the views translate them.
 */
#include "core/domain/Enumerations.h"

// The mode texts are marked for the app's catalogues (the core has no Qt); the views translate them
// where they show them, in the context "norv::core::Enumerations".
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace norv::core {

// Every enumerator has its own case, so the trailing 0 is reached only by a value outside the
// named cases, such as one cast from an out-of-range integer.
int rawValue(BreakDuration value) {
  switch (value) {
    case BreakDuration::oneMinute:
      return 1;
    case BreakDuration::threeMinutes:
      return 3;
    case BreakDuration::fiveMinutes:
      return 5;
    case BreakDuration::tenMinutes:
      return 10;
    case BreakDuration::fifteenMinutes:
      return 15;
    case BreakDuration::twentyMinutes:
      return 20;
    case BreakDuration::thirtyMinutes:
      return 30;
    case BreakDuration::oneHour:
      return 60;
  }
  return 0;
}

// Relies on enumerator order and spacing: hour is 0 and gives 1, fourHours is 3 and gives 4.
// Reordering the enum, or adding an interval that is not the next hour, would silently shift every
// value.
int rawValue(IntervalBetweenBreaks value) { return static_cast<int>(value) + 1; }

// These texts are the stored form. Renaming one means breakModeFromRawValue no longer maps text
// written under the old name back to a mode.
std::string_view rawValue(BreakMode value) {
  switch (value) {
    case BreakMode::afk:
      return "afk";
    case BreakMode::normal:
      return "normal";
    case BreakMode::exercise:
      return "exercise";
    case BreakMode::eyeReliever:
      return "eyeReliever";
  }
  return {};
}

std::string_view rawValue(PostureMonitoringMode value) {
  switch (value) {
    case PostureMonitoringMode::simple:
      return "simple";
    case PostureMonitoringMode::medium:
      return "medium";
    case PostureMonitoringMode::strict:
      return "strict";
    case PostureMonitoringMode::reminder:
      return "reminder";
  }
  return {};
}

// Scans all eight cases. For example, 15 gives fifteenMinutes, while 7, 0 or a negative count give
// none.
std::optional<BreakDuration> breakDurationFromRawValue(std::int64_t minutes) {
  for (auto value : kAllBreakDurations)
    if (rawValue(value) == minutes) return value;
  return std::nullopt;
}

// 3 gives threeHours; 0 or 5 give none because no case has that raw value.
std::optional<IntervalBetweenBreaks> intervalBetweenBreaksFromRawValue(std::int64_t hours) {
  for (auto value : kAllIntervalsBetweenBreaks)
    if (rawValue(value) == hours) return value;
  return std::nullopt;
}

// Comparison is exact and case-sensitive, so "AFK" or " afk" give none.
std::optional<BreakMode> breakModeFromRawValue(std::string_view text) {
  for (auto value : kAllBreakModes)
    if (rawValue(value) == text) return value;
  return std::nullopt;
}

std::optional<PostureMonitoringMode> postureMonitoringModeFromRawValue(std::string_view text) {
  for (auto value : kAllPostureMonitoringModes)
    if (rawValue(value) == text) return value;
  return std::nullopt;
}

// Widens to 64 bits before multiplying. oneHour gives 60 * 60 = 3600 and fourHours gives 4 * 3600
// = 14400.
std::int64_t inSeconds(BreakDuration value) { return std::int64_t{rawValue(value)} * 60; }
std::int64_t inSeconds(IntervalBetweenBreaks value) { return std::int64_t{rawValue(value)} * 3600; }

// Only oneMinute and oneHour get their own wording. The default builds the rest, for example "15
// minutes"; without the oneHour case it would show "60 minutes".
std::string title(BreakDuration value) {
  switch (value) {
    case BreakDuration::oneMinute:
      return "1 minute";
    case BreakDuration::oneHour:
      return "1 hour";
    default:
      return std::to_string(rawValue(value)) + " minutes";
  }
}

// Picks the singular from the count: 1 gives "1 hour", 3 gives "3 hours".
std::string title(IntervalBetweenBreaks value) {
  const int hours = rawValue(value);
  return std::to_string(hours) + (hours == 1 ? " hour" : " hours");
}

// Outside Qt the macro yields its text argument unchanged, so the English source text is returned.
// It is also the catalogue key that the views look up under this context.
std::string title(BreakMode value) {
  switch (value) {
    case BreakMode::afk:
      return QT_TRANSLATE_NOOP("norv::core::Enumerations", "Away from keyboard");
    case BreakMode::normal:
      return QT_TRANSLATE_NOOP("norv::core::Enumerations", "Normal");
    case BreakMode::exercise:
      return QT_TRANSLATE_NOOP("norv::core::Enumerations", "Exercise");
    case BreakMode::eyeReliever:
      return QT_TRANSLATE_NOOP("norv::core::Enumerations", "Eye relief");
  }
  return {};
}

// Each view points at a string literal, which lives for the whole program, so the returned
// string_view never dangles.
std::string_view description(BreakMode value) {
  switch (value) {
    case BreakMode::afk:
      return QT_TRANSLATE_NOOP(
          "norv::core::Enumerations",
          "When away from keyboard mode is active, Norv will pause the countdown if it detects you at your computer "
          "during the "
          "break. The only way to dismiss the window is to stay away until the timer completes. This mode is made "
          "if you want to take a real break, away from your computer.");
    case BreakMode::normal:
      return QT_TRANSLATE_NOOP(
          "norv::core::Enumerations",
          "In normal mode, Norv unblocks websites and applications and leaves you free to do whatever you want "
          "during your break.");
    case BreakMode::exercise:
      return QT_TRANSLATE_NOOP(
          "norv::core::Enumerations",
          "In exercise mode, Norv displays a full screen window. The only way to close this window is to perform "
          "some exercises in front of your webcam. If your webcam is not available or if you don't have one, you "
          "will have to wait until the timer completes.");
    case BreakMode::eyeReliever:
      return QT_TRANSLATE_NOOP(
          "norv::core::Enumerations",
          "In eye relief mode, Norv displays a black window overlay with only the break timer. This mode is "
          "designed to give your eyes a rest from screen light without requiring any camera interaction or "
          "exercises.");
  }
  return {};
}

std::string_view description(PostureMonitoringMode value) {
  switch (value) {
    case PostureMonitoringMode::simple:
      return QT_TRANSLATE_NOOP(
          "norv::core::Enumerations",
          "When set to simple mode, Norv will gently monitor your posture and only alert you when your posture "
          "becomes truly poor.");
    case PostureMonitoringMode::medium:
      return QT_TRANSLATE_NOOP(
          "norv::core::Enumerations",
          "Medium mode is similar to simple mode, but Norv becomes more attentive, tolerating less deviation "
          "before notifying you of bad posture.");
    case PostureMonitoringMode::strict:
      return QT_TRANSLATE_NOOP(
          "norv::core::Enumerations",
          "In strict mode, Norv closely monitors your posture and takes action if it becomes poor by blocking "
          "your screen with a window until you correct it.");
    case PostureMonitoringMode::reminder:
      return QT_TRANSLATE_NOOP(
          "norv::core::Enumerations",
          "In reminder mode, Norv will send you periodic reminders to check and fix your posture, without "
          "actively monitoring it.");
  }
  return {};
}

}  // namespace norv::core
