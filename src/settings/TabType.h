#pragma once

#include <QString>

#include <array>
#include <optional>

namespace norv::settings {

// The panes of the settings window, in sidebar order.
enum class TabType {
  generalSettings,
  deepWorkSessions,
  breaks,
  postureMonitoring,
  trafficMonitoring,
  websiteAllowances,
  blockedApplications,
  curfew,
  yourWeek,
  troubleshooting,
  feedback,
  account,
};

inline constexpr std::array kAllTabs{TabType::generalSettings,
                                     TabType::deepWorkSessions,
                                     TabType::breaks,
                                     TabType::postureMonitoring,
                                     TabType::trafficMonitoring,
                                     TabType::websiteAllowances,
                                     TabType::blockedApplications,
                                     TabType::curfew,
                                     TabType::yourWeek,
                                     TabType::troubleshooting,
                                     TabType::feedback,
                                     TabType::account};

QString rawValue(TabType tab);
// Exactly a raw value, case included; anything else is no tab.
std::optional<TabType> tabFromRawValue(const QString& raw);
QString title(TabType tab);
// The symbol's name among the app's images.
QString icon(TabType tab);
// The three rows kept at the bottom of the sidebar.
bool isBottomTab(TabType tab);

}  // namespace norv::settings
