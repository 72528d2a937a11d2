#pragma once

// What a fuzz target does when two readings of one input disagree: say what and where,
// then abort, so libFuzzer keeps the input as a crash and the run fails.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace norv::fuzz {

[[noreturn]] inline void disagree(const std::string& what, const char* file, int line) {
  std::fprintf(stderr, "\nDISAGREEMENT at %s:%d: %s\n", file, line, what.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace norv::fuzz

#define NORV_FUZZ_EXPECT(condition, what)                                            \
  do {                                                                               \
    if (!(condition)) ::norv::fuzz::disagree(std::string(what), __FILE__, __LINE__); \
  } while (false)
