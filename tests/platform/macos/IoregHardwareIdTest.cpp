/*
 * Checks that IoregHardwareId takes the IOPlatformUUID value out of the ioreg listing of the
 * platform expert device. It must yield no value when that key is absent, when the tool exits
 * non-zero, or when the tool cannot be found. The fake runner answers by command line, so each
 * case builds its own runner.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/macos/IoregHardwareId.h"
#include "tests/support/FakeCommandRunner.h"

using norv::platform::IoregHardwareId;

namespace {

TEST(IoregHardwareId, ReadsThePlatformUuidFromTheToolsOutput) {
  const std::string output =
      "+-o J314sAP  <class IOPlatformExpertDevice, id 0x100000000, registered, matched, active, busy 0>\n"
      "    {\n"
      "      \"IOPlatformSerialNumber\" = \"XYZ123\"\n"
      "      \"IOPlatformUUID\" = \"6A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9\"\n"
      "    }\n";
  norv::test::FakeCommandRunner runner;
  runner.on("/usr/sbin/ioreg -rd1 -c IOPlatformExpertDevice", norv::platform::CommandResult{0, output, "", false});
  EXPECT_EQ(IoregHardwareId(runner).uuid(), "6A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");

  EXPECT_EQ(IoregHardwareId::parsePlatformUuid("{ \"IOPlatformSerialNumber\" = \"XYZ\" }"), std::nullopt);
  norv::test::FakeCommandRunner failing;
  // The output is the same as in the passing case, so only exit status 1 can leave uuid() without
  // a value.
  failing.on("/usr/sbin/ioreg", norv::platform::CommandResult{1, output, "", false});
  EXPECT_EQ(IoregHardwareId(failing).uuid(), std::nullopt);
  norv::test::FakeCommandRunner missing;
  missing.missing("/usr/sbin/ioreg");
  EXPECT_EQ(IoregHardwareId(missing).uuid(), std::nullopt);
}

}  // namespace
