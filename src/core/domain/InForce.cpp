#include "core/domain/InForce.h"

#include <algorithm>

namespace norv::core {

namespace {

// Each blocked application is ended by one process: at system level by the daemon, which runs
// without the app too; otherwise by the app, which needs no daemon for it.
void addApplications(const BlockedApplicationsSettings& apps, InForce& out) {
  if (!apps.isEnabled) return;
  auto& ids = apps.blockAtSystemLevel ? out.systemLevel.applicationIds : out.applicationIds;
  for (const auto& app : apps.blockedApps) ids.insert(app.desktopId);
}

bool sameDomains(const std::vector<WebsiteBlockerSettings::Domain>& a,
                 const std::vector<WebsiteBlockerSettings::Domain>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.value == y.value; });
}

}  // namespace

bool sameWebsiteBlocking(const WebsiteBlockerSettings& a, const WebsiteBlockerSettings& b) {
  return a.isEnabled == b.isEnabled && a.blockAtSystemLevel == b.blockAtSystemLevel &&
         a.blockAllWebsites == b.blockAllWebsites && a.useCustomWebsiteShieldPage == b.useCustomWebsiteShieldPage &&
         a.customRedirectURL == b.customRedirectURL && a.selectedCategories == b.selectedCategories &&
         sameDomains(a.domainsToBlock, b.domainsToBlock) && sameDomains(a.domainsWhitelist, b.domainsWhitelist);
}

bool sameWebsiteBlocking(const std::optional<WebsiteBlockerSettings>& a,
                         const std::optional<WebsiteBlockerSettings>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || sameWebsiteBlocking(*a, *b);
}

InForce inForce(const InForceInputs& in) {
  InForce out;
  if (!in.featuresRun) return out;
  const Settings& settings = in.settings;
  out.curfew = settings.curfewSettings.isEnabled;
  out.breakMayStart = !in.session && !in.breakInProgress;
  if (in.session) {
    // A session's own measures replace the global ones for as long as it runs.
    const DeepWorkSession& session = *in.session;
    out.sessionRuns = true;
    if (session.websiteBlockerSettings.isEnabled) out.websites = session.websiteBlockerSettings;
    addApplications(session.blockedApplicationsSettings, out);
    // The system monitors are the app's own rule: the daemon does not know them.
    if (session.blockSystemMonitor) out.applicationIds.insert(kSystemMonitorIds.begin(), kSystemMonitorIds.end());
    out.posture = session.postureMonitoringSettings;
  } else {
    if (settings.websiteBlockerSettings.isEnabled) out.websites = settings.websiteBlockerSettings;
    addApplications(settings.blockedApplicationsSettings, out);
    out.allowances = settings.websiteAllowanceSettings.isEnabled;
    out.posture = settings.postureMonitoringSettings;
    out.breakScheduleRuns = settings.breakSettings.isEnabled && !in.breaksPaused;
  }
  // A break, a session's closing one too, leaves the blocks as they are.
  if (out.websites && out.websites->blockAtSystemLevel) out.systemLevel.websites = out.websites;
  // Posture rests through a break (the user is away or exercising); reminders go on while the screen
  // is locked, the camera never looks at a locked screen.
  if (in.breakInProgress) out.posture.isEnabled = false;
  out.postureCamera = out.posture.isEnabled && out.posture.mode != PostureMonitoringMode::reminder && !in.away;
  return out;
}

}  // namespace norv::core
