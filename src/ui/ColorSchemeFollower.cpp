/*
 * Registers a callback with the desktop colour-scheme source that turns each reported preference
 * into an appearance override on the theme. It unregisters when destroyed.
 */
#include "ui/ColorSchemeFollower.h"

#include <QPointer>

#include "core/logging/Logging.h"

namespace norv::ui {

using ports::ColorSchemePreference;

ColorSchemeFollower::ColorSchemeFollower(ports::IColorScheme& scheme, Theme& theme, QObject* parent)
    : QObject(parent), scheme_(scheme) {
  // The QPointer drops calls that arrive after this object is gone. Reports with no preference are
  // logged and change nothing.
  scheme_.follow([self = QPointer(this), &theme](std::optional<ColorSchemePreference> preference) {
    if (!self) return;
    const std::optional<Appearance> appearance = appearanceFor(preference);
    if (!appearance) {
      qCInfo(lcNorvApp) << "The desktop tells no colour scheme: the windows keep their appearance";
      return;
    }
    qCInfo(lcNorvApp) << "The desktop's colour scheme:" << (*appearance == Appearance::Dark ? "dark" : "light");
    theme.setAppearanceOverride(appearance);
  });
}

// An empty callback replaces the one registered above.
ColorSchemeFollower::~ColorSchemeFollower() { scheme_.follow({}); }

std::optional<Appearance> ColorSchemeFollower::appearanceFor(std::optional<ColorSchemePreference> preference) {
  if (!preference) return std::nullopt;
  // Any preference other than dark maps to Light. Only an absent preference gives none.
  return *preference == ColorSchemePreference::dark ? Appearance::Dark : Appearance::Light;
}

}  // namespace norv::ui
