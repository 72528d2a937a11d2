#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CommandRunner.h"

namespace norv::platform::macos {

// The macOS form of finding an application by its bundle identifier: a
// Spotlight query. Only identifiers of letters, digits, ".", "-" and "_" are
// ever put into a query.
bool isValidBundleIdentifier(std::string_view id);

// The Spotlight query "/usr/bin/mdfind" runs with, as one argument, or
// nothing for an ID that fails validation.
inline constexpr const char* kSpotlightTool = "/usr/bin/mdfind";
std::optional<std::vector<std::string>> spotlightArguments(std::string_view id);
// The first line of the query's output that ends in ".app"; nothing when the
// output is not UTF-8 or holds no such line.
std::optional<std::string> applicationPathFromSpotlight(std::string_view output);
// Runs the query and reads its answer; nothing when the ID is invalid, the
// tool cannot be started or no application is listed.
std::optional<std::string> findApplicationWithSpotlight(ICommandRunner& runner, std::string_view id);

}  // namespace norv::platform::macos
