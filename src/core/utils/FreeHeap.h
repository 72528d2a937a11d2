#pragma once

#include <cstddef>

namespace norv::core {

// What a large read leaves freed stays with the C library's heap (it gives back only
// the top of each heap by itself): after one hostile settings file the root daemon
// kept 1.1 GB for the rest of its life. Gives the heap's free memory back to the
// system when it holds at least `atLeast` bytes; cheap when it holds less.
void giveFreeHeapBack(std::size_t atLeast);

// A read above this size is large: what it freed is worth giving back.
inline constexpr std::size_t kLargeReadBytes = 1024 * 1024;

}  // namespace norv::core
