// What is mended in a document read from the file, and what is left alone.
#include "core/domain/SettingsRepair.h"

#include "core/domain/BlockListLimits.h"

#include <gtest/gtest.h>

using namespace norv::core;

// The cases take 3600 and 14400 as the shortest and longest time between breaks, and 60 and 3600
// as the shortest and longest break. Values outside are moved to the nearer end. Values inside are
// kept even when they match no choice, e.g. 5400 and 120.
TEST(SettingsRepair, BreakValuesAreBroughtIntoWhatTheBreakSettingsOffer) {
  struct Case {
    std::int64_t interval, duration;
    std::int64_t expectedInterval, expectedDuration;
  };
  const Case cases[] = {
      {0, 0, 3600, 60},              // a break at once, and again
      {-600, -1, 3600, 60},          // negative
      {600, 30, 3600, 60},           // shorter than the shortest choice
      {99'999, 7200, 14'400, 3600},  // longer than the longest
      {5400, 120, 5400, 120},        // between two choices: left as stored
      {7200, 1200, 7200, 1200},      // the defaults
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.interval) + " / " + std::to_string(c.duration));
    Settings settings = Settings::defaults();
    settings.breakSettings.intervalBetweenBreaksInSeconds = c.interval;
    settings.breakSettings.breakDurationInSeconds = c.duration;
    auto session = DeepWorkSession::makeDefault();
    // The session gets a copy of the same break settings, so both the document's values and the
    // session's go through the repair.
    session.breakSettings = settings.breakSettings;
    settings.deepWorkSessions = {session};
    const auto notes = repairSettings(settings);
    EXPECT_EQ(settings.breakSettings.intervalBetweenBreaksInSeconds, c.expectedInterval);
    EXPECT_EQ(settings.breakSettings.breakDurationInSeconds, c.expectedDuration);
    EXPECT_EQ(settings.deepWorkSessions[0].breakSettings.breakDurationInSeconds, c.expectedDuration);
    // Bools add as 0 or 1. For {0, 0} both values change, so mended is 2 and four notes are
    // expected; {5400, 120} changes neither and expects none.
    const std::size_t mended = (c.interval != c.expectedInterval) + (c.duration != c.expectedDuration);
    EXPECT_EQ(notes.size(), 2 * mended) << "the document's breaks and the session's";
  }
}

// Five lists each hold two entries with one id, so one note per list is expected. The first entry
// keeps the id, and only the later one gets a fresh id, with its other fields untouched.
TEST(SettingsRepair, AnIdMetTwiceInOneListIsGivenANewOneInEveryList) {
  Settings settings = Settings::defaults();
  const Uuid shared = Uuid::random();
  settings.websiteBlockerSettings.domainsToBlock = {{shared, "a.example"}, {shared, "b.example"}};
  settings.blockedApplicationsSettings.blockedApps = {{shared, "A", "org.a"}, {shared, "B", "org.b"}};
  settings.websiteAllowanceSettings.allowances = {{shared, "a.example", 60}, {shared, "b.example", 60}};
  settings.websiteAllowanceSettings.allowanceLists = {{shared, "One", {}, 60}, {shared, "Two", {}, 60}};
  auto session = DeepWorkSession::makeDefault();
  session.websiteBlockerSettings.domainsWhitelist = {{shared, "a.example"}, {shared, "b.example"}};
  settings.deepWorkSessions = {session};
  // The same id in two different lists is no alias: left alone.
  settings.websiteBlockerSettings.domainsWhitelist = {{shared, "c.example"}};

  const auto notes = repairSettings(settings);
  EXPECT_EQ(notes.size(), 5u);
  const auto distinct = [&](const auto& list) {
    // A size of 2 shows nothing was dropped; the first entry keeps the shared id and the second no
    // longer has it.
    return list.size() == 2 && list[0].id() == shared && list[1].id() != shared;
  };
  EXPECT_TRUE(distinct(settings.websiteBlockerSettings.domainsToBlock));
  EXPECT_EQ(settings.websiteBlockerSettings.domainsToBlock[1].value, "b.example");
  EXPECT_TRUE(distinct(settings.blockedApplicationsSettings.blockedApps));
  EXPECT_EQ(settings.blockedApplicationsSettings.blockedApps[1].desktopId, "org.b");
  EXPECT_TRUE(distinct(settings.websiteAllowanceSettings.allowances));
  EXPECT_TRUE(distinct(settings.websiteAllowanceSettings.allowanceLists));
  EXPECT_TRUE(distinct(settings.deepWorkSessions[0].websiteBlockerSettings.domainsWhitelist));
  EXPECT_EQ(settings.websiteBlockerSettings.domainsWhitelist[0].id(), shared);
  // A second repair finds nothing, so the fresh ids are unique and repair reaches a fixed point.
  EXPECT_TRUE(repairSettings(settings).empty());
}

// The log lines name what was mended as they always have (users grep for them),
// in the order of the tables: each session's own, then the document's.
TEST(SettingsRepair, EachMendIsNamedAfterTheListOrValueAndItsSession) {
  Settings settings = Settings::defaults();
  // A fixed id lets the expected prefixes spell it out; the replacement ids are random, which is
  // why only prefixes are compared.
  const Uuid shared = *Uuid::fromString("0F8FAD5B-D9CB-469F-A165-70867728950E");
  settings.websiteBlockerSettings.domainsWhitelist = {{shared, "a.example"}, {shared, "b.example"}};
  settings.websiteAllowanceSettings.allowances = {{shared, "a.example", 60}, {shared, "b.example", 60}};
  settings.breakSettings.breakDurationInSeconds = 0;
  auto session = DeepWorkSession::makeDefault();
  session.name = "Morning";
  session.blockedApplicationsSettings.blockedApps = {{shared, "A", "org.a"}, {shared, "B", "org.b"}};
  session.breakSettings.intervalBetweenBreaksInSeconds = 99'999;
  // The two copies share the session's id, so the sessions list itself needs a new id. Both copies
  // also carry the out-of-range interval and the duplicated app ids, giving two identical pairs of
  // notes.
  settings.deepWorkSessions = {session, session};

  const auto notes = repairSettings(settings);
  const auto id = [&](const std::string& list) {
    return list + ": the id " + shared.toString() + " was used twice; one element now has the id ";
  };
  const auto sessionId = "sessions: the id " + session.id().toString() + " was used twice; one element now has the id ";
  // Expected order: the sessions' ids first, then each session's break values followed by its
  // lists, then the document's break values and lists. 99999 becomes 14400 and a break of 0
  // becomes 60.
  const std::vector<std::string> prefixes = {
      sessionId,
      "session \"Morning\"'s time between breaks of 99999 seconds is out of range; it is now 14400",
      id("session \"Morning\"'s blocked applications"),
      "session \"Morning\"'s time between breaks of 99999 seconds is out of range; it is now 14400",
      id("session \"Morning\"'s blocked applications"),
      "the break duration of 0 seconds is out of range; it is now 60",
      id("the allowed websites"),
      id("website allowances"),
  };
  ASSERT_EQ(notes.size(), prefixes.size());
  for (std::size_t i = 0; i < notes.size(); ++i)
    EXPECT_EQ(notes[i].substr(0, prefixes[i].size()), prefixes[i]) << notes[i];
}

// What the user wrote stays as written, however long or many: a 64 KiB address and an allowed
// list of 6,000 entries (in a session's lists too) are mended only where an id is used twice.
TEST(SettingsRepair, LongEntriesAndLongListsAreKeptAsWritten) {
  using Domain = WebsiteBlockerSettings::Domain;
  const std::string tooLong = "https://x.com/" + std::string(64 * 1024, 'p');
  const auto list = [](std::vector<std::string> values) {
    std::vector<Domain> domains;
    for (auto& value : values) domains.emplace_back(Uuid::random(), std::move(value));
    return domains;
  };
  std::vector<std::string> manyAllowed;
  for (std::size_t i = 0; i < 6000; ++i) manyAllowed.push_back("sub" + std::to_string(i) + ".x.com");

  Settings settings = Settings::defaults();
  settings.websiteBlockerSettings.domainsToBlock = list({"x.com", tooLong, "y.com"});
  settings.websiteBlockerSettings.domainsWhitelist = list(manyAllowed);
  auto session = DeepWorkSession::makeDefault();
  session.name = "Morning";
  session.websiteBlockerSettings.domainsToBlock = list({"x.com"});
  session.websiteBlockerSettings.domainsWhitelist = list(manyAllowed);
  // Appending the first entry again duplicates its id, the only problem in the document, so
  // exactly one note is expected, naming the session's allowed websites.
  session.websiteBlockerSettings.domainsWhitelist.push_back(session.websiteBlockerSettings.domainsWhitelist.front());
  settings.deepWorkSessions = {session};

  const auto notes = repairSettings(settings);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].rfind("session \"Morning\"'s allowed websites: the id ", 0), 0u) << notes[0];
  EXPECT_EQ(settings.websiteBlockerSettings.domainsToBlock.size(), 3u);
  EXPECT_EQ(settings.websiteBlockerSettings.domainsToBlock[1].value, tooLong);
  EXPECT_EQ(settings.websiteBlockerSettings.domainsWhitelist.size(), 6000u);
  EXPECT_EQ(settings.deepWorkSessions[0].websiteBlockerSettings.domainsWhitelist.size(), 6001u);
  // entriesOverLength still counts the long address, so its length is reported there rather than
  // trimmed by the repair; the session's lists hold no such entry.
  EXPECT_EQ(entriesOverLength(settings.websiteBlockerSettings), 1u);
  EXPECT_EQ(entriesOverLength(settings.deepWorkSessions[0].websiteBlockerSettings), 0u);
  // The appended entry kept its new id, so the next repair reports nothing.
  EXPECT_TRUE(repairSettings(settings).empty());
}
