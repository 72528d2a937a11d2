/*
 * Checks the relay protocol's parts one by one: which texts parse as browser or app messages and
 * the one exact text each re-encodes to, how a blocked set is split into block messages under
 * kMaxMessageBytes and put back together by BlockedSetReader, that block messages escape text
 * exactly as nlohmann::json writes it, and how the line and frame decoders handle input cut
 * anywhere and lengths over the limit. The helper received plays both the host, which re-encodes
 * every line, and the extension, which feeds each message to a reader in order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "browser/host/NativeFrames.h"
#include "browser/relay/RelayProtocol.h"

using namespace norv::browser;

namespace {

// `text` `times` times over.
std::string repeated(const std::string& text, int times) {
  // Plain concatenation; zero or negative counts give an empty string.
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

TEST(RelayProtocolTest, PassesOnlyOurMessagesAndReencodesThem) {
  // Every text is parsed both as a message from the browser and as one from the app; nullopt means
  // that side must refuse it, and otherwise the parsed message must encode to that exact text.
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> fromExtension;  // re-encoded when it is one
    std::optional<std::string> fromApp;
  };
  // The prefix puts it past kMaxUrlBytes, so the "address too long" case is refused.
  const std::string longUrl = "https://long.test/" + std::string(kMaxUrlBytes, 'a');
  // Encoding writes members in alphabetical order ("tab" before "url", "last" before "set"), so
  // canonical output can differ from the input's order. The browser name is cut to 64 bytes on a
  // character boundary: "a" plus 31 two-byte characters is 63 bytes, and a 32nd would make 65, so
  // it is left out.
  const std::vector<Case> cases = {
      {"hello", R"({"hello":{"browser":"Firefox"}})", R"({"hello":{"browser":"Firefox"}})", std::nullopt},
      {"hello with private access", R"({"hello":{"private":false,"browser":"Chromium"}})",
       R"({"hello":{"browser":"Chromium","private":false}})", std::nullopt},
      {"private access as text", R"({"hello":{"browser":"Chromium","private":"no"}})", std::nullopt, std::nullopt},
      {"front", R"({ "front" : {"url":"https://a.test/","tab":12} })",
       R"({"front":{"tab":12,"url":"https://a.test/"}})", std::nullopt},
      {"no front tab", R"({"front":{}})", R"({"front":{}})", std::nullopt},
      {"applied", R"({"applied":{"missed":312,"set":9}})", R"({"applied":{"missed":312,"set":9}})", std::nullopt},
      {"applied without a count", R"({"applied":{"set":9}})", std::nullopt, std::nullopt},
      {"applied with a negative count", R"({"applied":{"set":9,"missed":-1}})", std::nullopt, std::nullopt},
      {"applied with a count as text", R"({"applied":{"set":9,"missed":"312"}})", std::nullopt, std::nullopt},
      {"applied with a stranger's member", R"({"applied":{"set":9,"missed":0,"x":1}})", std::nullopt, std::nullopt},
      {"visit", R"({"visit":{"host":"www.blocked.test","tab":7}})", R"({"visit":{"host":"www.blocked.test","tab":7}})",
       std::nullopt},
      {"visit to an address in brackets", R"({"visit":{"tab":7,"host":"[::1]"}})",
       R"({"visit":{"host":"[::1]","tab":7}})", std::nullopt},
      {"visit naming the address", R"({"visit":{"tab":7,"host":"https://blocked.test/watch?v=1"}})", std::nullopt,
       std::nullopt},
      {"visit with the page beside the host",
       R"({"visit":{"tab":7,"host":"blocked.test","url":"https://blocked.test/a"}})", std::nullopt, std::nullopt},
      {"visit to a host in capitals", R"({"visit":{"tab":7,"host":"Blocked.test"}})", std::nullopt, std::nullopt},
      {"visit to a host with a line break", R"({"visit":{"tab":7,"host":"a.test\nb"}})", std::nullopt, std::nullopt},
      {"visit to a host too long", R"({"visit":{"tab":7,"host":")" + std::string(kMaxHostBytes + 1, 'a') + "\"}}",
       std::nullopt, std::nullopt},
      {"visit without its tab", R"({"visit":{"host":"blocked.test"}})", std::nullopt, std::nullopt},
      {"report", R"({"report":{}})", std::nullopt, R"({"report":{}})"},
      {"navigate", R"({"navigate":{"tab":3,"url":"file:///p.html"}})", std::nullopt,
       R"({"navigate":{"tab":3,"url":"file:///p.html"}})"},
      {"an address is only text", R"({"navigate":{"tab":3,"url":"javascript:alert(\"x\")\n"}})", std::nullopt,
       R"({"navigate":{"tab":3,"url":"javascript:alert(\"x\")\n"}})"},
      {"blocked set",
       R"({"block":{"last":true,"set":4,"rules":[{"hosts":["x.com"],"except":["a.x.com"]},{"all":true},{"regex":"^https?://y\\.com/?$"},{"allow":"^https?://x\\.com/ok/?$"}],"page":"file:///p.html"}})",
       std::nullopt,
       R"({"block":{"last":true,"page":"file:///p.html","rules":[{"except":["a.x.com"],"hosts":["x.com"]},{"all":true},{"regex":"^https?://y\\.com/?$"},{"allow":"^https?://x\\.com/ok/?$"}],"set":4}})"},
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
  // Both parsers run on every case, so each message kind must be refused by the side that does not
  // send it.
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

// The set the extension puts together from `lines`, each checked as the host checks it.
std::optional<BlockedSet> received(const std::vector<std::string>& lines, std::uint64_t set) {
  // The reader collects parts across calls; whole holds what the final add returned, which is the
  // assembled set only when that message completes it.
  BlockedSetReader reader;
  std::optional<BlockedSet> whole;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Every line must be within the limit the decoders enforce.
    EXPECT_LE(lines[i].size(), kMaxMessageBytes) << "line " << i;
    const auto message = parseAppMessage(lines[i]);
    EXPECT_TRUE(message && message->kind == AppMessage::Kind::block) << "line " << i;
    // Stops at the first refused line, since the later ones could not be read without it.
    if (!message) return std::nullopt;
    EXPECT_EQ(message->set, set);
    // Only the final line may say last, so the reader never finishes a set early.
    EXPECT_EQ(message->last, i + 1 == lines.size()) << "line " << i;
    // The host re-encodes what it parses, so each line must come through unchanged byte for byte.
    EXPECT_EQ(encode(*message), lines[i]) << "the host passes line " << i << " on changed";
    whole = reader.add(*message);
  }
  return whole;
}

// Names such as allowed-sub-0.big.test up to count minus one, used to push one rule past the
// message limit.
std::vector<std::string> names(const std::string& prefix, int count, const std::string& suffix) {
  std::vector<std::string> all;
  for (int i = 0; i < count; ++i) all.push_back(prefix + std::to_string(i) + suffix);
  return all;
}

TEST(RelayProtocolTest, ALongBlockedSetTravelsInMessagesWithinTheLimitAndArrivesWhole) {
  BlockedSet set;
  // The fields run kind, hosts, exceptions, pattern: this rule starts with one exception and no
  // host, and gets 100000 hosts below.
  BlockRule hosts{BlockRule::Kind::hosts, {}, {"norv.brindlelabs.com"}, {}};
  for (int i = 0; i < 100000; ++i) hosts.hosts.push_back("site-" + std::to_string(i) + ".test");
  set.rules = {hosts, BlockRule{BlockRule::Kind::address, {}, {}, "^https?://y\\.com/?$"}};
  set.page = "file:///home/u/page.html";
  std::vector<std::string> leftOut;
  const auto lines = encodeBlockedSet(7, set, &leftOut);
  // 100000 hosts cannot fit in one message, so the set must arrive in many, more than ten.
  ASSERT_GT(lines.size(), 10u);
  // The page travels in the first message.
  EXPECT_EQ(parseAppMessage(lines[0])->url, set.page);
  EXPECT_EQ(received(lines, 7), set);
  // Nothing is left out, since every host fits in some message.
  EXPECT_TRUE(leftOut.empty());
  // An empty set is one message: nothing is blocked.
  const auto none = encodeBlockedSet(8, BlockedSet{});
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0], R"({"block":{"last":true,"rules":[],"set":8}})");
}

TEST(RelayProtocolTest, EveryRuleArrivesWithinTheLimitAndOnlyWhatNoMessageCarriesIsLeftOut) {
  // A small hosts rule, to show its neighbours still arrive when another rule is left out.
  const BlockRule plain{BlockRule::Kind::hosts, {"x.com", "y.com"}, {"norv.brindlelabs.com"}, {}};
  const BlockRule path{BlockRule::Kind::address, {}, {}, "^https?://z\\.com/a/?$"};
  // A string of exactly kMaxMessageBytes: with the message around it, no message can carry it.
  const std::string huge(kMaxMessageBytes, 'a');
  struct Case {
    const char* name;
    BlockedSet set;
    BlockedSet arrives;
    std::vector<std::string> leftOut;
  };
  // Builds a set from rules, a page and the page's HTML, each defaulting to empty.
  const auto with = [](std::vector<BlockRule> rules, std::string page = {}, std::string html = {}) {
    return BlockedSet{std::move(rules), std::move(page), std::move(html)};
  };
  // The user's page as HTML that grows when escaped: quotes twice, control characters six times.
  std::string html = "<title>\xc3\xa9t\xc3\xa9</title>";
  while (html.size() < 3 * kMaxMessageBytes) html += "<p class=\"a\">\x01\xe2\x82\xac</p>";
  // One host whose allowed subdomains alone pass the limit, and the same for "everything".
  const BlockRule manyAllowed{BlockRule::Kind::hosts, {"big.test"}, names("allowed-sub-", 4000, ".big.test"), {}};
  const BlockRule allButMany{BlockRule::Kind::everything, {}, names("allowed-site-", 4000, ".test"), {}};
  const BlockRule longPath{BlockRule::Kind::address, {}, {}, "^https?://z\\.com/" + huge + "/?$"};
  const BlockRule longAllow{BlockRule::Kind::allowedAddress, {}, {}, "^https?://z\\.com/" + huge + "/?$"};
  // 80 bytes under the limit, leaving room for the message around it: the pattern must arrive
  // whole and not be left out.
  const std::string justFits(kMaxMessageBytes - 80, 'b');
  const BlockRule longestPath{BlockRule::Kind::address, {}, {}, justFits};
  // Only the entries of kMaxMessageBytes are dropped and reported; the rest of the rule arrives as
  // longHostLeft.
  const BlockRule longHost{BlockRule::Kind::hosts, {"a.com", huge + ".com", "b.com"}, {"c.a.com", huge}, {}};
  const BlockRule longHostLeft{BlockRule::Kind::hosts, {"a.com", "b.com"}, {"c.a.com"}, {}};
  std::vector<BlockRule> manyPaths;
  // 5000 small rules that fill many messages without any single one being too large.
  for (int i = 0; i < 5000; ++i)
    manyPaths.push_back({BlockRule::Kind::address, {}, {}, "^https?://p" + std::to_string(i)});
  // An HTML over kMaxPageHtmlBytes is dropped without being reported, while a page that cannot be
  // carried is reported and takes its HTML with it.
  const std::vector<Case> cases = {
      {"allowed subdomains of one host over the limit",
       with({plain, manyAllowed, path}),
       with({plain, manyAllowed, path}),
       {}},
      {"every site but a whitelist over the limit", with({allButMany, path}), with({allButMany, path}), {}},
      {"both kinds, one after the other, with a page",
       with({manyAllowed, allButMany, manyAllowed}, "file:///p.html"),
       with({manyAllowed, allButMany, manyAllowed}, "file:///p.html"),
       {}},
      {"a path entry no message can carry", with({plain, longPath, path}), with({plain, path}), {longPath.pattern}},
      {"an allowed address no message can carry", with({longAllow, plain}), with({plain}), {longAllow.pattern}},
      {"the longest pattern that fits", with({plain, longestPath, path}), with({plain, longestPath, path}), {}},
      {"a host and an exception no message can carry",
       with({longHost, path}),
       with({longHostLeft, path}),
       {huge + ".com", huge}},
      {"a page no message can carry", with({plain}, huge), with({plain}), {huge}},
      {"a page longer than the host passes on",
       with({plain}, std::string(kMaxUrlBytes + 1, 'p')),
       with({plain}),
       {std::string(kMaxUrlBytes + 1, 'p')}},
      {"many small rules", with(manyPaths), with(manyPaths), {}},
      {"a page with its HTML over several parts",
       with({plain, path}, "file:///p.html", html),
       with({plain, path}, "file:///p.html", html),
       {}},
      {"HTML past its limit: the page without it",
       with({plain}, "file:///p.html", std::string(kMaxPageHtmlBytes + 1, 'h')),
       with({plain}, "file:///p.html"),
       {}},
      {"HTML of a page no message can carry", with({plain}, huge, html), with({plain}), {huge}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> leftOut;
    // leftOut receives the text of every entry no message could carry, in the order the set holds
    // them.
    const auto lines = encodeBlockedSet(3, c.set, &leftOut);
    const auto arrived = received(lines, 3);
    ASSERT_TRUE(arrived.has_value());
    EXPECT_EQ(*arrived, c.arrives);
    EXPECT_EQ(leftOut, c.leftOut);
  }
}

// The app writes its block messages as text: for any text, what a JSON writer writes, so the
// host and the extension read the same names.
TEST(RelayProtocolTest, BlockMessagesAreWhatAJsonWriterWritesForAnyText) {
  using nlohmann::json;
  // Covers quotes, backslashes, an embedded NUL (kept by the explicit length 5), control
  // characters, DEL, valid multi-byte UTF-8, invalid bytes and a sequence cut short.
  const std::vector<std::string> texts = {
      "plain.test",         "quote\"d", "back\\slash",       std::string("nul\0x", 5),
      "\x01\x1f\b\f\n\r\t", "del\x7f",  "\xc3\xa9t\xc3\xa9", "\xe2\x82\xac",
      "bad\xff\xfe",        "cut\xc3"};
  BlockRule hosts{BlockRule::Kind::hosts, texts, texts, {}};
  // A rule marked "more" is written with "more":true.
  hosts.more = true;
  const BlockRule everything{BlockRule::Kind::everything, {}, texts, {}};
  std::vector<BlockRule> rules = {hosts, everything, BlockRule{BlockRule::Kind::hosts, {"only.test"}, {}, {}}};
  json expected = json::array();
  // Each rule's JSON form: hosts and except lists, "all":true for everything, "regex" for an
  // address and "allow" for an allowed address.
  expected.push_back({{"hosts", texts}, {"except", texts}, {"more", true}});
  expected.push_back({{"all", true}, {"except", texts}});
  expected.push_back({{"hosts", json::array({"only.test"})}});
  // Every text appears as both an address pattern and an allowed-address pattern.
  for (const auto& text : texts) {
    rules.push_back({BlockRule::Kind::address, {}, {}, text});
    rules.push_back({BlockRule::Kind::allowedAddress, {}, {}, text});
    expected.push_back({{"regex", text}});
    expected.push_back({{"allow", text}});
  }
  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    // The fields run kind, tab, page, set number, last, rules and HTML; the text serves as both
    // page and HTML.
    const AppMessage message{AppMessage::Kind::block, 0, text, 12, false, rules, text};
    const json written = {
        {"block", {{"set", 12}, {"rules", expected}, {"last", false}, {"page", text}, {"html", text}}}};
    // Compact output with non-ASCII bytes kept as they are, and invalid UTF-8 replaced by the
    // replacement character rather than throwing; the encoder must give the same text.
    EXPECT_EQ(encode(message), written.dump(-1, ' ', false, json::error_handler_t::replace));
  }
}

TEST(RelayProtocolTest, PiecesOfARuleJoinAcrossMessagesAndASetStartsAfresh) {
  BlockedSetReader reader;
  // Each part is encoded and parsed again, so the reader sees what the host would pass on.
  const auto part = [](std::uint64_t set, bool last, std::vector<BlockRule> rules) {
    AppMessage message{AppMessage::Kind::block, 0, {}, set, last, std::move(rules)};
    return parseAppMessage(encode(message)).value();
  };
  BlockRule first{BlockRule::Kind::hosts, {"a.com"}, {"x.a.com"}, {}};
  first.more = true;
  const BlockRule second{BlockRule::Kind::hosts, {"b.com"}, {"y.a.com"}, {}};
  const BlockRule path{BlockRule::Kind::address, {}, {}, "^https?://p"};
  // A part of set 1 never finished: set 2's parts start afresh.
  EXPECT_FALSE(reader.add(part(1, false, {path, first})));
  EXPECT_FALSE(reader.add(part(2, false, {path, first})));
  // The host piece marked "more" joins the next host rule: hosts and exceptions concatenate into
  // joined, and the paths stay where they were.
  const auto whole = reader.add(part(2, true, {second, path}));
  ASSERT_TRUE(whole.has_value());
  const BlockRule joined{BlockRule::Kind::hosts, {"a.com", "b.com"}, {"x.a.com", "y.a.com"}, {}};
  EXPECT_EQ(*whole, (BlockedSet{{path, joined, path}, {}}));
  // A piece "more" that a rule of another kind follows ends there.
  EXPECT_EQ(reader.add(part(4, true, {first, path})),
            (BlockedSet{{BlockRule{BlockRule::Kind::hosts, {"a.com"}, {"x.a.com"}, {}}, path}, {}}));
}

TEST(RelayProtocolTest, CutsLinesAndFramesWhereverTheBytesBreakAndRefusesOversizedOnes) {
  // Lines end at a newline; a partial line waits in the decoder until the rest is fed.
  LineDecoder lines;
  std::string line;
  lines.feed("{\"a\":1}\n{\"b\"");
  ASSERT_EQ(lines.next(line), LineDecoder::Status::line);
  EXPECT_EQ(line, "{\"a\":1}");
  EXPECT_EQ(lines.next(line), LineDecoder::Status::needMore);
  lines.feed(":2}\n");
  ASSERT_EQ(lines.next(line), LineDecoder::Status::line);
  EXPECT_EQ(line, "{\"b\":2}");
  // kMaxMessageBytes + 1 bytes without a newline are refused as too long before any line ends.
  lines.feed(std::string(kMaxMessageBytes + 1, 'x'));
  EXPECT_EQ(lines.next(line), LineDecoder::Status::tooLong);

  FrameDecoder frames;
  std::string body;
  std::uint32_t declared = 0;
  // Two frames fed in three cuts: the first falls inside the first frame's header, the second
  // inside its body.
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
  // The length is copied in the machine's own byte order, the way the frame header carries it.
  std::string header(sizeof huge, '\0');
  std::memcpy(header.data(), &huge, sizeof huge);
  frames.feed(header);
  // The decoder refuses on the header alone and reports the declared length in `declared`.
  EXPECT_EQ(frames.next(body, declared), FrameDecoder::Status::tooLarge);
  EXPECT_EQ(declared, huge);
}

}  // namespace
