#pragma once

#include "core/domain/BlockingSettings.h"
#include "core/domain/DeepWorkSession.h"
#include "core/domain/FeatureSettings.h"

#include <vector>

namespace norv::core {

// The one persisted configuration document shared by the app and the daemon.
// Deliberately without equality: observers react to every assignment.
struct Settings {
  BreakSettings breakSettings;
  WebsiteBlockerSettings websiteBlockerSettings;
  PostureMonitoringSettings postureMonitoringSettings;
  CameraSettings cameraSettings;
  BlockedApplicationsSettings blockedApplicationsSettings;
  CurfewSettings curfewSettings;
  TimeTrackingSettings timeTrackingSettings;
  WebsiteAllowanceSettings websiteAllowanceSettings;
  std::vector<DeepWorkSession> deepWorkSessions;
  bool launchAtLogin = false;
  bool autoRestartOnQuit = false;

  static const Settings& defaults();
};

}  // namespace norv::core
