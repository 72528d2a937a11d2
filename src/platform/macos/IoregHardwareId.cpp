/*
 * Reads the macOS hardware UUID by running ioreg with a 5-second timeout and pulling the quoted
 * IOPlatformUUID value out of its text.
 */
#include "platform/macos/IoregHardwareId.h"

#include <regex>
#include <string>

namespace norv::platform {

IoregHardwareId::IoregHardwareId(ICommandRunner& runner, std::filesystem::path ioreg)
    : runner_(runner), ioreg_(std::move(ioreg)) {}

std::optional<std::string> IoregHardwareId::parsePlatformUuid(std::string_view ioregOutput) {
  // The value must be exactly 36 hex digits or hyphens inside quotes; hyphen positions are not
  // checked and the first match wins.
  static const std::regex kLine(R"re("IOPlatformUUID"\s*=\s*"([0-9A-Fa-f-]{36})")re");
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_search(ioregOutput.begin(), ioregOutput.end(), match, kLine)) return std::nullopt;
  return match[1].str();
}

std::optional<std::string> IoregHardwareId::uuid() {
  // A runner or regex exception becomes no UUID, like a non-zero exit.
  try {
    CommandOptions options;
    options.timeout = std::chrono::seconds(5);
    const CommandResult result = runner_.run(ioreg_, {"-rd1", "-c", "IOPlatformExpertDevice"}, options);
    if (result.exitStatus != 0) return std::nullopt;
    return parsePlatformUuid(result.stdoutText);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace norv::platform
