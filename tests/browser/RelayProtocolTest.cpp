#include <gtest/gtest.h>

#include <cstring>

#include "browser/host/NativeFrames.h"
#include "browser/relay/RelayProtocol.h"

using namespace norv::browser;

namespace {

// `text` `times` times over.
std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

TEST(RelayProtocolTest, PassesOnlyOurMessagesAndReencodesThem) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> fromExtension;  // re-encoded when it is one
    std::optional<std::string> fromApp;
  };
  const std::string longUrl = "https://long.test/" + std::string(kMaxUrlBytes, 'a');
  const std::vector<Case> cases = {
      {"hello", R"({"hello":{"browser":"Firefox"}})", R"({"hello":{"browser":"Firefox"}})", std::nullopt},
      {"hello with private access", R"({"hello":{"private":false,"browser":"Chromium"}})",
       R"({"hello":{"browser":"Chromium","private":false}})", std::nullopt},
      {"private access as text", R"({"hello":{"browser":"Chromium","private":"no"}})", std::nullopt, std::nullopt},
      {"front", R"({ "front" : {"url":"https://a.test/","tab":12} })",
       R"({"front":{"tab":12,"url":"https://a.test/"}})", std::nullopt},
      {"no front tab", R"({"front":{}})", R"({"front":{}})", std::nullopt},
      {"report", R"({"report":{}})", std::nullopt, R"({"report":{}})"},
      {"navigate", R"({"navigate":{"tab":3,"url":"file:///p.html"}})", std::nullopt,
       R"({"navigate":{"tab":3,"url":"file:///p.html"}})"},
      {"an address is only text", R"({"navigate":{"tab":3,"url":"javascript:alert(\"x\")\n"}})", std::nullopt,
       R"({"navigate":{"tab":3,"url":"javascript:alert(\"x\")\n"}})"},
      {"blocked set",
       R"({"block":{"last":true,"set":4,"rules":[{"hosts":["x.com"],"except":["a.x.com"]},{"all":true},{"regex":"^https?://y\\.com/?$"},{"allow":"^https?://x\\.com/ok/?$"}],"page":"file:///p.html"}})",
       std::nullopt,
       R"({"block":{"last":true,"page":"file:///p.html","rules":[{"except":["a.x.com"],"hosts":["x.com"]},{"all":true,"except":[]},{"regex":"^https?://y\\.com/?$"},{"allow":"^https?://x\\.com/ok/?$"}],"set":4}})"},
      {"blocked set with a stranger's rule",
       R"({"block":{"last":true,"set":4,"rules":[{"hosts":["x.com"],"action":"eval"}]}})", std::nullopt, std::nullopt},
      {"blocked host that is no text", R"({"block":{"last":true,"set":4,"rules":[{"hosts":[1]}]}})", std::nullopt,
       std::nullopt},
      {"blocked set without its number", R"({"block":{"last":true,"rules":[]}})", std::nullopt, std::nullopt},
      {"two members", R"({"front":{},"report":{}})", std::nullopt, std::nullopt},
      {"unknown member", R"({"eval":"code"})", std::nullopt, std::nullopt},
      {"tab as text", R"({"front":{"tab":"1","url":"https://a.test/"}})", std::nullopt, std::nullopt},
      {"fractional tab", R"({"navigate":{"tab":1.5,"url":"https://a.test/"}})", std::nullopt, std::nullopt},
      {"empty address", R"({"navigate":{"tab":1,"url":""}})", std::nullopt, std::nullopt},
      {"address too long", R"({"front":{"tab":1,"url":")" + longUrl + "\"}}", std::nullopt, std::nullopt},
      {"hello without name", R"({"hello":{}})", std::nullopt, std::nullopt},
      {"a long name, cut", R"({"hello":{"browser":")" + std::string(70, 'b') + "\"}}",
       R"({"hello":{"browser":")" + std::string(64, 'b') + "\"}}", std::nullopt},
      {"a long name cut before the character that does not fit",
       R"({"hello":{"browser":"a)" + repeated("\xC3\xA9", 40) + "\"}}",
       R"({"hello":{"browser":"a)" + repeated("\xC3\xA9", 31) + "\"}}", std::nullopt},
      {"not an object", R"([{"report":{}}])", std::nullopt, std::nullopt},
      {"not JSON", "report", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto browser = parseBrowserMessage(c.text);
    ASSERT_EQ(browser.has_value(), c.fromExtension.has_value()) << c.name;
    if (browser) {
      EXPECT_EQ(encode(*browser), *c.fromExtension) << c.name;
    }
    const auto app = parseAppMessage(c.text);
    ASSERT_EQ(app.has_value(), c.fromApp.has_value()) << c.name;
    if (app) {
      EXPECT_EQ(encode(*app), *c.fromApp) << c.name;
    }
  }
}

TEST(RelayProtocolTest, ALongBlockedSetTravelsInMessagesWithinTheLimitAndArrivesWhole) {
  BlockedSet set;
  BlockRule hosts{BlockRule::Kind::hosts, {}, {"norv.brindlelabs.com"}, {}};
  for (int i = 0; i < 100000; ++i) hosts.hosts.push_back("site-" + std::to_string(i) + ".test");
  set.rules = {hosts, BlockRule{BlockRule::Kind::address, {}, {}, "^https?://y\\.com/?$"}};
  set.page = "file:///home/u/page.html";
  const auto lines = encodeBlockedSet(7, set);
  ASSERT_GT(lines.size(), 10u);
  std::vector<std::string> received;
  bool sawLast = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_LE(lines[i].size(), kMaxMessageBytes);
    const auto message = parseAppMessage(lines[i]);
    ASSERT_TRUE(message && message->kind == AppMessage::Kind::block) << "line " << i;
    EXPECT_EQ(message->set, 7u);
    EXPECT_EQ(message->url, set.page);
    EXPECT_EQ(message->last, i + 1 == lines.size());
    sawLast = message->last;
    for (const auto& rule : message->rules) {
      if (rule.kind == BlockRule::Kind::hosts) {
        EXPECT_EQ(rule.except, hosts.except);
        received.insert(received.end(), rule.hosts.begin(), rule.hosts.end());
      } else {
        EXPECT_EQ(rule, set.rules[1]);
      }
    }
  }
  EXPECT_TRUE(sawLast);
  EXPECT_EQ(received, hosts.hosts);
  // An empty set is one message: nothing is blocked.
  const auto none = encodeBlockedSet(8, BlockedSet{});
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0], R"({"block":{"last":true,"rules":[],"set":8}})");
}

TEST(RelayProtocolTest, CutsLinesAndFramesWhereverTheBytesBreakAndRefusesOversizedOnes) {
  LineDecoder lines;
  std::string line;
  lines.feed("{\"a\":1}\n{\"b\"");
  ASSERT_EQ(lines.next(line), LineDecoder::Status::line);
  EXPECT_EQ(line, "{\"a\":1}");
  EXPECT_EQ(lines.next(line), LineDecoder::Status::needMore);
  lines.feed(":2}\n");
  ASSERT_EQ(lines.next(line), LineDecoder::Status::line);
  EXPECT_EQ(line, "{\"b\":2}");
  lines.feed(std::string(kMaxMessageBytes + 1, 'x'));
  EXPECT_EQ(lines.next(line), LineDecoder::Status::tooLong);

  FrameDecoder frames;
  std::string body;
  std::uint32_t declared = 0;
  const std::string two = encodeFrame(R"({"front":{}})") + encodeFrame(R"({"hello":{"browser":"B"}})");
  frames.feed(two.substr(0, 3));
  EXPECT_EQ(frames.next(body, declared), FrameDecoder::Status::needMore);
  frames.feed(two.substr(3, 10));
  EXPECT_EQ(frames.next(body, declared), FrameDecoder::Status::needMore);
  frames.feed(two.substr(13));
  ASSERT_EQ(frames.next(body, declared), FrameDecoder::Status::frame);
  EXPECT_EQ(body, R"({"front":{}})");
  ASSERT_EQ(frames.next(body, declared), FrameDecoder::Status::frame);
  EXPECT_EQ(body, R"({"hello":{"browser":"B"}})");

  // Refused on its length alone, before a byte of the body has come.
  const std::uint32_t huge = kMaxMessageBytes + 1;
  std::string header(sizeof huge, '\0');
  std::memcpy(header.data(), &huge, sizeof huge);
  frames.feed(header);
  EXPECT_EQ(frames.next(body, declared), FrameDecoder::Status::tooLarge);
  EXPECT_EQ(declared, huge);
}

}  // namespace
