#pragma once

// The "block" messages as JSON text, written directly: a session may block tens of thousands
// of hosts, and building a JSON tree of them only to dump it cost more than all else on the
// way to the browser. The text is what nlohmann's dump writes for the same message (its keys
// in order, UTF-8 kept), so either side reads it as before.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "browser/relay/BlockedSet.h"

namespace norv::browser {

// `text` as a JSON string, appended to `out`.
void appendJsonString(std::string& out, std::string_view text);
// At most `most` bytes of UTF-8 text, never ending inside a character: a cut character would
// reach the app as U+FFFD, a name other than the one the host read.
std::string utf8Prefix(const std::string& text, std::size_t most);

// One "block" message: a part of set `set` with these rules.
std::string blockMessageText(std::uint64_t set, const std::string& page, const std::string& html,
                             const std::vector<BlockRule>& rules, bool last);

// See RelayProtocol.h.
std::vector<std::string> blockMessagesOf(std::uint64_t set, const BlockedSet& blocked,
                                         std::vector<std::string>* leftOut);

}  // namespace norv::browser
