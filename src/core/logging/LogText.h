#pragma once

#include <string>
#include <string_view>

namespace norv::core {

// Text from a peer (a browser's name, an id from a message) made safe for one
// log line: control characters, line breaks among them, become escapes
// ("\n", "\x1b"), and a backslash is doubled, so no peer can forge a line.
std::string escapedForLog(std::string_view text);

}  // namespace norv::core
