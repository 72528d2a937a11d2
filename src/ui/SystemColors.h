#pragma once

#include "ui/DesignTokens.h"

#include <QColor>

namespace norv::ui {

// The standard system blue and yellow (not design tokens), in shades that
// read on the light and on the dark window.
inline QColor systemBlue(Appearance a) {
  return a == Appearance::Dark ? QColor(0x4C, 0x9A, 0xFF) : QColor(0x0A, 0x63, 0xD1);
}
inline QColor systemYellow(Appearance a) {
  return a == Appearance::Dark ? QColor(0xFF, 0xCC, 0x00) : QColor(0x9A, 0x70, 0x00);
}
inline QColor systemBlue() { return systemBlue(Theme::instance().appearance()); }
inline QColor systemYellow() { return systemYellow(Theme::instance().appearance()); }

}  // namespace norv::ui
