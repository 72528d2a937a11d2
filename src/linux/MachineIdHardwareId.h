#pragma once

// The hardware UUID on Linux: an HMAC-SHA256 of /etc/machine-id under Norv's
// own key, cut to 128 bits and formatted as an upper-case version 4 UUID. The
// machine id itself never leaves the machine, and other programs doing the
// same get unrelated values.

#include <filesystem>

#include "ports/HardwareId.h"

namespace norv::linux {

class MachineIdHardwareId final : public ports::IHardwareId {
 public:
  explicit MachineIdHardwareId(std::filesystem::path machineIdFile = "/etc/machine-id");
  // Nothing when the file is missing, unreadable or not 32 hex digits.
  std::optional<std::string> uuid() override;

  // The UUID for a machine id (32 hex digits); nothing for anything else.
  static std::optional<std::string> uuidForMachineId(const std::string& machineId);

 private:
  std::filesystem::path file_;
};

}  // namespace norv::linux
