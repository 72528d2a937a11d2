/*
 * Small text helpers: join builds one string from a list, and hasControlCharacter scans UTF-8
 * bytes for C0, DEL and C1 control characters.
 */
#include "core/utils/Strings.h"

#include <string>

namespace norv::core {

std::string join(const std::vector<std::string>& items, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // With the separator only between items, an empty list gives an empty string.
    if (i) out += separator;
    out += items[i];
  }
  return out;
}

bool hasControlCharacter(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // U+0080..U+009F, the second block of control characters, in UTF-8.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
        static_cast<unsigned char>(text[i + 1]) >= 0x80)
      return true;
  }
  return false;
}

}  // namespace norv::core
