#include "settings/TabType.h"

namespace norv::screens {
namespace {
struct Info {
  const char* raw;
  const char* title;
  const char* icon;
};

const Info& info(TabType tab) {
  static const std::array<Info, kAllTabs.size()> table{{
      {"generalSettings", "General", "gear"},
      {"deepWorkSessions", "Sessions", "brain"},
      {"breaks", "Breaks", "cup.and.saucer.fill"},
      {"postureMonitoring", "Posture monitoring", "spine"},
      {"trafficMonitoring", "Website blocking", "globe.europe.africa.fill"},
      {"websiteAllowances", "Website allowances", "hourglass"},
      {"blockedApplications", "Application blocking", "xmark.app.fill"},
      {"curfew", "Curfew", "moon.stars.fill"},
      {"troubleshooting", "Troubleshooting", "wrench.and.screwdriver.fill"},
      {"feedback", "Feedback", "bubble.left.and.text.bubble.right.fill"},
      {"account", "Account", "person.circle.fill"},
  }};
  return table[std::size_t(tab)];
}
}  // namespace

QString rawValue(TabType tab) { return QString::fromLatin1(info(tab).raw); }

std::optional<TabType> tabFromRawValue(const QString& raw) {
  for (TabType tab : kAllTabs)
    if (rawValue(tab) == raw) return tab;
  return std::nullopt;
}

QString title(TabType tab) { return QString::fromLatin1(info(tab).title); }
QString icon(TabType tab) { return QString::fromLatin1(info(tab).icon); }

bool isBottomTab(TabType tab) {
  return tab == TabType::troubleshooting || tab == TabType::feedback || tab == TabType::account;
}

}  // namespace norv::screens
