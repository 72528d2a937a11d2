#pragma once

// The app's named colours and images (our own artwork, in the Qt resource).
// Loading a name that has no asset stops the process with
// "Unable to load color asset named <name>." / "Unable to load image asset named <name>.":
// a missing asset is a broken build, never a user's situation.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>

namespace norv::shell {

struct NorvColors {
  QString name;
  // For the current appearance (light or dark).
  QColor color() const;
};

struct NorvImages {
  QString name;
  QPixmap image(const QSize& size) const;
  QIcon icon() const;
};

namespace NorvAsset::Colors {
inline const NorvColors background{QStringLiteral("Background")};
inline const NorvColors backgroundAccent{QStringLiteral("Background-Accent")};
inline const NorvColors border{QStringLiteral("Border")};
inline const NorvColors card{QStringLiteral("Card")};
inline const NorvColors destructive{QStringLiteral("Destructive")};
inline const NorvColors foreground{QStringLiteral("Foreground")};
inline const NorvColors mutedForeground{QStringLiteral("Muted-Foreground")};
inline const NorvColors primary{QStringLiteral("Primary")};
inline const NorvColors primaryForeground{QStringLiteral("Primary-Foreground")};
inline const NorvColors secondary{QStringLiteral("Secondary")};
}  // namespace NorvAsset::Colors

namespace NorvAsset::Images {
inline const NorvImages applicationIcon{QStringLiteral("ApplicationIcon")};
inline const NorvImages menuBarIcon{QStringLiteral("tray-icon")};
inline const NorvImages spine{QStringLiteral("spine")};
}  // namespace NorvAsset::Images

namespace NorvAsset {
std::array<NorvColors, 10> allColors();
std::array<NorvImages, 3> allImages();
}  // namespace NorvAsset

}  // namespace norv::shell
