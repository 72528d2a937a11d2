#pragma once

#include "app/root/Assembly.h"

namespace norv::app {

class DaemonManager;

// Builds the one settings window over the services already in `d`, with every
// pane it offers, and sets `d.settingsWindow` and `*d.openPostureSettings`. The
// General and troubleshooting panes follow the daemon link's service state and delivery.
void buildSettingsWindow(ObjectStore& store, Dependencies& d, const AssemblyEnvironment& environment,
                         DaemonManager& daemonManager);

}  // namespace norv::app
