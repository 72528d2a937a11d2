/*
 * Tests of the settings codec, which turns Settings into compact JSON text with encodeSettings and
 * reads it back either from text with decodeSettings or from a parsed tree with settingsFromJson.
 * A decoding failure throws DecodeError, whose keyPath names the failing key with dots and [index]
 * steps. Most tests build one full document from real Settings, change a single value, and require
 * both reading routes to agree on the failure path or on success. Other tests cover defaults for
 * absent or null keys, exact round trips, compact output, key order, upper-case ids, dropped
 * unknown keys, and a list of which keys may be left out.
 */
#include "core/domain/SettingsCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace norv::core;
using nlohmann::json;

namespace {

// One id spelled in upper and in lower case; ids are expected to be written upper case, so the
// lower-case spelling should never appear in encoded output.
const char* kUpperId = "0F8FAD5B-D9CB-469F-A165-70867728950E";
const char* kLowerId = "0f8fad5b-d9cb-469f-a165-70867728950e";

// Builds a default session named "Morning" and passes its encoded form through text and back, so
// the object is a freshly parsed tree, as a reader would get it from a file.
json sessionObject() {
  auto session = DeepWorkSession::makeDefault();
  session.name = "Morning";
  return json::parse(deepWorkSessionToJson(session).dump());
}

// A full document with one session, one entry in every list.
json fullDocument() {
  // Starts from the defaults so that every required object is present, then adds one entry to each
  // list so the per-entry keys exist and can be removed by the cases.
  Settings settings = Settings::defaults();
  // The first global blocked domain gets the known upper-case id, so tests can rewrite
  // domainsToBlock[0].id and compare against it.
  settings.websiteBlockerSettings.domainsToBlock.emplace_back(*Uuid::fromString(kUpperId), "example.com");
  settings.websiteBlockerSettings.domainsWhitelist.emplace_back(Uuid::random(), "ok.example.com");
  // The third value is what the decoding table calls the desktop id; it is written under the key
  // bundleIdentifier.
  settings.blockedApplicationsSettings.blockedApps.emplace_back(Uuid::random(), "Files", "org.gnome.Nautilus");
  settings.websiteAllowanceSettings.allowances.emplace_back(Uuid::random(), "news.com", 600);
  // An allowance list with one website, so allowanceLists[0].websites exists for the case that
  // replaces it with text.
  settings.websiteAllowanceSettings.allowanceLists.emplace_back(Uuid::random(), "Social",
                                                                std::vector<std::string>{"a.com"}, 900);
  // Two sessions, so the cases can address deepWorkSessions[1] as well as the first one.
  settings.deepWorkSessions.push_back(DeepWorkSession::makeDefault());
  settings.deepWorkSessions.push_back(DeepWorkSession::makeDefault());
  // Parsing the encoder's own text makes the document exactly what the writer produces, so every
  // change made by a test starts from a valid file.
  return json::parse(encodeSettings(settings));
}

// Returns nullopt when the tree decodes and the DecodeError's key path when it does not; any other
// exception escapes and fails the calling test.
std::optional<std::string> failurePath(const json& document) {
  try {
    // The decoded value is discarded; only whether decoding throws matters here.
    settingsFromJson(document);
    return std::nullopt;
  } catch (const DecodeError& e) {
    return e.keyPath();
  }
}

// The same from the text, where the global block list is read while parsing.
std::optional<std::string> textFailurePath(const std::string& text) {
  // Runs the text route, so the same document can be checked through both readers.
  try {
    decodeSettings(text);
    return std::nullopt;
  } catch (const DecodeError& e) {
    return e.keyPath();
  }
}

}  // namespace

// Removes six keys and brings two back as null, covering both the absent and the null spelling of
// a defaulted value.
TEST(SettingsCodec, DocumentWithOnlyTheFiveRequiredObjectsTakesTheDefaults) {
  json document = json::parse(encodeSettings(Settings::defaults()));
  for (const char* key : {"deepWorkSessions", "curfewSettings", "timeTrackingSettings", "websiteAllowanceSettings",
                          "launchAtLogin", "autoRestartOnQuit"})
    document.erase(key);
  document["launchAtLogin"] = nullptr;
  document["curfewSettings"] = nullptr;
  // Five required objects plus the two null keys make seven, which also shows the encoder wrote
  // exactly eleven top-level keys.
  ASSERT_EQ(document.size(), 7u);

  // With those keys absent or null, each record must take its default: curfew from 22:00 to 6:00
  // with the reminder shown but disabled, and tracking, allowances and the two flags off.
  const Settings s = settingsFromJson(document);
  EXPECT_TRUE(s.deepWorkSessions.empty());
  EXPECT_EQ(s.curfewSettings.startTime, (TimeOfDay{22, 0, 0}));
  EXPECT_EQ(s.curfewSettings.endTime, (TimeOfDay{6, 0, 0}));
  EXPECT_TRUE(s.curfewSettings.showReminder);
  EXPECT_FALSE(s.curfewSettings.isEnabled);
  EXPECT_FALSE(s.websiteAllowanceSettings.isEnabled);
  EXPECT_TRUE(s.websiteAllowanceSettings.allowances.empty());
  EXPECT_FALSE(s.timeTrackingSettings.enableWebsiteTracking || s.timeTrackingSettings.enableApplicationTracking ||
               s.timeTrackingSettings.enableScreenTimeTracking);
  EXPECT_FALSE(s.launchAtLogin);
  EXPECT_FALSE(s.autoRestartOnQuit);
}

// The encoder writes no newlines and no ": " separators, and the top level begins with
// deepWorkSessions and then breakSettings, whose first keys are isEnabled and mode.
TEST(SettingsCodec, DefaultDocumentRoundTripsAndIsCompact) {
  const std::string text = encodeSettings(Settings::defaults());
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.find(": "), std::string::npos);
  // rfind with start position 0 can only match at the beginning, so this is a starts-with check.
  EXPECT_EQ(text.rfind("{\"deepWorkSessions\":[],\"breakSettings\":{\"isEnabled\":false,\"mode\":\"normal\"", 0), 0u)
      << text;
  // An unset image path is left out entirely rather than written as null, and no null appears
  // anywhere in the default document.
  EXPECT_EQ(text.find("customImagePath"), std::string::npos);
  EXPECT_EQ(text.find("null"), std::string::npos);
  // Decoding and encoding again must reproduce the same bytes, not just an equal tree.
  EXPECT_EQ(encodeSettings(decodeSettings(text)), text);

  const Settings d = decodeSettings(text);
  // The default break runs every 7200 seconds for 1200 seconds with 50 repetitions needed.
  EXPECT_EQ(d.breakSettings.intervalBetweenBreaksInSeconds, 7200);
  EXPECT_EQ(d.breakSettings.breakDurationInSeconds, 1200);
  EXPECT_EQ(d.breakSettings.numberOfRepetitionsNeeded, 50);
  EXPECT_EQ(d.postureMonitoringSettings, PostureMonitoringSettings::defaults());
  EXPECT_EQ(d.cameraSettings.selectedCameraId, "");
}

// Compares parsed trees rather than text, so the tree route must keep every value of the full
// document.
TEST(SettingsCodec, FullDocumentRoundTripsExactly) {
  const json document = fullDocument();
  EXPECT_EQ(json::parse(encodeSettings(settingsFromJson(document))), document);
  // From the text, with a long global list read while parsing and the sessions' own lists left to the tree.
  json longer = document;
  // A thousand extra entries make the global block list long, so the text route reads many entries
  // from parser events.
  for (int i = 0; i < 1000; ++i)
    longer["websiteBlockerSettings"]["domainsToBlock"].push_back(
        {{"id", Uuid::random().toString()}, {"value", "site" + std::to_string(i) + ".example"}});
  // A session's own block list, reusing the first global entry's id, stays on the tree route; both
  // lists must survive the round trip.
  longer["deepWorkSessions"][0]["websiteBlockerSettings"]["domainsToBlock"] = {
      {{"id", kUpperId}, {"value", "session.example"}}};
  EXPECT_EQ(json::parse(encodeSettings(decodeSettings(longer.dump()))), longer);
}

// Each case changes one value of a valid full document.
TEST(SettingsCodec, DecodingTable) {
  // One row of the table: a label, a change applied to a fresh full document, and the expected
  // failure path.
  struct Case {
    const char* name;
    std::function<void(json&)> change;
    std::optional<std::string> failsAt;  // nullopt: decodes
  };
  // The rows pin down the rules: null is accepted only where a key has a default; a wrong type
  // fails even there; an integer written 1.0 is accepted, while 1.5, text, a value past 64 bits or
  // 1e30 fail; negative numbers are kept; enum spellings such as mode must match exactly.
  const std::vector<Case> cases = {
      {"unchanged", [](json&) {}, std::nullopt},
      {"breakSettings missing", [](json& d) { d.erase("breakSettings"); }, "breakSettings"},
      {"websiteBlockerSettings null", [](json& d) { d["websiteBlockerSettings"] = nullptr; }, "websiteBlockerSettings"},
      {"postureMonitoringSettings missing", [](json& d) { d.erase("postureMonitoringSettings"); },
       "postureMonitoringSettings"},
      {"cameraSettings missing", [](json& d) { d.erase("cameraSettings"); }, "cameraSettings"},
      {"blockedApplicationsSettings missing", [](json& d) { d.erase("blockedApplicationsSettings"); },
       "blockedApplicationsSettings"},
      {"launchAtLogin as text", [](json& d) { d["launchAtLogin"] = "yes"; }, "launchAtLogin"},
      {"launchAtLogin as 1", [](json& d) { d["launchAtLogin"] = 1; }, "launchAtLogin"},
      {"autoRestartOnQuit null", [](json& d) { d["autoRestartOnQuit"] = nullptr; }, std::nullopt},
      {"defaulted key with wrong type", [](json& d) { d["timeTrackingSettings"] = true; }, "timeTrackingSettings"},
      {"curfew present but empty", [](json& d) { d["curfewSettings"] = json::object(); }, "curfewSettings.isEnabled"},
      {"curfew without endTime", [](json& d) { d["curfewSettings"].erase("endTime"); }, "curfewSettings.endTime"},
      {"time of day without second", [](json& d) { d["curfewSettings"]["startTime"].erase("second"); },
       "curfewSettings.startTime.second"},
      {"integer written 1.0", [](json& d) { d["breakSettings"]["breakDurationInSeconds"] = 1200.0; }, std::nullopt},
      {"integer written 1.5", [](json& d) { d["breakSettings"]["breakDurationInSeconds"] = 1.5; },
       "breakSettings.breakDurationInSeconds"},
      {"integer as text", [](json& d) { d["breakSettings"]["breakDurationInSeconds"] = "1200"; },
       "breakSettings.breakDurationInSeconds"},
      {"integer beyond 64 bits",
       [](json& d) { d["breakSettings"]["breakDurationInSeconds"] = 18446744073709551615ull; },
       "breakSettings.breakDurationInSeconds"},
      {"huge float", [](json& d) { d["breakSettings"]["breakDurationInSeconds"] = 1e30; },
       "breakSettings.breakDurationInSeconds"},
      {"negative integer kept", [](json& d) { d["breakSettings"]["breakDurationInSeconds"] = -5; }, std::nullopt},
      {"break without repetitions", [](json& d) { d["breakSettings"].erase("numberOfRepetitionsNeeded"); },
       "breakSettings.numberOfRepetitionsNeeded"},
      {"break mode capitalised", [](json& d) { d["breakSettings"]["mode"] = "Normal"; }, "breakSettings.mode"},
      {"break mode with underscore", [](json& d) { d["breakSettings"]["mode"] = "eye_reliever"; },
       "breakSettings.mode"},
      {"break mode eyeReliever", [](json& d) { d["breakSettings"]["mode"] = "eyeReliever"; }, std::nullopt},
      {"custom image null", [](json& d) { d["breakSettings"]["customImagePath"] = nullptr; }, std::nullopt},
      {"custom image number", [](json& d) { d["breakSettings"]["customImagePath"] = 3; },
       "breakSettings.customImagePath"},
      {"posture without mode", [](json& d) { d["postureMonitoringSettings"].erase("mode"); },
       "postureMonitoringSettings.mode"},
      {"posture mode unknown", [](json& d) { d["postureMonitoringSettings"]["mode"] = "lenient"; },
       "postureMonitoringSettings.mode"},
      {"posture without interval", [](json& d) { d["postureMonitoringSettings"].erase("reminderIntervalInSeconds"); },
       std::nullopt},
      {"camera id as number", [](json& d) { d["cameraSettings"]["selectedCameraId"] = 0; },
       "cameraSettings.selectedCameraId"},
      {"blocker without whitelist", [](json& d) { d["websiteBlockerSettings"].erase("domainsWhitelist"); },
       "websiteBlockerSettings.domainsWhitelist"},
      {"blocker categories as text",
       [](json& d) { d["websiteBlockerSettings"]["selectedCategories"] = "News websites"; },
       "websiteBlockerSettings.selectedCategories"},
      {"blocker category not text",
       [](json& d) {
         // A list whose second element is a number fails at that element, [1], not at the whole
         // list.
         d["websiteBlockerSettings"]["selectedCategories"] = {"a", 2};
       },
       "websiteBlockerSettings.selectedCategories[1]"},
      {"domain id not a UUID", [](json& d) { d["websiteBlockerSettings"]["domainsToBlock"][0]["id"] = "1234"; },
       "websiteBlockerSettings.domainsToBlock[0].id"},
      {"domain id with braces",
       [](json& d) { d["websiteBlockerSettings"]["domainsToBlock"][0]["id"] = std::string("{") + kUpperId + "}"; },
       "websiteBlockerSettings.domainsToBlock[0].id"},
      {"domain without value", [](json& d) { d["websiteBlockerSettings"]["domainsToBlock"][0].erase("value"); },
       "websiteBlockerSettings.domainsToBlock[0].value"},
      {"second domain without id",
       [](json& d) {
         // The appended entry lacks an id; the first entry is valid, so the path shows the
         // zero-based index 1.
         d["websiteBlockerSettings"]["domainsToBlock"].push_back({{"value", "b.example"}});
       },
       "websiteBlockerSettings.domainsToBlock[1].id"},
      {"domain as text", [](json& d) { d["websiteBlockerSettings"]["domainsToBlock"].push_back("b.example"); },
       "websiteBlockerSettings.domainsToBlock[1]"},
      {"domain as list",
       [](json& d) { d["websiteBlockerSettings"]["domainsToBlock"].push_back(json::array({"b.example"})); },
       "websiteBlockerSettings.domainsToBlock[1]"},
      {"domains as object",
       [](json& d) {
         // Replaces the list with an object holding one valid entry under key "a"; the failure is
         // at the list itself, because an object is not accepted there.
         d["websiteBlockerSettings"]["domainsToBlock"] = {{"a", d["websiteBlockerSettings"]["domainsToBlock"][0]}};
       },
       "websiteBlockerSettings.domainsToBlock"},
      {"a session's domain without id",
       [](json& d) {
         // Errors inside a session carry the session's index as a prefix, e.g.
         // deepWorkSessions[0].websiteBlockerSettings.domainsToBlock[0].id.
         d["deepWorkSessions"][0]["websiteBlockerSettings"]["domainsToBlock"] = {{{"value", "b.example"}}};
       },
       "deepWorkSessions[0].websiteBlockerSettings.domainsToBlock[0].id"},
      {"apps without blockAtSystemLevel", [](json& d) { d["blockedApplicationsSettings"].erase("blockAtSystemLevel"); },
       std::nullopt},
      {"apps without list", [](json& d) { d["blockedApplicationsSettings"].erase("blockedApps"); },
       "blockedApplicationsSettings.blockedApps"},
      {"app without desktop id",
       [](json& d) { d["blockedApplicationsSettings"]["blockedApps"][0].erase("bundleIdentifier"); },
       "blockedApplicationsSettings.blockedApps[0].bundleIdentifier"},
      {"allowance list websites not array",
       [](json& d) { d["websiteAllowanceSettings"]["allowanceLists"][0]["websites"] = "a.com"; },
       "websiteAllowanceSettings.allowanceLists[0].websites"},
      {"allowance without url", [](json& d) { d["websiteAllowanceSettings"]["allowances"][0].erase("url"); },
       "websiteAllowanceSettings.allowances[0].url"},
      {"second session without isRepeating", [](json& d) { d["deepWorkSessions"][1].erase("isRepeating"); },
       "deepWorkSessions[1].isRepeating"},
      {"session schedule without endMinute",
       [](json& d) { d["deepWorkSessions"][0]["scheduleSettings"].erase("endMinute"); },
       "deepWorkSessions[0].scheduleSettings.endMinute"},
      {"session schedule day not integer",
       [](json& d) {
         // A scheduled day given as text fails at that day's index, here [1].
         d["deepWorkSessions"][0]["scheduleSettings"]["scheduledDays"] = {1, "2"};
       },
       "deepWorkSessions[0].scheduleSettings.scheduledDays[1]"},
      {"sessions null", [](json& d) { d["deepWorkSessions"] = nullptr; }, std::nullopt},
      {"sessions as object", [](json& d) { d["deepWorkSessions"] = json::object(); }, "deepWorkSessions"},
      {"session is not an object", [](json& d) { d["deepWorkSessions"][0] = 5; }, "deepWorkSessions[0]"},
  };
  // Each row starts from a fresh document, so changes never accumulate across cases.
  for (const auto& c : cases) {
    json document = fullDocument();
    c.change(document);
    EXPECT_EQ(failurePath(document), c.failsAt) << c.name;
    // The text route must report the same path as the tree route, including for the global block
    // list that it reads while parsing.
    EXPECT_EQ(textFailurePath(document.dump()), c.failsAt) << c.name << ", from the text";
  }
}

// The global block list is read from the parser's events, not from a tree: whatever its
// entries look like, the text decodes as the tree does.
TEST(SettingsCodec, TheTextsBlockListReadsAsTheTreeDoes) {
  // A second id, used where a case gives an id or a list twice, so that it can be checked which
  // occurrence wins.
  const std::string other = "7C9E6679-7425-40DE-944B-E07FC1F90AE7";
  const struct {
    const char* name;
    std::string list;  // the raw text after "domainsToBlock":
  } cases[] = {
      {"keys in the other order", R"([{"value": "a.example", "id": ")" + std::string(kUpperId) + R"("}])"},
      {"an id given twice: the later",
       R"([{"id": ")" + std::string(kUpperId) + R"(", "value": "a.example", "id": ")" + other + R"("}])"},
      {"an unknown key", R"([{"id": ")" + std::string(kUpperId) + R"(", "value": "a.example", "note": [1, {}]}])"},
      {"a lower-case id", R"([{"id": ")" + std::string(kLowerId) + R"(", "value": "a.example"}])"},
      {"empty", "[]"},
      {"the list given twice: the later", R"([{"id": ")" + std::string(kUpperId) +
                                              R"(", "value": "a.example"}], "domainsToBlock": [{"id": ")" + other +
                                              R"(", "value": "b.example"}])"},
      {"texts with escapes", R"([{"id": ")" + std::string(kUpperId) + R"(", "value": "a\u00e9\".example"}])"},
  };
  // The list is replaced with a placeholder string, so each case can put its raw text in that
  // exact spot of an otherwise valid document.
  json document = fullDocument();
  document["websiteBlockerSettings"]["domainsToBlock"] = "@LIST@";
  const std::string shape = document.dump();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = shape;
    // 8 is the length of the placeholder including its two quotes; the case "the list given twice"
    // relies on this to insert a second domainsToBlock key into the same object.
    text.replace(text.find("\"@LIST@\""), 8, c.list);
    const Settings fromText = decodeSettings(text);
    // Both routes must give the same Settings, compared through their encoded text.
    EXPECT_EQ(encodeSettings(fromText), encodeSettings(settingsFromJson(json::parse(text))));
    // Guards against both routes agreeing on an empty list when the case gave entries.
    EXPECT_FALSE(fromText.websiteBlockerSettings.domainsToBlock.empty() && c.list != "[]");
  }
}

// Messages take the form "path: problem", with the same key path that keyPath reports.
TEST(SettingsCodec, ErrorsNameTheKeyPathAndTheProblem) {
  json document = fullDocument();
  document["breakSettings"].erase("mode");
  try {
    settingsFromJson(document);
    FAIL();
  } catch (const DecodeError& e) {
    EXPECT_STREQ(e.what(), "breakSettings.mode: required key is missing");
  }
  // An empty text, a top-level array, truncated text, a bare string and an empty object all throw
  // DecodeError rather than any other exception; the empty object fails because the required
  // objects are missing.
  for (const char* text : {"", "[]", "{\"breakSettings\":", "\"text\"", "{}"})
    EXPECT_THROW(decodeSettings(text), DecodeError) << text;
}

// Every optional key of the blocker, the posture record, the break image and a session is removed
// or set to null in one document.
TEST(SettingsCodec, NullAndAbsentDefaultsInRecords) {
  json document = fullDocument();
  auto& blocker = document["websiteBlockerSettings"];
  for (const char* key : {"blockAtSystemLevel", "selectedCategories", "blockAllWebsites", "useCustomWebsiteShieldPage"})
    blocker.erase(key);
  // A null redirect URL reads as an empty string, and it is written back as "".
  blocker["customRedirectURL"] = nullptr;
  document["postureMonitoringSettings"].erase("reminderIntervalInSeconds");
  document["breakSettings"]["customImagePath"] = nullptr;
  auto& session = document["deepWorkSessions"][0];
  for (const char* key : {"scheduleSettings", "blockActivityMonitor", "shutdownMacWhenFinished"}) session.erase(key);
  session["showDynamicIsland"] = nullptr;
  // An explicit false in the second session must stay false, while the first session's null
  // becomes the default true.
  document["deepWorkSessions"][1]["showDynamicIsland"] = false;

  const Settings s = settingsFromJson(document);
  const auto& b = s.websiteBlockerSettings;
  EXPECT_FALSE(b.blockAtSystemLevel || b.blockAllWebsites || b.useCustomWebsiteShieldPage);
  EXPECT_TRUE(b.selectedCategories.empty());
  EXPECT_EQ(b.customRedirectURL, "");
  // The posture reminder interval defaults to 1800 seconds.
  EXPECT_EQ(s.postureMonitoringSettings.reminderIntervalInSeconds, 1800);
  EXPECT_FALSE(s.breakSettings.customImagePath.has_value());
  const auto& first = s.deepWorkSessions[0];
  EXPECT_EQ(first.scheduleSettings, ScheduleSettings::defaults());
  EXPECT_TRUE(first.showCountdownPanel);
  EXPECT_FALSE(first.blockSystemMonitor);
  EXPECT_FALSE(first.shutdownComputerWhenFinished);
  EXPECT_FALSE(s.deepWorkSessions[1].showCountdownPanel);

  const json written = json::parse(encodeSettings(s));
  EXPECT_EQ(written["websiteBlockerSettings"]["customRedirectURL"], "");
  EXPECT_FALSE(written["breakSettings"].contains("customImagePath"));
  // The written session has twelve keys: removed keys are written back with their default values.
  EXPECT_EQ(written["deepWorkSessions"][0].size(), 12u);
  // The default schedule is disabled, has no days, and runs from 14:00 to 18:00.
  EXPECT_EQ(written["deepWorkSessions"][0]["scheduleSettings"],
            json::parse(
                R"({"isEnabled":false,"scheduledDays":[],"startHour":14,"startMinute":0,"endHour":18,"endMinute":0})"));
}

// The causes a break waits for are on unless the user turned one off, also in a file from before them.
TEST(SettingsCodec, BreaksWaitForEachBusyCauseUnlessTurnedOff) {
  using Member = bool BreakSettings::*;
  // Pointers to members let one loop check each of the three causes by key and by field.
  const std::pair<const char*, Member> keys[] = {
      {"waitsDuringDoNotDisturb", &BreakSettings::waitsDuringDoNotDisturb},
      {"waitsDuringFullScreen", &BreakSettings::waitsDuringFullScreen},
      {"waitsDuringCalls", &BreakSettings::waitsDuringCalls},
  };
  for (const auto& [key, member] : keys) {
    SCOPED_TRACE(key);
    // A file without the key reads the cause as on.
    json absent = fullDocument();
    absent["breakSettings"].erase(key);
    EXPECT_TRUE(settingsFromJson(absent).breakSettings.*member);
    // An explicit false must be kept.
    json off = fullDocument();
    off["breakSettings"][key] = false;
    const Settings read = settingsFromJson(off);
    EXPECT_FALSE(read.breakSettings.*member);
    // Only this cause is off, and it stays off once written again.
    for (const auto& [other, otherMember] : keys)
      if (other != key) {
        // Turning one cause off must leave the other two on.
        EXPECT_TRUE(read.breakSettings.*otherMember) << other;
      }
    // The false survives encoding, so a later read does not turn the cause back on.
    EXPECT_EQ(json::parse(encodeSettings(read))["breakSettings"][key], false);
  }
}

TEST(SettingsCodec, UnknownKeysAreDroppedAndIdsWrittenUpperCase) {
  json document = fullDocument();
  document["futureFeature"] = {{"on", true}};
  document["breakSettings"]["extra"] = 1;
  document["deepWorkSessions"][0]["scheduleSettings"]["timezone"] = "UTC";
  // A session id in lower case and a domain id in mixed case must both be accepted and rewritten
  // upper case.
  document["deepWorkSessions"][0]["id"] = kLowerId;
  document["websiteBlockerSettings"]["domainsToBlock"][0]["id"] = "0F8fad5b-D9CB-469f-A165-70867728950e";
  document["breakSettings"]["customImagePath"] = "/home/u/Pictures/calm.png";

  const Settings s = settingsFromJson(document);
  // The id's text form is upper case as soon as it has been read, before any writing.
  EXPECT_EQ(s.deepWorkSessions[0].id().toString(), kUpperId);
  const std::string text = encodeSettings(s);
  // Unknown keys at every level are dropped rather than carried through, and the lower-case id
  // appears nowhere in the output.
  for (const char* gone : {"futureFeature", "extra", "timezone", kLowerId})
    EXPECT_EQ(text.find(gone), std::string::npos) << gone;
  const json written = json::parse(text);
  EXPECT_EQ(written["deepWorkSessions"][0]["id"], kUpperId);
  EXPECT_EQ(written["websiteBlockerSettings"]["domainsToBlock"][0]["id"], kUpperId);
  // A set image path is written back unchanged.
  EXPECT_EQ(written["breakSettings"]["customImagePath"], "/home/u/Pictures/calm.png");
}

// Finds each session key's position in the encoded text; the positions must rise in the listed
// order.
TEST(SettingsCodec, SessionKeysAreWrittenInOrder) {
  const auto text = deepWorkSessionToJson(DeepWorkSession::makeDefault()).dump();
  std::vector<size_t> positions;
  for (const char* key :
       {"\"id\"", "\"name\"", "\"durationInSeconds\"", "\"isRepeating\"", "\"websiteBlockerSettings\"",
        "\"showDynamicIsland\"", "\"blockActivityMonitor\"", "\"breakSettings\"", "\"postureMonitoringSettings\"",
        "\"blockedApplicationsSettings\"", "\"scheduleSettings\"", "\"shutdownMacWhenFinished\""})
    positions.push_back(text.find(key));
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << text;
  // A missing key gives npos, which would sort last and pass the order check, so this count check
  // is needed as well.
  EXPECT_EQ(std::count(positions.begin(), positions.end(), std::string::npos), 0);

  // A session parsed from text keeps its name.
  const auto session = deepWorkSessionFromJson(sessionObject());
  EXPECT_EQ(session.name, "Morning");
}

// The path holds a byte that is not valid UTF-8; encoding sits outside EXPECT_NO_THROW, so a throw
// there also fails the test, and the resulting text must decode.
TEST(SettingsCodec, InvalidUtf8InATextDoesNotBreakEncoding) {
  Settings settings = Settings::defaults();
  settings.breakSettings.customImagePath = std::string("/home/u/\xff.png");
  const std::string text = encodeSettings(settings);
  EXPECT_NO_THROW(decodeSettings(text));
}

TEST(SettingsCodec, EveryRequiredKeyOfARecordFailsTheDocumentWhenMissingOrNull) {
  // For each record, the keys it cannot do without.
  const std::pair<const char*, std::vector<const char*>> records[] = {
      {"curfewSettings", {"isEnabled", "showReminder", "allowPostpone", "allowCancel", "startTime", "endTime"}},
      {"breakSettings",
       {"isEnabled", "mode", "intervalBetweenBreaksInSeconds", "breakDurationInSeconds", "numberOfRepetitionsNeeded"}},
      {"timeTrackingSettings", {"enableWebsiteTracking", "enableApplicationTracking", "enableScreenTimeTracking"}},
      {"websiteAllowanceSettings", {"isEnabled", "allowances", "allowanceLists"}},
      {"blockedApplicationsSettings", {"isEnabled", "blockedApps"}},
  };
  for (const auto& [record, keys] : records) {
    for (const char* key : keys) {
      // Null and absence must fail in the same way, at record.key.
      for (bool asNull : {false, true}) {
        json document = fullDocument();
        if (asNull)
          document[record][key] = nullptr;
        else
          document[record].erase(key);
        EXPECT_EQ(failurePath(document), std::string(record) + "." + key) << (asNull ? "null " : "missing ") << key;
      }
    }
  }
}

namespace {

// The key path and JSON pointer of every key in `value`, depth first.
void collectKeys(const json& value, const std::string& path, const json::json_pointer& pointer,
                 std::vector<std::pair<std::string, json::json_pointer>>& keys) {
  // For an object, records each key's dotted path and pointer and then recurses into its value; an
  // array adds [i] to the path but records no entry of its own, so only object keys are listed.
  if (value.is_object()) {
    for (const auto& [key, inner] : value.items()) {
      // Top-level keys have no leading dot.
      const std::string innerPath = path.empty() ? key : path + "." + key;
      keys.emplace_back(innerPath, pointer / key);
      collectKeys(inner, innerPath, pointer / key, keys);
    }
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i)
      collectKeys(value[i], path + "[" + std::to_string(i) + "]", pointer / i, keys);
  }
}

}  // namespace

// Each key the writer puts in a full document, taken out in turn: a key that may be
// left out still reads, any other fails the document at its own path.
TEST(SettingsCodec, EveryWrittenKeyIsEitherLeftOutFreelyOrRequiredAtItsPath) {
  // Matched by the last key name wherever it appears, so for example the three waitsDuring keys
  // are optional both in the top-level break settings and in each session's.
  const std::set<std::string> mayBeLeftOut = {"deepWorkSessions",        "curfewSettings",
                                              "timeTrackingSettings",    "websiteAllowanceSettings",
                                              "launchAtLogin",           "autoRestartOnQuit",
                                              "blockAtSystemLevel",      "selectedCategories",
                                              "blockAllWebsites",        "useCustomWebsiteShieldPage",
                                              "customRedirectURL",       "reminderIntervalInSeconds",
                                              "showDynamicIsland",       "blockActivityMonitor",
                                              "scheduleSettings",        "shutdownMacWhenFinished",
                                              "waitsDuringDoNotDisturb", "waitsDuringFullScreen",
                                              "waitsDuringCalls"};
  json full = fullDocument();
  // The image path is set so that it appears in the document and is exercised; it is optional and
  // is allowed separately below.
  full["breakSettings"]["customImagePath"] = "/tmp/picture.png";
  std::vector<std::pair<std::string, json::json_pointer>> keys;
  collectKeys(full, "", json::json_pointer(), keys);
  // More than a hundred keys, so that the nested records and the lists' entries are all covered.
  ASSERT_GT(keys.size(), 100u);
  std::size_t leftOut = 0;
  for (const auto& [path, pointer] : keys) {
    SCOPED_TRACE(path);
    json changed = full;
    // Removes just this key from its parent object, leaving the rest of the full document valid.
    changed[pointer.parent_pointer()].erase(pointer.back());
    const std::string key = pointer.back();
    // An optional key's removal must still decode.
    if (mayBeLeftOut.count(key) || key == "customImagePath") {
      ++leftOut;
      EXPECT_EQ(failurePath(changed), std::nullopt);
    } else {
      // Any other key must fail the whole document at exactly its own path.
      EXPECT_EQ(failurePath(changed), path);
    }
  }
  // More than twenty optional removals happened, since several optional names occur at more than
  // one level.
  EXPECT_GT(leftOut, 20u);
}
