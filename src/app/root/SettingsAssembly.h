#pragma once

#include "app/root/Assembly.h"

namespace norv::app {

// Builds the one settings window over the services already in `d`, with every
// pane it offers, and sets `d.settingsWindow` and `*d.openPostureSettings`.
void buildSettingsWindow(ObjectStore& store, Dependencies& d, const AssemblyEnvironment& environment);

}  // namespace norv::app
