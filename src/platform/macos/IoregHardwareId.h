#pragma once

// The hardware UUID on macOS: IOPlatformUUID of the platform expert device, read
// from `ioreg -rd1 -c IOPlatformExpertDevice`.

#include <filesystem>
#include <string_view>

#include "platform/CommandRunner.h"
#include "platform/HardwareId.h"

namespace norv::platform {

class IoregHardwareId final : public IHardwareId {
 public:
  explicit IoregHardwareId(ICommandRunner& runner, std::filesystem::path ioreg = "/usr/sbin/ioreg");
  // Nothing when the tool fails or prints no IOPlatformUUID.
  std::optional<std::string> uuid() override;

  // The IOPlatformUUID string of the tool's output, if any.
  static std::optional<std::string> parsePlatformUuid(std::string_view ioregOutput);

 private:
  ICommandRunner& runner_;
  std::filesystem::path ioreg_;
};

}  // namespace norv::platform
