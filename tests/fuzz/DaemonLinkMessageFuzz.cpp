// The notices the app sends the root daemon: whatever decodes must encode to a text that
// decodes to the same notice; nothing but DaemonLinkMessageDecodingError may escape.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "daemonlink/DaemonLinkMessage.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace norv::daemonlink;

// Only DaemonLinkMessageDecodingError is caught, so any other exception from the decoder goes
// uncaught, ends the process through std::terminate, and libFuzzer keeps the input as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  DaemonLinkMessage message;
  try {
    message = decodeDaemonLinkMessage(text);
  } catch (const DaemonLinkMessageDecodingError&) {
    return 0;
  }
  NORV_FUZZ_EXPECT(!caseName(message.kind).empty(), "decoded a notice of no known kind");
  // Compares two booleans, so a session id must be present exactly when the kind is
  // deepWorkSessionHasStarted: another kind that carries an id fails, and so does a started notice
  // with an empty id.
  NORV_FUZZ_EXPECT((message.kind == DaemonLinkMessageKind::deepWorkSessionHasStarted) == !message.sessionId.empty(),
                   "a session id where none belongs, or none where one does");
  const std::string encoded = encodeDaemonLinkMessage(message);
  DaemonLinkMessage again;
  try {
    again = decodeDaemonLinkMessage(encoded);
  } catch (const DaemonLinkMessageDecodingError& error) {
    // The expectation aborts, so `again` is never read after a failed decode.
    NORV_FUZZ_EXPECT(false, std::string("the encoded notice does not decode: ") + error.what() + "\n" + encoded);
  }
  NORV_FUZZ_EXPECT(again.kind == message.kind && again.sessionId == message.sessionId,
                   "decode -> encode -> decode changed the notice: " + encoded);
  // Encoding the decoded copy must give the same bytes again, so the encoder's output depends only
  // on the kind and session id that decoding keeps.
  NORV_FUZZ_EXPECT(encodeDaemonLinkMessage(again) == encoded, "encoding is not stable: " + encoded);
  return 0;
}
