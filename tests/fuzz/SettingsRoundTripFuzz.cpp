// The settings file as the daemon and the app read it: whatever decodes must encode to a text
// that decodes again to the same settings.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/domain/SettingsCodec.h"
#include "tests/fuzz/FuzzCheck.h"

using norv::core::DecodeError;
using norv::core::Settings;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Settings first;
  try {
    first = norv::core::decodeSettings(text);
  } catch (const DecodeError&) {
    return 0;
  }
  const std::string encoded = norv::core::encodeSettings(first);
  Settings second;
  try {
    second = norv::core::decodeSettings(encoded);
  } catch (const DecodeError& error) {
    NORV_FUZZ_EXPECT(false, std::string("the encoded settings do not decode: ") + error.what() + "\n" + encoded);
  }
  const std::string again = norv::core::encodeSettings(second);
  NORV_FUZZ_EXPECT(again == encoded, "decode -> encode -> decode changed the settings:\n" + encoded + "\n" + again);
  return 0;
}
