/*
 * Tests two desktop adapters on files in temporary folders: the hardware id derived from a
 * machine-id file, and the crash reporter that appends dated lines to a report file. The id must
 * be stable, must never appear in the output, and must be absent for malformed input. The reporter
 * must write one line per report in a file only its owner can read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>
#include <string>

#include "linux/LocalCrashReporter.h"
#include "linux/MachineIdHardwareId.h"
#include "tests/support/TestEnvironment.h"

using norv::linux::MachineIdHardwareId;

namespace {

// An upper-case version 4 UUID: the version digit is 4, and the variant digit is 8, 9, A or B.
const std::regex kUpperUuidV4("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");

TEST(MachineIdHardwareId, DerivesAStableUuidThatDoesNotRevealTheMachineId) {
  const std::string machineId = "0123456789abcdef0123456789abcdef";
  const auto dir = norv::test::makeTempDir("machine-id");
  norv::test::writeFile(dir / "machine-id", machineId + "\n");
  MachineIdHardwareId hardware(dir / "machine-id");
  const auto uuid = hardware.uuid();
  ASSERT_TRUE(uuid);
  EXPECT_TRUE(std::regex_match(*uuid, kUpperUuidV4)) << *uuid;
  EXPECT_EQ(hardware.uuid(), uuid);
  std::string hexOnly = *uuid;
  std::erase(hexOnly, '-');
  // The input's hex does not appear in the output, even with dashes removed, so the id is not
  // copied into the UUID.
  EXPECT_EQ(hexOnly.find("0123456789ABCDEF"), std::string::npos);
  EXPECT_NE(MachineIdHardwareId::uuidForMachineId("fedcba9876543210fedcba9876543210"), uuid);
}

TEST(MachineIdHardwareId, GivesNothingForAMissingOrMalformedFile) {
  const auto dir = norv::test::makeTempDir("machine-id");
  EXPECT_EQ(MachineIdHardwareId(dir / "absent").uuid(), std::nullopt);
  for (const std::string content : {"", "uninitialized\n", "0123456789abcdef0123456789abcde\n",
                                    "0123456789abcdef0123456789abcdeg\n", "0123456789abcdef0123456789abcdef00\n"}) {
    norv::test::writeFile(dir / "machine-id", content);
    EXPECT_EQ(MachineIdHardwareId(dir / "machine-id").uuid(), std::nullopt) << content;
  }
}

TEST(LocalCrashReporter, AppendsOneDatedLinePerReportReadableByTheUserOnly) {
  const auto dir = norv::test::makeTempDir("reports") / "crash-reports";
  // The clock is passed in as a function, so every line carries the same fixed timestamp.
  norv::linux::LocalCrashReporter reporter(dir, {}, [] { return std::string("2026-01-02T03:04:05Z"); });
  reporter.start();
  reporter.report("Notification authorization failed: no server");
  // The embedded line break is turned into a space, so each report stays on one line.
  reporter.report("two\nlines");
  EXPECT_EQ(norv::test::readFile(reporter.reportFile()),
            "2026-01-02T03:04:05Z Notification authorization failed: no server\n"
            "2026-01-02T03:04:05Z two lines\n");
  struct stat st {};
  ASSERT_EQ(::stat(reporter.reportFile().c_str(), &st), 0);
  // Masking with 0777 keeps the permission bits; 0600 means read and write for the owner only.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
