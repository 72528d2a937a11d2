// The blocked set as the app sends it, over sets the input describes in few bytes, so that sets
// and names of any size come up: every message must stay within the limit, be read by the other
// side and pass through the host unchanged, and the messages put together must give the same
// set, less only what was reported left out, each of which no message could carry.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "browser/relay/RelayProtocol.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace norv::browser;

namespace {

// The most bytes of names one input makes.
constexpr std::size_t kMostBytes = 160 * 1024;

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

  // A name of 1 to 255 << scale characters, of one character the input names: ASCII, where
  // quotes, backslashes and two control characters make it longer once written as JSON.
  std::string name(unsigned scale) {
    const std::size_t length = 1 + (std::size_t{next()} << scale);
    char c = static_cast<char>(next() & 0x7F);
    if (c < 0x20 && c != 0x01 && c != 0x1F) c = static_cast<char>('a' + c);
    made_ += length;
    return std::string(length, c) + std::to_string(made_);
  }
  bool full() const { return made_ > kMostBytes; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  std::size_t made_ = 0;
};

BlockedSet describedSet(Reader& in) {
  BlockedSet set;
  const std::uint8_t page = in.next();
  if (page & 1) set.page = in.name(page >> 4);
  if (page & 2) set.pageHtml = in.name(in.next() & 0x0F);
  while (!in.empty() && !in.full()) {
    const std::uint8_t op = in.next();
    const unsigned scale = (op >> 4) & 0x0F;
    BlockRule rule;
    switch (op & 3) {
      case 0:
      case 1: {
        rule.kind = (op & 3) == 0 ? BlockRule::Kind::hosts : BlockRule::Kind::everything;
        const std::size_t many = (op & 4) ? 64 : 1;
        const std::size_t hosts = rule.kind == BlockRule::Kind::hosts ? in.next() * many : 0;
        const std::size_t except = in.next() * many;
        for (std::size_t i = 0; i < hosts && !in.full(); ++i) rule.hosts.push_back(in.name(scale));
        for (std::size_t i = 0; i < except && !in.full(); ++i) rule.except.push_back(in.name(scale));
        break;
      }
      case 2:
        rule.kind = BlockRule::Kind::address;
        rule.pattern = in.name(scale);
        break;
      default:
        rule.kind = BlockRule::Kind::allowedAddress;
        rule.pattern = in.name(scale);
        break;
    }
    set.rules.push_back(std::move(rule));
  }
  return set;
}

// The set less what was left out: each name or pattern as often as it was reported.
BlockedSet without(const BlockedSet& set, const std::vector<std::string>& leftOut) {
  std::map<std::string, std::size_t> left;
  for (const auto& name : leftOut) ++left[name];
  const auto take = [&](const std::string& name) {
    const auto found = left.find(name);
    if (found == left.end() || found->second == 0) return false;
    --found->second;
    return true;
  };
  BlockedSet kept;
  kept.page = take(set.page) ? std::string() : set.page;
  // The page's HTML goes with its address, up to its own limit; never counted as left out.
  if (!kept.page.empty() && set.pageHtml.size() <= kMaxPageHtmlBytes) kept.pageHtml = set.pageHtml;
  for (const auto& rule : set.rules) {
    if (rule.kind == BlockRule::Kind::address || rule.kind == BlockRule::Kind::allowedAddress) {
      if (!take(rule.pattern)) kept.rules.push_back(rule);
      continue;
    }
    BlockRule lists{rule.kind, {}, {}, {}};
    for (const auto& host : rule.hosts)
      if (!take(host)) lists.hosts.push_back(host);
    for (const auto& host : rule.except)
      if (!take(host)) lists.except.push_back(host);
    kept.rules.push_back(std::move(lists));
  }
  for (const auto& [name, count] : left) NORV_FUZZ_EXPECT(count == 0, "reported left out, yet not in the set");
  return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  const std::uint64_t id = in.next();
  const BlockedSet set = describedSet(in);
  std::vector<std::string> leftOut;
  const auto lines = encodeBlockedSet(id, set, &leftOut);
  for (const auto& name : leftOut)
    NORV_FUZZ_EXPECT(name.size() > kMaxMessageBytes / 8, "left out a name a message could carry");
  BlockedSetReader reader;
  std::optional<BlockedSet> arrived;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& line = lines[i];
    NORV_FUZZ_EXPECT(line.size() <= kMaxMessageBytes, "a message over the limit");
    NORV_FUZZ_EXPECT(line.find('\n') == std::string::npos, "a message spans lines");
    const auto message = parseAppMessage(line);
    NORV_FUZZ_EXPECT(message && message->kind == AppMessage::Kind::block, "the other side refuses a part");
    NORV_FUZZ_EXPECT(message->set == id && message->last == (i + 1 == lines.size()), "a part out of place");
    NORV_FUZZ_EXPECT(encode(*message) == line, "the host would pass a part on changed");
    NORV_FUZZ_EXPECT(!arrived, "a set put together before its last part");
    arrived = reader.add(*message);
  }
  NORV_FUZZ_EXPECT(arrived.has_value(), "the set never came together");
  NORV_FUZZ_EXPECT(*arrived == without(set, leftOut), "the set changed on its way");
  return 0;
}
