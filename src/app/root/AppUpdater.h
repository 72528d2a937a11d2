#pragma once

// The app's updater: started once at launch; "Check for updates" forwards to it.

#include "ports/Updater.h"

namespace norv::app {

class AppUpdater {
 public:
  explicit AppUpdater(ports::IUpdater& updater) : updater_(updater) {}
  void start();
  // A check before start() is a programming error: the process stops.
  void checkForUpdates();
  bool isStarted() const { return started_; }

 private:
  ports::IUpdater& updater_;
  bool started_ = false;
};

}  // namespace norv::app
