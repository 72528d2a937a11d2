#pragma once

#include "core/domain/Settings.h"

#include <string>
#include <vector>

namespace norv::core {

// Mends what a document read from the file may hold but the app must never run
// on. An id met twice in one list (sessions, domains, applications, allowances)
// aliases two elements: every element after the first gets a new id. A break
// length or interval outside what the break settings offer (zero or negative
// ones would start a break at once, again and again) is brought to the nearest
// value offered. Entries of the block lists are kept as written, however long or
// many: what the user wrote is never dropped (the panes say which entry is over
// their limit; the browsers leave out what they cannot carry, and say so). Gives
// one line per mend, for the log; none for a sound document.
std::vector<std::string> repairSettings(Settings& settings);

}  // namespace norv::core
