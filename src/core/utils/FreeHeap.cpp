#include "core/utils/FreeHeap.h"

#include <malloc.h>

namespace norv::core {

void giveFreeHeapBack(std::size_t atLeast) {
  // Free bytes in every arena, the worker threads' included.
  if (::mallinfo2().fordblks < atLeast) return;
  ::malloc_trim(0);
}

}  // namespace norv::core
