#pragma once

namespace norv::curfew {

// The evening curfew, as the coordinator and the troubleshooting stop drive it.
class ICurfewManager {
 public:
  virtual ~ICurfewManager() = default;
  virtual bool isEnabled() const = 0;
  virtual void start() = 0;
  virtual void stop() = 0;
};

}  // namespace norv::curfew
