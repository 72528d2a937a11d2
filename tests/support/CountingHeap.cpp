// The global allocation functions, replaced to count what is in use and its peak.
#include "tests/support/CountingHeap.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Bytes counted are malloc_usable_size of each block, so the total can exceed the sizes callers
// asked for.
std::atomic<std::size_t> inUse{0};
// Shared by every thread's allocations and by HeapPeak, which resets it.
std::atomic<std::size_t> peak{0};

void* counted(void* block) {
  if (!block) throw std::bad_alloc();
  const std::size_t now = inUse += ::malloc_usable_size(block);
  // Raises peak only when `now` is higher; a failed compare_exchange_weak reloads `seen`, so the
  // loop also ends once another thread has stored a larger peak.
  for (std::size_t seen = peak.load(); now > seen && !peak.compare_exchange_weak(seen, now);) {
  }
  return block;
}

// A zero-byte request becomes one byte so malloc does not return null, which counted would report
// as bad_alloc.
void* allocate(std::size_t size) { return counted(std::malloc(size ? size : 1)); }

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
  void* block = nullptr;
  // posix_memalign needs an alignment that is a multiple of sizeof(void*), so smaller requested
  // alignments are raised to it.
  const auto align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
  if (::posix_memalign(&block, align, size ? size : 1) != 0) block = nullptr;
  return counted(block);
}

void release(void* block) noexcept {
  if (!block) return;
  // Subtracts the same usable size counted added for this block.
  inUse -= ::malloc_usable_size(block);
  std::free(block);
}

}  // namespace

namespace norv::test {

std::size_t heapInUse() { return inUse.load(); }

// Resets the shared peak to the current use, so a newer HeapPeak restarts the measurement of any
// older one.
HeapPeak::HeapPeak() : base_(inUse.load()) { peak = base_; }

std::size_t HeapPeak::bytes() const {
  const std::size_t most = peak.load();
  // Yields 0 if a newer HeapPeak has reset the peak below this base.
  return most > base_ ? most - base_ : 0;
}

}  // namespace norv::test

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// The nothrow forms turn the bad_alloc from counted into a null return.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
// Every delete form ignores size and alignment: release reads the size from the block, and free
// also takes posix_memalign blocks.
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
void operator delete(void* block, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }
