/*
 * Checks the text form of XPCMessage: a round trip through encodeXPCMessage and decodeXPCMessage
 * for every kind, what decoding tolerates, what it rejects with XPCMessageDecodingError, and the
 * UUID check on a session start. An encoded message is a JSON object with exactly one member,
 * named after the kind, whose value is an object holding the payload.
 */
#include <gtest/gtest.h>

#include "core/ipc/XPCMessage.h"

using namespace norv::ipc;

namespace {
// The same UUID in both letter cases; encoding and decoding both produce the uppercase form.
constexpr const char* kLowerId = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* kUpperId = "0F8FAD5B-D9CB-469F-A165-70867728950E";
}  // namespace

TEST(XPCMessage, EncodesEveryCaseAsOneMemberHoldingItsPayload) {
  struct Case {
    XPCMessage message;
    const char* text;
  } cases[] = {
      {XPCMessage::trafficMonitoringSettingsDidUpdate(), R"({"trafficMonitoringSettingsDidUpdate":{}})"},
      {XPCMessage::deepWorkSessionHasStarted(kLowerId),
       R"({"deepWorkSessionHasStarted":{"sessionId":"0F8FAD5B-D9CB-469F-A165-70867728950E"}})"},
      {XPCMessage::deepWorkSessionHasStopped(), R"({"deepWorkSessionHasStopped":{}})"},
      {XPCMessage::deepWorkSessionBreakHasStarted(), R"({"deepWorkSessionBreakHasStarted":{}})"},
      {XPCMessage::applicationBlockingSettingsDidUpdate(), R"({"applicationBlockingSettingsDidUpdate":{}})"},
      {XPCMessage::shutdownSystem(), R"({"shutdownSystem":{}})"},
  };
  // The encoded text must match exactly, and decoding that text must give back the same kind and
  // session id.
  for (const auto& c : cases) {
    EXPECT_EQ(encodeXPCMessage(c.message), c.text);
    auto back = decodeXPCMessage(c.text);
    EXPECT_EQ(back.kind, c.message.kind) << c.text;
    // For the started case, this holds only if the factory already stored the id uppercased,
    // because the decoded id is uppercase.
    EXPECT_EQ(back.sessionId, c.message.sessionId) << c.text;
  }
}

TEST(XPCMessage, DecodingIgnoresUnknownMembersAndAcceptsEitherCaseOfTheId) {
  EXPECT_EQ(decodeXPCMessage(R"({"shutdownSystem":{},"extra":1})").kind, XPCMessageKind::shutdownSystem);
  EXPECT_EQ(decodeXPCMessage(R"({"deepWorkSessionHasStopped":{"why":"x"}})").kind,
            XPCMessageKind::deepWorkSessionHasStopped);
  auto started = decodeXPCMessage(std::string(R"({"deepWorkSessionHasStarted":{"sessionId":")") + kLowerId + "\"}}");
  // Lowercase input is normalised to uppercase.
  EXPECT_EQ(started.sessionId, kUpperId);
}

TEST(XPCMessage, RejectsMalformedTexts) {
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
  };
  // Every text must throw XPCMessageDecodingError; returning normally, or throwing any other type,
  // fails the test.
  for (const auto& c : cases) {
    try {
      decodeXPCMessage(c.text);
      ADD_FAILURE() << "decoded: " << c.text;
    } catch (const XPCMessageDecodingError& e) {
      if (c.description) {
        // Only the key-count rows check the exact message; a UUID without dashes or with a non-hex
        // digit only has to fail.
        EXPECT_STREQ(e.what(), c.description) << c.text;
      }
    }
  }
}

TEST(XPCMessage, RefusesToBuildAStartWithoutAUuid) {
  // Both the factory and the encoder check the id, and they throw std::invalid_argument rather
  // than the decoding error.
  EXPECT_THROW(XPCMessage::deepWorkSessionHasStarted("not-a-uuid"), std::invalid_argument);
  EXPECT_THROW(encodeXPCMessage({XPCMessageKind::deepWorkSessionHasStarted, "x"}), std::invalid_argument);
}
