#pragma once

#include <cstddef>
#include <filesystem>

namespace norv::linux {

// Start-up runs code it never runs again (libraries loading, every feature composed); its
// pages stay mapped, and counted as resident, for as long as the process lives. This lets go
// of the clean file pages the process maps privately and never wrote: library code and
// read-only data, whose every page the kernel keeps in its cache and maps again on the next
// use. A mapping holding any page the process wrote (relocated data made read-only, say) is
// left whole, as is everything writable. Then gives the heap's free pages back. Gives how
// many resident bytes the released mappings held. `smaps`: the process's own, for tests.
std::size_t releaseStartupPages(const std::filesystem::path& smaps = "/proc/self/smaps");

}  // namespace norv::linux
