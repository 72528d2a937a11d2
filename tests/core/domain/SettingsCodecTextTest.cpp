/*
 * Checks the settings codec's text form in three ways. A document with every field set decodes and
 * encodes back to the same bytes. Strings are escaped the same way wherever they occur. A decode
 * failure names the JSON path and the offending value. decodeError and replaced let each error
 * case start from the full document, change one spot, and compare the thrown DecodeError message
 * as plain text.
 */
#include "core/domain/SettingsCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

using namespace norv::core;

namespace {

// Every field set, away from its default, with texts that need escaping; written
// exactly as the app has always written it.
const std::string kEveryField =
    R"json({)json"
    R"json("deepWorkSessions":[{"id":"4F8FAD5B-D9CB-469F-A165-70867728950E","name":"say \"hi\" \\ back\n\ttab \u0001\u001f é ✓ 🙂","durationInSeconds":5400,"isRepeating":true,"websiteBlockerSettings":{"isEnabled":true,"blockAtSystemLevel":true,"domainsToBlock":[{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","value":"example.com"},{"id":"1F8FAD5B-D9CB-469F-A165-70867728950E","value":"say \"hi\" \\ back\n\ttab \u0001\u001f é ✓ 🙂"}],"domainsWhitelist":[{"id":"2F8FAD5B-D9CB-469F-A165-70867728950E","value":"ok.example.com"}],"selectedCategories":["social","say \"hi\" \\ back\n\ttab \u0001\u001f é ✓ 🙂"],"blockAllWebsites":true,"useCustomWebsiteShieldPage":true,"customRedirectURL":"https://calm.example/?q=\"x\""},"showDynamicIsland":false,"blockActivityMonitor":true,"breakSettings":{"isEnabled":true,"mode":"eyeReliever","intervalBetweenBreaksInSeconds":-1,"breakDurationInSeconds":9223372036854775807,"numberOfRepetitionsNeeded":0,"waitsDuringDoNotDisturb":false,"waitsDuringFullScreen":true,"waitsDuringCalls":false},"postureMonitoringSettings":{"isEnabled":true,"mode":"strict","reminderIntervalInSeconds":-9223372036854775808},"blockedApplicationsSettings":{"isEnabled":true,"blockAtSystemLevel":true,"blockedApps":[{"id":"3F8FAD5B-D9CB-469F-A165-70867728950E","name":"Files say \"hi\" \\ back\n\ttab \u0001\u001f é ✓ 🙂","bundleIdentifier":"org.gnome.Nautilus"}]},"scheduleSettings":{"isEnabled":true,"scheduledDays":[0,3,6],"startHour":9,"startMinute":30,"endHour":17,"endMinute":45},"shutdownMacWhenFinished":true}])json"
    R"json(,"breakSettings":{"isEnabled":true,"mode":"eyeReliever","intervalBetweenBreaksInSeconds":-1,"breakDurationInSeconds":9223372036854775807,"numberOfRepetitionsNeeded":0,"customImagePath":"/home/u/Pictures/say \"hi\" \\ back\n\ttab \u0001\u001f é ✓ 🙂","waitsDuringDoNotDisturb":true,"waitsDuringFullScreen":false,"waitsDuringCalls":false})json"
    R"json(,"websiteBlockerSettings":{"isEnabled":true,"blockAtSystemLevel":true,"domainsToBlock":[{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","value":"example.com"},{"id":"1F8FAD5B-D9CB-469F-A165-70867728950E","value":"say \"hi\" \\ back\n\ttab \u0001\u001f é ✓ 🙂"}],"domainsWhitelist":[{"id":"2F8FAD5B-D9CB-469F-A165-70867728950E","value":"ok.example.com"}],"selectedCategories":["social","say \"hi\" \\ back\n\ttab \u0001\u001f é ✓ 🙂"],"blockAllWebsites":true,"useCustomWebsiteShieldPage":true,"customRedirectURL":"https://calm.example/?q=\"x\""})json"
    R"json(,"postureMonitoringSettings":{"isEnabled":true,"mode":"strict","reminderIntervalInSeconds":-9223372036854775808})json"
    R"json(,"cameraSettings":{"selectedCameraId":"/dev/video0 say \"hi\" \\ back\n\ttab \u0001\u001f é ✓ 🙂"})json"
    R"json(,"blockedApplicationsSettings":{"isEnabled":true,"blockAtSystemLevel":true,"blockedApps":[{"id":"3F8FAD5B-D9CB-469F-A165-70867728950E","name":"Files say \"hi\" \\ back\n\ttab \u0001\u001f é ✓ 🙂","bundleIdentifier":"org.gnome.Nautilus"}]})json"
    R"json(,"curfewSettings":{"isEnabled":true,"showReminder":false,"allowPostpone":true,"allowCancel":false,"startTime":{"hour":23,"minute":15,"second":59},"endTime":{"hour":6,"minute":0,"second":1}})json"
    R"json(,"timeTrackingSettings":{"enableWebsiteTracking":true,"enableApplicationTracking":false,"enableScreenTimeTracking":true})json"
    R"json(,"websiteAllowanceSettings":{"isEnabled":true,"allowances":[{"id":"5F8FAD5B-D9CB-469F-A165-70867728950E","url":"news.com","allowanceInSeconds":600}],"allowanceLists":[{"id":"6F8FAD5B-D9CB-469F-A165-70867728950E","name":"Social","websites":["a.com","say \"hi\" \\ back\n\ttab \u0001\u001f é ✓ 🙂"],"allowanceInSeconds":900}]})json"
    R"json(,"launchAtLogin":true)json"
    R"json(,"autoRestartOnQuit":true)json"
    R"json(})json";

// Turns the outcome of decodeSettings into text so a test can compare it directly: "decodes" on
// success, otherwise the DecodeError message; any other exception escapes and fails the test.
std::string decodeError(const std::string& text) {
  try {
    decodeSettings(text);
    return "decodes";
  } catch (const DecodeError& e) {
    return e.what();
  }
}

// Replaces only the first occurrence of from; if from is absent the result is a marker text
// instead of the document, so the expected message does not match and the marker shows which
// search text no longer fits kEveryField.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) return "(fixture lacks " + from + ")";
  return text.replace(at, from.size(), to);
}

}  // namespace

TEST(SettingsCodecText, EveryFieldRoundTripsByteForByte) {
  const Settings settings = decodeSettings(kEveryField);
  // The encoder has to reproduce key order, number forms and escapes exactly, not merely an
  // equivalent document.
  EXPECT_EQ(encodeSettings(settings), kEveryField);
  // settingsToJson followed by nlohmann's compact dump must give the same bytes, so the two ways
  // of writing cannot drift apart.
  EXPECT_EQ(settingsToJson(settings).dump(), kEveryField);
  // Decoding and encoding the encoder's own output again stays fixed, so a file loaded and saved
  // repeatedly never changes.
  EXPECT_EQ(encodeSettings(decodeSettings(encodeSettings(settings))), kEveryField);
}

TEST(SettingsCodecText, TextsAreWrittenWithTheSameEscapes) {
  const struct {
    std::string text;
    std::string written;
  } cases[] = {
      {"", R"("")"},
      {"plain.example/path?q=1", R"("plain.example/path?q=1")"},
      {"quote \" and back\\slash", R"("quote \" and back\\slash")"},
      {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
      {std::string("nul\0 \x01 \x1f", 8), R"("nul\u0000 \u0001 \u001f")"},
      {"del \x7f", "\"del \x7f\""},
      {"caf\xc3\xa9 \xe2\x9c\x93", "\"caf\xc3\xa9 \xe2\x9c\x93\""},
      // Invalid UTF-8 becomes U+FFFD rather than failing the whole document.
      {"/home/u/\xff.png", "\"/home/u/\xef\xbf\xbd.png\""},
  };
  for (const auto& c : cases) {
    Settings settings = Settings::defaults();
    // The same text goes into a plain field and into a list entry's value, showing that both are
    // written with the same escapes.
    settings.websiteBlockerSettings.customRedirectURL = c.text;
    settings.websiteBlockerSettings.domainsToBlock.emplace_back(Uuid::random(), c.text);
    const std::string text = encodeSettings(settings);
    // The trailing } in the search pins the string as the last member of its object, so a match
    // cannot be the start of a longer written value.
    EXPECT_NE(text.find("\"customRedirectURL\":" + c.written + "}"), std::string::npos) << c.written << " in " << text;
    EXPECT_NE(text.find("\"value\":" + c.written + "}"), std::string::npos) << c.written << " in " << text;
    // Every written form, the replaced invalid byte included, has to decode again.
    EXPECT_EQ(decodeError(text), "decodes") << c.written;
  }
}

// Each case changes one value of the full document; the message, path included,
// is what the user and the logs see.
TEST(SettingsCodecText, ErrorMessagesNameThePathAndTheValue) {
  // Prefixing the second id's search text with the first entry ties the replacement to index 1.
  // Because deepWorkSessions is written before the top-level websiteBlockerSettings, find hits the
  // session's copy first.
  const std::string domains =
      R"json("domainsToBlock":[{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","value":"example.com"},)json";
  // The first occurrence of each search text decides the path, e.g. "mode":"eyeReliever" is met
  // first in the session's breakSettings. A null selectedCameraId is reported as a missing
  // required key. Dropping the closing brace after autoRestartOnQuit truncates the document, which
  // is why that case has an empty message.
  const struct {
    std::string from;
    std::string to;
    std::string message;
  } cases[] = {
      {domains + R"({"id":"1F8FAD5B-)", domains + R"({"id":"nope-)",
       R"(deepWorkSessions[0].websiteBlockerSettings.domainsToBlock[1].id: "nope-D9CB-469F-A165-70867728950E" is not a UUID)"},
      {R"("allowanceInSeconds":900)", R"("allowanceInSeconds":1.5)",
       "websiteAllowanceSettings.allowanceLists[0].allowanceInSeconds: expected an integer, found 1.5"},
      {R"("allowanceInSeconds":600)", R"("allowanceInSeconds":18446744073709551615)",
       "websiteAllowanceSettings.allowances[0].allowanceInSeconds: integer out of range"},
      {R"("websites":["a.com",)", R"("websites":[7,)",
       "websiteAllowanceSettings.allowanceLists[0].websites[0]: expected a string, found number"},
      {R"("scheduledDays":[0,3,6])", R"("scheduledDays":[0,3,true])",
       "deepWorkSessions[0].scheduleSettings.scheduledDays[2]: expected an integer, found boolean"},
      {R"("startTime":{"hour":23,)", R"("startTime":{"hour":[],)",
       "curfewSettings.startTime.hour: expected an integer, found array"},
      {R"("cameraSettings":{"selectedCameraId":)", R"("cameraSettings":{"selectedCameraId":null,"x":)",
       "cameraSettings.selectedCameraId: required key is missing"},
      {R"("mode":"eyeReliever")", R"("mode":"nap")",
       R"(deepWorkSessions[0].breakSettings.mode: "nap" is not a break mode)"},
      {R"("launchAtLogin":true)", R"("launchAtLogin":"yes")", "launchAtLogin: expected a boolean, found string"},
      {R"("autoRestartOnQuit":true})", R"("autoRestartOnQuit":true)", ""},
  };
  for (const auto& c : cases) {
    const std::string message = decodeError(replaced(kEveryField, c.from, c.to));
    // rfind at position 0 is a starts-with test: only the "not valid JSON: " prefix is pinned, not
    // the parser's own detail.
    if (c.message.empty())
      EXPECT_EQ(message.rfind("not valid JSON: ", 0), 0u) << message;
    else
      EXPECT_EQ(message, c.message);
  }
}
