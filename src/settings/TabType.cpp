/*
 * Maps each TabType to its raw string, translatable title and icon name through one static table.
 * The table is indexed by the enum's value, so its rows must follow the enum's order. Titles are
 * only marked with QT_TRANSLATE_NOOP here and translated on each call in the same context.
 */
#include "settings/TabType.h"

#include <QCoreApplication>

namespace norv::settings {
namespace {
struct Info {
  const char* raw;
  const char* title;
  const char* icon;
};

const Info& info(TabType tab) {
  // Sized from kAllTabs, so a tab added to the array needs a row here too.
  static const std::array<Info, kAllTabs.size()> table{{
      {"generalSettings", QT_TRANSLATE_NOOP("norv::settings::TabType", "General"), "gear"},
      {"deepWorkSessions", QT_TRANSLATE_NOOP("norv::settings::TabType", "Sessions"), "brain"},
      {"breaks", QT_TRANSLATE_NOOP("norv::settings::TabType", "Breaks"), "cup-filled"},
      {"postureMonitoring", QT_TRANSLATE_NOOP("norv::settings::TabType", "Posture monitoring"), "spine"},
      {"trafficMonitoring", QT_TRANSLATE_NOOP("norv::settings::TabType", "Website blocking"), "globe-filled"},
      {"websiteAllowances", QT_TRANSLATE_NOOP("norv::settings::TabType", "Website allowances"), "hourglass"},
      {"blockedApplications", QT_TRANSLATE_NOOP("norv::settings::TabType", "Application blocking"),
       "application-blocked"},
      {"curfew", QT_TRANSLATE_NOOP("norv::settings::TabType", "Curfew"), "moon-stars"},
      {"yourWeek", QT_TRANSLATE_NOOP("norv::settings::TabType", "Your week"), "chart-bar"},
      {"troubleshooting", QT_TRANSLATE_NOOP("norv::settings::TabType", "Troubleshooting"), "tools"},
      {"feedback", QT_TRANSLATE_NOOP("norv::settings::TabType", "Feedback"), "feedback"},
      {"account", QT_TRANSLATE_NOOP("norv::settings::TabType", "Account"), "avatar-default"},
  }};
  // The enum value is the row index: TabType::breaks, the third enumerator, reads row 2.
  return table[std::size_t(tab)];
}
}  // namespace

QString rawValue(TabType tab) { return QString::fromLatin1(info(tab).raw); }

// A linear search over kAllTabs: "breaks" gives TabType::breaks, while "Breaks" gives nullopt.
std::optional<TabType> tabFromRawValue(const QString& raw) {
  for (TabType tab : kAllTabs)
    if (rawValue(tab) == raw) return tab;
  return std::nullopt;
}

QString title(TabType tab) { return QCoreApplication::translate("norv::settings::TabType", info(tab).title); }
QString icon(TabType tab) { return QString::fromLatin1(info(tab).icon); }

// Decided by the enum alone, independent of the table.
bool isBottomTab(TabType tab) {
  return tab == TabType::troubleshooting || tab == TabType::feedback || tab == TabType::account;
}

}  // namespace norv::settings
