#pragma once

#include "app/root/Assembly.h"

namespace norv::app {

class SettingsWindow;

// Gives the one settings window every pane it offers, over the services already in
// `d`. The General and troubleshooting panes follow the daemon link's service state
// and delivery.
void buildSettingsWindow(ObjectStore& store, const Dependencies& d, const AssemblyEnvironment& environment,
                         SettingsWindow& window);

}  // namespace norv::app
