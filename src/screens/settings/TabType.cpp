/*
 * Maps each TabType to its raw identifier, title, icon name and gradient stops through one static
 * table indexed by the enum's integer value. The rows must therefore follow the enum's order,
 * since info does no lookup by name. tabFromRawValue is the inverse of rawValue, found by a linear
 * search over kAllTabs.
 */
#include "screens/settings/TabType.h"

namespace norv::screens {
namespace {
struct Info {
  const char* raw;
  const char* title;
  const char* icon;
  // Each stop pairs a position from 0 to 1 with a colour. The account row has none.
  std::vector<std::pair<qreal, QColor>> stops;
};

const Info& info(TabType tab) {
  // Built once, on the first call; C++ initializes function-local statics exactly once, even
  // across threads.
  static const std::array<Info, kAllTabs.size()> table{{
      {"generalSettings", "General", "gear", {{0.5, QColor(0xA3A4A7)}, {1.0, QColor(0xA3A4A7)}}},
      {"deepWorkSessions",
       "Sessions",
       "brain",
       {{0.0, QColor(0x2A7B9B)}, {0.5, QColor(0x2A7B9B)}, {1.0, QColor(0x308CB0)}}},
      {"breaks", "Breaks", "cup.and.saucer.fill", {{0.5, QColor(0x1BBF93)}, {1.0, QColor(0x89CCAA)}}},
      {"postureMonitoring", "Posture monitoring", "spine", {{0.5, QColor(0xB03838)}, {1.0, QColor(0xF55F5F)}}},
      {"trafficMonitoring",
       "Website blocking",
       "globe.europe.africa.fill",
       {{0.5, QColor(0x701AD9)}, {1.0, QColor(0x9C60E6)}}},
      {"websiteAllowances", "Website allowances", "hourglass", {{0.5, QColor(0xFF9500)}, {1.0, QColor(0xFFB340)}}},
      {"blockedApplications",
       "Application blocking",
       "xmark.app.fill",
       {{0.5, QColor(0xDC5241)}, {1.0, QColor(0xE37162)}}},
      {"curfew", "Curfew", "moon.stars.fill", {{0.5, QColor(0x101870)}, {1.0, QColor(0x2D3169)}}},
      {"troubleshooting",
       "Troubleshooting",
       "wrench.and.screwdriver.fill",
       {{0.5, QColor(0xD68924)}, {1.0, QColor(0xF0A83C)}}},
      {"feedback",
       "Feedback",
       "bubble.left.and.text.bubble.right.fill",
       {{0.5, QColor(0x4299E1)}, {1.0, QColor(0x5EB3F4)}}},
      {"account", "Account", "person.circle.fill", {}},
  }};
  // There is no bounds check, so tab must be one of the enumerators.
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
// Returns a copy of the stored stops.
std::vector<std::pair<qreal, QColor>> gradient(TabType tab) { return info(tab).stops; }

bool isBottomTab(TabType tab) {
  return tab == TabType::troubleshooting || tab == TabType::feedback || tab == TabType::account;
}

}  // namespace norv::screens
