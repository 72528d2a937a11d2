#pragma once

// Makes the kit's theme follow the colour scheme the user chose for the desktop: dark when the
// desktop prefers dark, light when it prefers light or has no preference (the kit's own default).
// Where the desktop does not tell (no settings portal), the theme keeps the appearance it found at
// the start. Qt reads no dark style of GNOME's itself, so without this a dark desktop showed light
// windows under dark title bars.

#include <QObject>

#include <optional>

#include "ports/ColorScheme.h"
#include "ui/DesignTokens.h"

namespace norv::ui {

class ColorSchemeFollower final : public QObject {
  Q_OBJECT
 public:
  ColorSchemeFollower(ports::IColorScheme& scheme, Theme& theme, QObject* parent = nullptr);
  ~ColorSchemeFollower() override;
  ColorSchemeFollower(const ColorSchemeFollower&) = delete;
  ColorSchemeFollower& operator=(const ColorSchemeFollower&) = delete;

  // The appearance a preference asks for; none when the desktop does not tell.
  static std::optional<Appearance> appearanceFor(std::optional<ports::ColorSchemePreference> preference);

 private:
  ports::IColorScheme& scheme_;
};

}  // namespace norv::ui
