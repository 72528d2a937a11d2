#pragma once

// The machine's identifier as the back end knows it (sent with feedback and the
// stored-token check): a UUID text, or nothing when the machine has none.

#include <optional>
#include <string>

namespace norv::ports {

class IHardwareId {
 public:
  virtual ~IHardwareId() = default;
  virtual std::optional<std::string> uuid() = 0;
};

}  // namespace norv::ports
