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
// Text in the warning and success colours, dark enough on the light window and
// light enough on the dark one to read at 4.5:1 on a card or a tinted box.
inline QColor warningTextColor(Appearance a) {
  return a == Appearance::Dark ? QColor(0xF2, 0xC1, 0x4E) : QColor(0x8A, 0x5A, 0x00);
}
inline QColor successTextColor(Appearance a) {
  return a == Appearance::Dark ? QColor(0x5C, 0xD6, 0x7D) : QColor(0x1A, 0x7F, 0x37);
}
inline QColor systemBlue() { return systemBlue(Theme::instance().appearance()); }
inline QColor warningTextColor() { return warningTextColor(Theme::instance().appearance()); }
inline QColor successTextColor() { return successTextColor(Theme::instance().appearance()); }
inline QColor systemYellow() { return systemYellow(Theme::instance().appearance()); }

}  // namespace norv::ui
