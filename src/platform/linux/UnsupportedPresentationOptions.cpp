/*
 * Answers a presentation-option request on Linux by logging the option value as a decimal number
 * and changing nothing.
 */
#include "platform/linux/UnsupportedPresentationOptions.h"

#include <string>

namespace norv::platform {

void UnsupportedPresentationOptions::request(std::uint32_t options) {
  logTo(log_, LogLevel::info,
        "Presentation options " + std::to_string(options) + " have no counterpart on this desktop; nothing is locked");
}

}  // namespace norv::platform
