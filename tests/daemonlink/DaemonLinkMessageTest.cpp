/*
 * Tests the link message codec: each kind encodes as a JSON object with one member named after the
 * kind, holding an object payload. Decoding ignores unknown members, and malformed text raises
 * DaemonLinkMessageDecodingError. Session ids are normalised to upper case.
 */
#include <gtest/gtest.h>

#include "daemonlink/DaemonLinkMessage.h"

using namespace norv::daemonlink;

namespace {
// The same id in lower and upper case; encoding writes the upper form whichever case was given.
constexpr const char* kLowerId = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* kUpperId = "0F8FAD5B-D9CB-469F-A165-70867728950E";
}  // namespace

TEST(DaemonLinkMessage, EncodesEveryCaseAsOneMemberHoldingItsPayload) {
  struct Case {
    DaemonLinkMessage message;
    const char* text;
  } cases[] = {
      {DaemonLinkMessage::trafficMonitoringSettingsDidUpdate(), R"({"trafficMonitoringSettingsDidUpdate":{}})"},
      {DaemonLinkMessage::deepWorkSessionHasStarted(kLowerId),
       R"({"deepWorkSessionHasStarted":{"sessionId":"0F8FAD5B-D9CB-469F-A165-70867728950E"}})"},
      {DaemonLinkMessage::deepWorkSessionHasStopped(), R"({"deepWorkSessionHasStopped":{}})"},
      {DaemonLinkMessage::deepWorkSessionBreakHasStarted(), R"({"deepWorkSessionBreakHasStarted":{}})"},
      {DaemonLinkMessage::applicationBlockingSettingsDidUpdate(), R"({"applicationBlockingSettingsDidUpdate":{}})"},
      {DaemonLinkMessage::shutdownSystem(), R"({"shutdownSystem":{}})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encodeDaemonLinkMessage(c.message), c.text);
    // Round trip: decoding the expected text must give back the same kind and session id.
    auto back = decodeDaemonLinkMessage(c.text);
    EXPECT_EQ(back.kind, c.message.kind) << c.text;
    EXPECT_EQ(back.sessionId, c.message.sessionId) << c.text;
  }
}

TEST(DaemonLinkMessage, DecodingIgnoresUnknownMembersAndAcceptsEitherCaseOfTheId) {
  EXPECT_EQ(decodeDaemonLinkMessage(R"({"shutdownSystem":{},"extra":1})").kind, DaemonLinkMessageKind::shutdownSystem);
  EXPECT_EQ(decodeDaemonLinkMessage(R"({"deepWorkSessionHasStopped":{"why":"x"}})").kind,
            DaemonLinkMessageKind::deepWorkSessionHasStopped);
  auto started =
      decodeDaemonLinkMessage(std::string(R"({"deepWorkSessionHasStarted":{"sessionId":")") + kLowerId + "\"}}");
  // The lower-case id comes back upper-cased, so decoded ids compare equal whatever case the
  // sender used.
  EXPECT_EQ(started.sessionId, kUpperId);
}

// Wrong key counts, non-object payloads, bad ids, non-object JSON, trailing text and nesting
// beyond eight levels must all be refused.
TEST(DaemonLinkMessage, RejectsMalformedTexts) {
  struct Case {
    const char* text;
    const char* description;  // nullptr: any description
  } cases[] = {
      {"{}", "Invalid number of keys found, expected one."},
      {R"({"extra":{}})", "Invalid number of keys found, expected one."},
      {R"({"shutdownSystem":{},"deepWorkSessionHasStopped":{}})", "Invalid number of keys found, expected one."},
      {R"({"shutdownSystem":true})", nullptr},
      {R"({"shutdownSystem":null})", nullptr},
      {R"({"deepWorkSessionHasStarted":{}})", nullptr},
      {R"({"deepWorkSessionHasStarted":{"sessionId":null}})", nullptr},
      {R"({"deepWorkSessionHasStarted":{"sessionId":42}})", nullptr},
      {R"({"deepWorkSessionHasStarted":{"sessionId":"0F8FAD5BD9CB469FA16570867728950E"}})", nullptr},
      {R"({"deepWorkSessionHasStarted":{"sessionId":"0F8FAD5B-D9CB-469F-A165-70867728950G"}})", nullptr},
      {R"(["shutdownSystem"])", nullptr},
      {"\"shutdownSystem\"", nullptr},
      {"not json", nullptr},
      {"", nullptr},
      {"{\"shutdownSystem\":{}} trailing", nullptr},
      // Nested past a few levels: refused before those levels are built, even where members are ignored.
      {R"({"shutdownSystem":{"a":[[[[[[[[]]]]]]]]}})", "The given data was nested deeper than 8 levels."},
  };
  // Any successful decode fails the test, and an exception of another type escapes the try and
  // fails it too. A null description checks only the exception type.
  for (const auto& c : cases) {
    try {
      decodeDaemonLinkMessage(c.text);
      ADD_FAILURE() << "decoded: " << c.text;
    } catch (const DaemonLinkMessageDecodingError& e) {
      if (c.description) {
        EXPECT_STREQ(e.what(), c.description) << c.text;
      }
    }
  }
}

TEST(DaemonLinkMessage, RefusesToBuildAStartWithoutAUuid) {
  // Both the named constructor and the encoder check the id, so a start without a UUID can be
  // neither built nor written.
  EXPECT_THROW(DaemonLinkMessage::deepWorkSessionHasStarted("not-a-uuid"), std::invalid_argument);
  EXPECT_THROW(encodeDaemonLinkMessage({DaemonLinkMessageKind::deepWorkSessionHasStarted, "x"}), std::invalid_argument);
}
