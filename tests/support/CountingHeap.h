#pragma once

// What a test binary holds through operator new, counted by the replacement in
// CountingHeap.cpp: link that file into a binary of its own, as it replaces the
// global allocation functions of the whole program.
//
//   norv::test::HeapPeak peak;
//   work();
//   EXPECT_LT(peak.bytes(), 1 << 20);

#include <cstddef>

namespace norv::test {

// Bytes allocated through operator new and not freed yet.
std::size_t heapInUse();

// The most bytes in use above what was in use when it was made, up to now.
class HeapPeak {
 public:
  HeapPeak();
  std::size_t bytes() const;

 private:
  std::size_t base_;
};

}  // namespace norv::test
