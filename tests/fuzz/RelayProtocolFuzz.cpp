// The relay between the browser host and the app, fed the input as the bytes on its socket.
// Lines must not depend on how the bytes arrive; a message either side takes must re-encode
// as one line within the limit that the other side reads as the same message, and again to
// the same text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "browser/relay/RelayProtocol.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace norv::browser;

namespace {

struct Lines {
  std::vector<std::string> lines;
  bool tooLong = false;
};

Lines cut(std::string_view bytes, std::size_t piece) {
  LineDecoder decoder;
  Lines result;
  while (!bytes.empty() && !result.tooLong) {
    const std::size_t n = piece == 0 ? bytes.size() : std::min(piece, bytes.size());
    decoder.feed(bytes.substr(0, n));
    bytes.remove_prefix(n);
    std::string line;
    for (;;) {
      const auto status = decoder.next(line);
      if (status == LineDecoder::Status::needMore) break;
      if (status == LineDecoder::Status::tooLong) {
        result.tooLong = true;
        break;
      }
      NORV_FUZZ_EXPECT(line.find('\n') == std::string::npos && line.size() <= kMaxMessageBytes,
                       "a line with a newline or over the limit");
      result.lines.push_back(line);
    }
  }
  return result;
}

void expectOneLine(const std::string& text) {
  NORV_FUZZ_EXPECT(text.find('\n') == std::string::npos, "an encoded message spans lines: " + text);
  NORV_FUZZ_EXPECT(text.size() <= kMaxMessageBytes, "an encoded message over the limit");
}

bool same(const BrowserMessage& a, const BrowserMessage& b) {
  return a.kind == b.kind && a.browser == b.browser && a.privateWindows == b.privateWindows && a.hasTab == b.hasTab &&
         a.tab == b.tab && a.url == b.url && a.set == b.set && a.missed == b.missed;
}

bool same(const AppMessage& a, const AppMessage& b) {
  return a.kind == b.kind && a.tab == b.tab && a.url == b.url && a.set == b.set && a.last == b.last &&
         a.rules == b.rules;
}

template <typename Message, typename Parse>
void expectStable(const Message& message, Parse parse, const std::string& line) {
  const std::string encoded = encode(message);
  expectOneLine(encoded);
  const auto again = parse(encoded);
  NORV_FUZZ_EXPECT(again.has_value(), "the other side refuses the re-encoded message: " + encoded);
  NORV_FUZZ_EXPECT(same(*again, message), "the message changed on its way:\n" + line + "\n" + encoded);
  NORV_FUZZ_EXPECT(encode(*again) == encoded, "encoding is not stable: " + encoded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const Lines whole = cut(input, 0);
  for (const std::size_t piece : {1, 3, 64}) {
    const Lines pieces = cut(input, piece);
    NORV_FUZZ_EXPECT(pieces.lines == whole.lines && pieces.tooLong == whole.tooLong,
                     "the lines depend on how the bytes arrive");
  }
  for (const auto& line : whole.lines) {
    if (const auto message = parseBrowserMessage(line)) expectStable(*message, parseBrowserMessage, line);
    if (const auto message = parseAppMessage(line)) expectStable(*message, parseAppMessage, line);
  }
  // A whole input of one message, as the host takes a frame's body.
  if (const auto message = parseBrowserMessage(input)) expectStable(*message, parseBrowserMessage, std::string(input));
  if (const auto message = parseAppMessage(input)) expectStable(*message, parseAppMessage, std::string(input));
  return 0;
}
