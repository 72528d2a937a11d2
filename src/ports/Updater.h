#pragma once

// Software updates of the app: started once at launch; the status menu's
// "Check for updates" asks for a check the user sees.

namespace norv::ports {

class IUpdater {
 public:
  virtual ~IUpdater() = default;
  virtual void start() = 0;
  // Shows the outcome to the user.
  virtual void checkForUpdates() = 0;
};

}  // namespace norv::ports
