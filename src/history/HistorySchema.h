#pragma once

// The history database's schema, as migrations from the first release on: migration N brings a
// database of version N - 1 (SQLite's user_version) to version N, in one transaction.

#include <string_view>
#include <vector>

namespace norv::history {

// The statements of each migration, in order; the last one's number is the current version.
const std::vector<std::vector<std::string_view>>& migrations();
inline int currentSchemaVersion() { return int(migrations().size()); }

}  // namespace norv::history
