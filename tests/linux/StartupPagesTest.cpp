// Letting go of what start-up alone needed: the clean pages of read-only file mappings leave
// the resident set, and no page the process wrote is ever lost.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "core/fs/FileDescriptor.h"
#include "linux/StartupPages.h"
#include "tests/support/TestEnvironment.h"

using norv::linux::releaseStartupPages;

namespace {

constexpr std::size_t kPages = 64;

// The resident kB of the mapping that starts at `address`, as this process's smaps says.
std::size_t residentKbAt(const void* address) {
  std::ifstream smaps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first.empty()) continue;
    if (first.back() != ':') {
      inside = std::stoull(first.substr(0, first.find('-')), nullptr, 16) == reinterpret_cast<std::uintptr_t>(address);
      continue;
    }
    std::size_t kb = 0;
    if (inside && first == "Rss:" && (words >> kb)) return kb;
  }
  return 0;
}

class StartupPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page_ = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const auto path = norv::test::makeTempDir("startup-pages") / "library";
    std::ofstream(path) << std::string(kPages * page_, 'f');
    file_.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(file_);
  }
  void* map(int protection) {
    void* at = ::mmap(nullptr, kPages * page_, protection, MAP_PRIVATE, file_.get(), 0);
    EXPECT_NE(at, MAP_FAILED);
    mapped_.push_back(at);
    return at;
  }
  void TearDown() override {
    for (void* at : mapped_) ::munmap(at, kPages * page_);
  }
  // Touches every page; gives the bytes read, so nothing is optimised away.
  std::size_t readAll(const char* bytes) const {
    std::size_t sum = 0;
    for (std::size_t i = 0; i < kPages; ++i) sum += static_cast<unsigned char>(bytes[i * page_]);
    return sum;
  }

  std::size_t page_ = 4096;
  norv::core::FileDescriptor file_;
  std::vector<void*> mapped_;
};

}  // namespace

TEST_F(StartupPagesTest, ReadOnlyFilePagesLeaveAndComeBackAsTheyWere) {
  const auto* code = static_cast<const char*>(map(PROT_READ));
  ASSERT_EQ(readAll(code), kPages * 'f');
  ASSERT_GT(residentKbAt(code), 0u);
  EXPECT_GE(releaseStartupPages(), kPages * page_);
  EXPECT_EQ(residentKbAt(code), 0u);
  EXPECT_EQ(readAll(code), kPages * 'f');
}

TEST_F(StartupPagesTest, NoPageTheProcessWroteIsLost) {
  // Written, then made read-only, as relocated data is; and written and left writable.
  auto* relocated = static_cast<char*>(map(PROT_READ | PROT_WRITE));
  auto* data = static_cast<char*>(map(PROT_READ | PROT_WRITE));
  for (std::size_t i = 0; i < kPages; ++i) relocated[i * page_] = data[i * page_] = 'w';
  ASSERT_EQ(::mprotect(relocated, kPages * page_, PROT_READ), 0);
  releaseStartupPages();
  EXPECT_EQ(readAll(relocated), kPages * 'w');
  EXPECT_EQ(readAll(data), kPages * 'w');
  EXPECT_GT(residentKbAt(relocated), 0u);
}
