#pragma once

#include "allowances/AllowanceHosts.h"
#include "allowances/BrowserWebsiteAllowanceTracker.h"
#include "allowances/IWebsiteAllowanceManager.h"
#include "core/domain/FeatureSettings.h"
#include "core/domain/WebsiteUsage.h"
#include "core/logging/Logging.h"
#include "core/time/Clock.h"

#include <QObject>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace norv::core {
class AppState;
class ISharedDefaults;
}  // namespace norv::core

namespace norv::allowances {

class AllowanceWebsiteBlocker;

// Counts one second against a site's daily allowance, and against every allowance
// list it belongs to, for each front tab that shows it, and blocks what is spent.
// Usage starts again from zero every local calendar day; single-site usage is kept
// in the shared defaults under "websites_allowances", so a restart within the day
// goes on from where it was. Main thread only.
class WebsiteAllowanceManager final : public QObject, public IWebsiteAllowanceManager {
  Q_OBJECT

 public:
  // The daily reset runs this often; unsaved usage is written with it.
  static constexpr std::chrono::seconds kResetInterval{60};

  WebsiteAllowanceManager(core::AppState& appState, AllowanceWebsiteBlocker& websiteBlocker,
                          BrowserWebsiteAllowanceTracker& tracker, core::ISharedDefaults& sharedDefaults,
                          const core::IClock& clock, core::ITimerFactory& timers, core::LogCategory log = &lcNorvApp);
  ~WebsiteAllowanceManager() override;
  WebsiteAllowanceManager(const WebsiteAllowanceManager&) = delete;
  WebsiteAllowanceManager& operator=(const WebsiteAllowanceManager&) = delete;

  // With allowances on and not yet running: loads the stored usage, resets a past
  // day's, starts tracking with no site blocked, and runs the reset every minute.
  void start() override;
  // Ends tracking and blocking and writes the usage; the records stay in memory.
  void stop() override;

  bool isRunning() const { return monitoringTimer_.isActive(); }
  const std::vector<core::WebsiteAllowance>& websitesAllowances() const { return websitesAllowances_; }
  const std::vector<core::WebsiteAllowancesList>& websitesAllowancesLists() const { return websitesAllowancesLists_; }

  // The stored form of single-site usage: a compact JSON array.
  static std::string encodeUsage(const std::vector<core::WebsiteAllowance>& records);
  // Throws core::DecodeError (or a JSON parse error) for text that is not such an array.
  static std::vector<core::WebsiteAllowance> decodeUsage(const std::string& text);

 signals:
  // Single-site usage as it was just saved (each minute while counting, and when an allowance is spent).
  void usageSaved(const std::vector<norv::core::WebsiteAllowance>& records);

 private:
  // One second of `url` on a front tab (the tracker's urlShown).
  void didReceiveURL(const std::string& url);
  void loadUsage();
  void saveUsage();
  void resetDailyUsage();
  void recordUsage(const std::string& url);
  void countAllowance(const core::WebsiteAllowanceSettings::WebsiteAllowance& allowance, const std::string& url,
                      const std::string& host);
  void countAllowanceLists(const std::vector<const core::WebsiteAllowanceSettings::AllowanceList*>& lists);
  bool matchesDomainAllowance(const std::string& host) const;

  core::AppState& appState_;
  AllowanceWebsiteBlocker& websiteBlocker_;
  BrowserWebsiteAllowanceTracker& tracker_;
  core::ISharedDefaults& sharedDefaults_;
  const core::IClock& clock_;
  core::ITimerFactory& timers_;
  core::LogCategory log_;
  AllowanceHosts hosts_;
  core::Timer monitoringTimer_;
  std::vector<core::WebsiteAllowance> websitesAllowances_;
  std::vector<core::WebsiteAllowancesList> websitesAllowancesLists_;
  // When the daily reset last looked: a later local day lifts every block.
  std::optional<core::Date> lastResetCheck_;
  bool unsaved_ = false;
};

}  // namespace norv::allowances
