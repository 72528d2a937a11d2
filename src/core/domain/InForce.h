#pragma once

// What must hold now, from everything that decides it: the settings, the running
// session, the break in progress, the screen, whether the features run at all. One
// pure function; the app's one controller (app/coordinator/InForceController)
// recomputes it on every change of an input and applies only what differs, and the
// daemon applies its system-level part from the settings and the stored session.

#include <array>
#include <optional>
#include <set>
#include <string>

#include "core/domain/DeepWorkSession.h"
#include "core/domain/Settings.h"

namespace norv::core {

// The system monitors' application ids (GNOME's and KDE's), blocked with a session's
// `blockSystemMonitor`.
inline constexpr std::array<const char*, 2> kSystemMonitorIds = {"org.gnome.SystemMonitor",
                                                                 "org.kde.plasma-systemmonitor"};

struct InForceInputs {
  const Settings& settings;
  // The running session (the sessions manager's), none when idle. Without one, the settings' own
  // website blocking holds: the settings keep what the websites pane last applied (its unapplied
  // changes are the pane's draft), so the app and the daemon, which reads the file, block alike.
  const DeepWorkSession* session = nullptr;
  bool breakInProgress = false;
  // The user paused the scheduled breaks (a session's own break is not touched).
  bool breaksPaused = false;
  // The screen is locked or the machine asleep: nobody is in front of the camera.
  bool away = false;
  // The features started (after the onboarding and the settings' first read) and were not stopped.
  // Always so for the daemon: the system level holds whether or not the app runs.
  bool featuresRun = false;
};

// What the daemon holds for the whole system, with or without the app.
struct SystemLevelBlocking {
  // The sites in force, when they ask for the system level (hosts file and packet filter).
  std::optional<WebsiteBlockerSettings> websites;
  // The applications blocked at system level: the daemon ends them, the app leaves them to it.
  std::set<std::string> applicationIds;
};

struct InForce {
  bool sessionRuns = false;
  // The sites and the tab rule to block in the browsers (and at system level when they say so);
  // none: nothing blocked.
  std::optional<WebsiteBlockerSettings> websites;
  // The applications the app ends itself (those blocked at system level are the daemon's alone).
  std::set<std::string> applicationIds;
  SystemLevelBlocking systemLevel;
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
