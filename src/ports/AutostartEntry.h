#pragma once

namespace norv::ports {

// The app's own entry for starting at login.
class IAutostartEntry {
 public:
  virtual ~IAutostartEntry() = default;
  // Both throw std::system_error on failure. Unregistering a missing entry is not one.
  virtual void registerItem() = 0;
  virtual void unregisterItem() = 0;
};

}  // namespace norv::ports
