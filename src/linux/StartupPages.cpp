/*
 * Reads an smaps listing into per-mapping records, hands back to the kernel the pages of private,
 * unwritten, read-only file mappings, then trims the heap. mappingsOf turns each header line into
 * a Mapping and folds the Rss and Anonymous fields that follow it into the latest one;
 * releaseStartupPages filters those records and calls madvise on each one left.
 */
#include "linux/StartupPages.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace norv::linux {

namespace {

struct Mapping {
  std::uintptr_t start = 0;
  std::uintptr_t end = 0;
  bool releasable = false;
  std::size_t residentKb = 0;
  bool wroteAny = false;  // "Anonymous" pages: what the process wrote to a private file mapping
};

// A private, read-only mapping of a file: nothing in it can differ from the file.
bool readOnlyFile(const std::string& perms, const std::string& inode) {
  // Inode "0" marks a mapping with no file behind it; perms such as "r--p" or "r-xp" pass, while
  // "rw-p" fails on its second letter.
  return inode != "0" && perms.size() == 4 && perms[0] == 'r' && perms[1] == '-';
}

std::vector<Mapping> mappingsOf(const std::filesystem::path& smaps) {
  std::vector<Mapping> mappings;
  std::ifstream in(smaps);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first.empty()) continue;
    // Field lines such as "Rss:  12 kB" end their first word with a colon and belong to the
    // mapping whose header came last; any before the first header are dropped.
    if (first.back() == ':') {
      if (mappings.empty()) continue;
      std::size_t kb = 0;
      words >> kb;
      if (first == "Rss:") mappings.back().residentKb = kb;
      if (first == "Anonymous:" && kb > 0) mappings.back().wroteAny = true;
      continue;
    }
    // A mapping's header: "start-end perms offset device inode [path]".
    const auto dash = first.find('-');
    if (dash == std::string::npos) continue;
    std::string perms, offset, device, inode;
    words >> perms >> offset >> device >> inode;
    Mapping mapping;
    try {
      mapping.start = std::stoull(first.substr(0, dash), nullptr, 16);
      mapping.end = std::stoull(first.substr(dash + 1), nullptr, 16);
    } catch (const std::exception&) {
      continue;
    }
    mapping.releasable = readOnlyFile(perms, inode);
    mappings.push_back(mapping);
  }
  return mappings;
}

}  // namespace

std::size_t releaseStartupPages(const std::filesystem::path& smaps) {
  std::size_t released = 0;
  for (const auto& mapping : mappingsOf(smaps)) {
    if (!mapping.releasable || mapping.wroteAny || mapping.residentKb == 0 || mapping.end <= mapping.start) continue;
    // A mapping with Rss of 12 kB adds 12288 bytes, counted only when madvise succeeds.
    if (::madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED) == 0)
      released += mapping.residentKb * 1024;
  }
  ::malloc_trim(0);
  return released;
}

}  // namespace norv::linux
