/*
 * Asks systemctl whether the daemon unit is enabled and classifies the answer by the first word it
 * prints, not by its exit status. Failure to start the command, a timeout, blank output or any
 * word outside the known lists all end as notFound.
 */
#include "platform/linux/SystemdDaemonServiceStatus.h"

#include <chrono>
#include <string_view>
#include <system_error>

namespace norv::platform {

namespace {

// Skips leading whitespace and stops at the next; blank text gives an empty view. Example: "
// masked\n" gives "masked". The view points into text, which must outlive it.
std::string_view firstWord(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_first_of(" \t\r\n", begin);
  return text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

}  // namespace

SystemdDaemonServiceStatus::SystemdDaemonServiceStatus(ICommandRunner& runner, std::string unitName,
                                                       std::filesystem::path systemctl)
    : runner_(runner), unitName_(std::move(unitName)), systemctl_(std::move(systemctl)) {}

DaemonServiceStatus SystemdDaemonServiceStatus::status() {
  CommandResult result;
  try {
    // "--" keeps a unit name starting with "-" from being read as an option; the query is given 5
    // seconds.
    result = runner_.run(systemctl_, {"is-enabled", "--", unitName_},
                         CommandOptions{std::nullopt, std::chrono::milliseconds(5000)});
  } catch (const std::system_error&) {
    return DaemonServiceStatus::notFound;
  }
  // A timed-out run is not classified, whatever it printed.
  if (result.timedOut) return DaemonServiceStatus::notFound;
  // is-enabled prints the state even when it exits non-zero (disabled, masked...).
  const std::string_view state = firstWord(result.stdoutText);
  for (std::string_view enabled : {"enabled", "enabled-runtime", "static", "alias", "generated", "transient"})
    if (state == enabled) return DaemonServiceStatus::enabled;
  for (std::string_view off : {"disabled", "linked", "linked-runtime", "indirect"})
    if (state == off) return DaemonServiceStatus::notRegistered;
  if (state == "masked" || state == "masked-runtime") return DaemonServiceStatus::requiresApproval;
  return DaemonServiceStatus::notFound;
}

}  // namespace norv::platform
