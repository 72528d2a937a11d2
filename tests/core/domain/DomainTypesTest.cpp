/*
 * Checks the plain domain types: break durations, intervals, break and posture modes with their
 * raw values, seconds and titles; duration text; deep-work session defaults and feature flags;
 * feature setting defaults and equality; the fixed table of predefined website categories; daily
 * allowances and their reset; and the JSON codec for usage records. The enumeration checks walk
 * the kAll arrays by index, so they also fix the order of those arrays. Reset dates are built with
 * the local-time helper, so day boundaries are tested in local calendar terms.
 */
#include "core/domain/Enumerations.h"
#include "core/domain/Settings.h"
#include "core/domain/WebsiteUsage.h"
#include "core/domain/WebsiteUsageCodec.h"
#include "tests/support/LocalTime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <ctime>
#include <set>

using namespace norv::core;

// Each duration's raw value is its length in minutes, and its seconds are sixty times that; a raw
// value that belongs to no duration gives nullopt.
TEST(Enumerations, RawValuesSecondsAndTitles) {
  struct Duration {
    BreakDuration value;
    int raw;
    std::int64_t seconds;
    const char* title;
  } durations[] = {
      {BreakDuration::oneMinute, 1, 60, "1 minute"},          {BreakDuration::threeMinutes, 3, 180, "3 minutes"},
      {BreakDuration::fiveMinutes, 5, 300, "5 minutes"},      {BreakDuration::tenMinutes, 10, 600, "10 minutes"},
      {BreakDuration::fifteenMinutes, 15, 900, "15 minutes"}, {BreakDuration::twentyMinutes, 20, 1200, "20 minutes"},
      {BreakDuration::thirtyMinutes, 30, 1800, "30 minutes"}, {BreakDuration::oneHour, 60, 3600, "1 hour"},
  };
  ASSERT_EQ(kAllBreakDurations.size(), std::size(durations));
  for (size_t i = 0; i < std::size(durations); ++i) {
    const auto& d = durations[i];
    EXPECT_EQ(kAllBreakDurations[i], d.value);
    EXPECT_EQ(rawValue(d.value), d.raw);
    EXPECT_EQ(inSeconds(d.value), d.seconds);
    EXPECT_EQ(title(d.value), d.title);
    EXPECT_EQ(breakDurationFromRawValue(d.raw), d.value);
  }
  // 120 / 60 is 2, which no duration uses, while 600 / 60 is 10, the ten-minute raw value.
  EXPECT_EQ(breakDurationFromRawValue(120 / 60), std::nullopt);
  EXPECT_EQ(breakDurationFromRawValue(600 / 60), BreakDuration::tenMinutes);

  // Intervals run from one to four hours at 3600 seconds each; raw 4 maps to four hours, while 0
  // and 5 map to nothing.
  const char* intervals[] = {"1 hour", "2 hours", "3 hours", "4 hours"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(title(kAllIntervalsBetweenBreaks[i]), intervals[i]);
    EXPECT_EQ(inSeconds(kAllIntervalsBetweenBreaks[i]), 3600 * std::int64_t(i + 1));
  }
  EXPECT_EQ(intervalBetweenBreaksFromRawValue(0), std::nullopt);
  EXPECT_EQ(intervalBetweenBreaksFromRawValue(5), std::nullopt);
  EXPECT_EQ(intervalBetweenBreaksFromRawValue(4), IntervalBetweenBreaks::fourHours);
  EXPECT_EQ(inSeconds(IntervalBetweenBreaks::fourHours), 14400);

  // Mode raw values must match these strings exactly and case-sensitively, so Normal and AFK are
  // refused, and every mode must have a non-empty description.
  const char* modes[] = {"afk", "normal", "exercise", "eyeReliever"};
  const char* modeTitles[] = {"Away from keyboard", "Normal", "Exercise", "Eye relief"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(rawValue(kAllBreakModes[i]), modes[i]);
    EXPECT_EQ(title(kAllBreakModes[i]), modeTitles[i]);
    EXPECT_EQ(breakModeFromRawValue(modes[i]), kAllBreakModes[i]);
    EXPECT_FALSE(description(kAllBreakModes[i]).empty());
  }
  for (const char* bad : {"Normal", "eye_reliever", "AFK", ""})
    EXPECT_EQ(breakModeFromRawValue(bad), std::nullopt) << bad;
  // Posture modes read only from these lowercase strings, in the order of
  // kAllPostureMonitoringModes.
  const char* postureModes[] = {"simple", "medium", "strict", "reminder"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(postureMonitoringModeFromRawValue(postureModes[i]), kAllPostureMonitoringModes[i]);
    EXPECT_FALSE(description(kAllPostureMonitoringModes[i]).empty());
  }
  EXPECT_EQ(postureMonitoringModeFromRawValue("Simple"), std::nullopt);
}

// Seconds are floored to whole minutes, hours are shown from 3600 up, and zero minutes after the
// hours are left out. For example, 5400 s is 90 minutes and shows as 1h 30min, while 3659 s is 60
// minutes and shows as 1h. Negative input keeps its sign, so -60 gives -1min.
TEST(Sessions, FormattedDuration) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0min"},  {30, "0min"},      {59, "0min"},       {1500, "25min"}, {3599, "59min"},    {3600, "1h"},
      {3659, "1h"}, {3660, "1h 1min"}, {5400, "1h 30min"}, {7200, "2h"},    {9000, "2h 30min"}, {-60, "-1min"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(formattedDuration(seconds), text) << seconds;
}

// Each default session gets its own id and an hour's length, shows the countdown panel and has
// every feature off.
TEST(Sessions, MakeDefaultAndFlags) {
  auto a = DeepWorkSession::makeDefault();
  const auto b = DeepWorkSession::makeDefault();
  EXPECT_NE(a.id(), b.id());
  EXPECT_EQ(a.name, "");
  EXPECT_EQ(a.durationInSeconds, 3600);
  EXPECT_TRUE(a.showCountdownPanel);
  EXPECT_FALSE(a.isRepeating || a.blockSystemMonitor || a.shutdownComputerWhenFinished);
  EXPECT_EQ(a.scheduleSettings, ScheduleSettings::defaults());
  EXPECT_FALSE(a.hasWebsiteBlocking() || a.hasBreaks() || a.hasPostureMonitoring() || a.hasAppBlocking());
  // Each has... flag follows its own settings' isEnabled, so turning on breaks and app blocking
  // leaves website blocking off.
  a.breakSettings.isEnabled = true;
  a.blockedApplicationsSettings.isEnabled = true;
  EXPECT_TRUE(a.hasBreaks());
  EXPECT_TRUE(a.hasAppBlocking());
  EXPECT_FALSE(a.hasWebsiteBlocking());

  // Calendar weekdays start with Sunday as 1, and schedule days start with Monday as 1, so Sunday
  // maps to 7.
  EXPECT_EQ(scheduleDayFromCalendarWeekday(1), 7);  // Sunday
  EXPECT_EQ(scheduleDayFromCalendarWeekday(2), 1);  // Monday
  EXPECT_EQ(scheduleDayFromCalendarWeekday(7), 6);  // Saturday

  ScheduleSettings one = ScheduleSettings::defaults();
  ScheduleSettings two = one;
  // {1, 3} and {3, 1} compare equal, so day order does not matter, but a change to any other field
  // such as endMinute does.
  one.scheduledDays = {1, 3};
  two.scheduledDays = {3, 1};
  EXPECT_EQ(one, two);
  two.endMinute = 1;
  EXPECT_NE(one, two);

  // Each error code gives a fixed message through what().
  EXPECT_STREQ(DeepWorkSessionError(DeepWorkSessionError::Code::invalidName).what(), "Session name cannot be empty");
  EXPECT_STREQ(DeepWorkSessionError(DeepWorkSessionError::Code::invalidDuration).what(),
               "Session duration must be greater than 0");
}

TEST(FeatureSettings, DefaultsEqualityAndMinutes) {
  const auto& c = CurfewSettings::defaults();
  EXPECT_FALSE(c.isEnabled);
  EXPECT_TRUE(c.showReminder);
  EXPECT_FALSE(c.allowPostpone || c.allowCancel);
  // The default curfew runs overnight, from 22:00 to 06:00, so its end time is earlier in the day
  // than its start.
  EXPECT_EQ(c.startTime, (TimeOfDay{22, 0, 0}));
  EXPECT_EQ(c.endTime, (TimeOfDay{6, 0, 0}));

  PostureMonitoringSettings p1, p2;
  EXPECT_EQ(p1, p2);
  p2.reminderIntervalInSeconds = 60;
  EXPECT_NE(p1, p2);

  // Allowance minutes are seconds divided by 60 and rounded down: 5400 s gives 90 and 59 s gives
  // 0.
  EXPECT_EQ(WebsiteAllowanceSettings::WebsiteAllowance(Uuid::random(), "a.com", 5400).allowanceInMinutes(), 90);
  EXPECT_EQ(WebsiteAllowanceSettings::AllowanceList(Uuid::random(), "l", {}, 59).allowanceInMinutes(), 0);
}

TEST(PredefinedCategories, TableShape) {
  const auto& categories = PredefinedCategories::categories();
  const char* names[] = {"Streaming websites",     "Games websites",   "Shopping websites",  "Social networks",
                         "Adult content websites", "Dating websites",  "Messaging websites", "Music streaming websites",
                         "News websites",          "Gambling websites"};
  const int pathsPerCategory[] = {5, 2, 0, 0, 0, 0, 0, 3, 0, 0};
  const int capitalsPerCategory[] = {0, 0, 1, 1, 0, 0, 1, 0, 0, 0};
  ASSERT_EQ(categories.size(), 10u);
  size_t total = 0;
  for (size_t i = 0; i < categories.size(); ++i) {
    const auto& category = categories[i];
    EXPECT_EQ(category.name(), names[i]);
    EXPECT_FALSE(category.isEnabled);
    EXPECT_EQ(category.websites().size(), 30u) << names[i];
    total += category.websites().size();
    int paths = 0, capitals = 0;
    std::set<std::string> unique;
    for (const auto& site : category.websites()) {
      EXPECT_FALSE(site.starts_with("www.") || site.find("://") != std::string::npos) << site;
      paths += site.find('/') != std::string::npos;
      capitals +=
          std::any_of(site.begin(), site.end(), [](char ch) { return std::isupper(static_cast<unsigned char>(ch)); });
      unique.insert(site);
    }
    EXPECT_EQ(unique.size(), 30u) << names[i];
    EXPECT_EQ(paths, pathsPerCategory[i]) << names[i];
    EXPECT_EQ(capitals, capitalsPerCategory[i]) << names[i];
  }
  EXPECT_EQ(total, 300u);
  int shared = 0;
  for (const auto& site : categories[3].websites())
    shared += std::count(categories[6].websites().begin(), categories[6].websites().end(), site);
  EXPECT_EQ(shared, 4);
}

TEST(PredefinedCategories, ChosenNamesAddTheirWebsitesOnceAfterTheUsersEntries) {
  WebsiteBlockerSettings settings;
  settings.domainsToBlock.emplace_back(Uuid::random(), "mine.example");
  // Names match exactly and case-sensitively, so news websites and Nothing add nothing, and the
  // repeated name counts once. The user's entry comes first, then 30 sites for each chosen
  // category in table order, which puts dating before news: 1 + 30 + 30 = 61.
  settings.selectedCategories = {"News websites", "news websites", "Nothing", "News websites", "Dating websites"};
  const auto entries = PredefinedCategories::entriesToBlock(settings);
  ASSERT_EQ(entries.size(), 61u);
  EXPECT_EQ(entries[0], "mine.example");
  EXPECT_EQ(entries[1], PredefinedCategories::categories()[5].websites()[0]);  // table order: dating before news
  EXPECT_EQ(entries[31], PredefinedCategories::categories()[8].websites()[0]);
}

using norv::test::localTime;

TEST(WebsiteUsage, ExceededAndDailyReset) {
  // Usage equal to the allowance counts as exceeded; one second less does not.
  WebsiteAllowance allowance{"a.com", 600, 600, {}};
  EXPECT_TRUE(allowance.isExceeded());
  allowance.usageTodayInSeconds = 599;
  EXPECT_FALSE(allowance.isExceeded());

  const Date midnight = localTime(2026, 3, 14, 0, 0);
  // A reset is due only when the last reset fell on an earlier calendar day than now. A minute
  // before midnight counts, a reset earlier the same day or in the future does not, and a month
  // boundary behaves the same way. Single allowances and lists must agree on every case.
  struct Case {
    const char* name;
    Date lastReset;
    Date now;
    bool needsReset;
  } cases[] = {
      {"23:59 yesterday", localTime(2026, 3, 13, 23, 59), midnight, true},
      {"00:00 today", midnight, midnight, false},
      {"in the future", localTime(2026, 3, 15, 8, 0), midnight, false},
      {"earlier today", midnight, localTime(2026, 3, 14, 22, 0), false},
      {"last month", localTime(2026, 2, 28, 12, 0), localTime(2026, 3, 1, 0, 1), true},
  };
  for (const auto& c : cases) {
    allowance.lastResetDate = c.lastReset;
    EXPECT_EQ(allowance.needsReset(c.now), c.needsReset) << c.name;
    WebsiteAllowancesList list("l", 60, {"a.com"}, 0, c.lastReset);
    EXPECT_EQ(list.needsReset(c.now), c.needsReset) << c.name;
  }
}

TEST(WebsiteUsage, CodecUsesSecondsSinceTwoThousandOne) {
  // Dates are encoded as seconds from the codec's zero point, here 978307200 in Unix time, so a
  // date 100 s and 500 ms after it encodes as 100.5, and the round trip keeps the half second.
  const Date reset = std::chrono::system_clock::from_time_t(978307200 + 100) + std::chrono::milliseconds(500);
  const WebsiteAllowance record{"a.com", 600, 30, reset};
  const auto json = websiteAllowanceToJson(record);
  EXPECT_EQ(json.dump(), R"({"url":"a.com","allowanceInSeconds":600,"usageTodayInSeconds":30,"lastResetDate":100.5})");
  const auto back = websiteAllowanceFromJson(nlohmann::json::parse(json.dump()));
  EXPECT_EQ(back.lastResetDate, reset);
  EXPECT_EQ(back.usageTodayInSeconds, 30);

  const WebsiteAllowancesList list("Social", 900, {"x.com", "y.com"}, 12, reset);
  const auto listBack = websiteAllowancesListFromJson(nlohmann::json::parse(websiteAllowancesListToJson(list).dump()));
  EXPECT_EQ(listBack.name(), "Social");
  EXPECT_EQ(listBack.urls, list.urls);

  // A record without lastResetDate must throw DecodeError rather than fall back to a default.
  auto missing = nlohmann::json::parse(json.dump());
  missing.erase("lastResetDate");
  EXPECT_THROW(websiteAllowanceFromJson(missing), DecodeError);
}

TEST(WebsiteUsage, CodecRefusesDatesTheClockCannotHold) {
  // About 292 years either side of 1970 fit; further out the seconds would wrap.
  const struct {
    double lastResetDate;
    bool decodes;
  } cases[] = {
      {0.0, true},
      {8'000'000'000.0, true},   // year 2254
      {-2'900'000'000.0, true},  // year 1909
      {9'000'000'000.0, false},  // year 2286
      {1e14, false},
      {-12'000'000'000.0, false},  // year 1620
  };
  // Accepted values must come back as the same seconds; values past the clock's range must throw
  // DecodeError.
  for (const auto& c : cases) {
    const nlohmann::json record = {
        {"url", "a.com"}, {"allowanceInSeconds", 60}, {"usageTodayInSeconds", 0}, {"lastResetDate", c.lastResetDate}};
    if (c.decodes) {
      const auto back = websiteAllowanceFromJson(record);
      EXPECT_EQ(secondsSinceReferenceDate(back.lastResetDate), c.lastResetDate) << c.lastResetDate;
    } else {
      EXPECT_THROW(websiteAllowanceFromJson(record), DecodeError) << c.lastResetDate;
    }
  }
}
