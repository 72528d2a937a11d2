/*
 * Rewrites text for one log line: backslash, newline, carriage return and tab get two-character
 * escapes, other control bytes and DEL become \xNN, and every other byte is copied as it is.
 */
#include "core/logging/LogText.h"

#include <cstdio>

namespace norv::core {

std::string escapedForLog(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Byte 0x1b becomes the four characters \x1b; the five-byte buffer holds them plus the
        // terminator.
        if (byte < 0x20 || byte == 0x7f) {
          char escape[5];
          std::snprintf(escape, sizeof escape, "\\x%02x", byte);
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out;
}

}  // namespace norv::core
