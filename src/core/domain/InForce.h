#pragma once

// What must hold now, from everything that decides it: the settings, the running
// session, the break in progress, the screen, whether the features run at all. One
// pure function; the app's one controller (app/coordinator/InForceController)
// recomputes it on every change of an input and applies only what differs.

#include <array>
#include <optional>
#include <set>
#include <string>

#include "core/domain/DeepWorkSession.h"
#include "core/domain/Settings.h"

namespace norv::core {

// The system monitors' application ids (GNOME's and KDE's), blocked with a session's
// `blockActivityMonitor`.
inline constexpr std::array<const char*, 2> kActivityMonitorIds = {"org.gnome.SystemMonitor",
                                                                   "org.kde.plasma-systemmonitor"};

struct InForceInputs {
  const Settings& settings;
  // The running session (the sessions manager's), none when idle.
  const DeepWorkSession* session = nullptr;
  // The global website blocking as last applied (the websites pane's "Apply", or the settings when
  // the features started); null: the settings' own.
  const WebsiteBlockerSettings* globalWebsites = nullptr;
  bool breakInProgress = false;
  // The user paused the scheduled breaks (a session's own break is not touched).
  bool breaksPaused = false;
  // The screen is locked or the machine asleep: nobody is in front of the camera.
  bool away = false;
  // The features started (after the onboarding and the settings' first read) and were not stopped.
  bool featuresRun = false;
};

struct InForce {
  bool sessionRuns = false;
  // The sites and the tab rule to block in the browsers (and at system level when they say so);
  // none: nothing blocked.
  std::optional<WebsiteBlockerSettings> websites;
  std::set<std::string> applicationIds;
  // The daily allowances counted and enforced (never during a session: its own list rules).
  bool allowances = false;
  // The posture mode in force; off when `isEnabled` is false. Camera monitoring runs only
  // when `postureCamera` holds, reminders whenever the mode is `reminder`.
  PostureMonitoringSettings posture;
  bool postureCamera = false;
  // The break schedule counts (off during a session, which holds its breaks, and while breaks are paused).
  bool breakScheduleRuns = false;
  // "Start break" can start a break now.
  bool breakMayStart = false;
  // The evening curfew is watched.
  bool curfew = false;
};

InForce inForce(const InForceInputs& inputs);

// Same sites, lists and rules (the entries' ids aside).
bool sameWebsiteBlocking(const WebsiteBlockerSettings& a, const WebsiteBlockerSettings& b);
bool sameWebsiteBlocking(const std::optional<WebsiteBlockerSettings>& a,
                         const std::optional<WebsiteBlockerSettings>& b);

}  // namespace norv::core
