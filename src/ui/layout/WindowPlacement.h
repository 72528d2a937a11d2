#pragma once

// Where windows go on the desktop, and what the X server tells of it.

#include <QRect>
#include <QSize>

namespace norv::ui {

// Room left above a window for the title bar the desktop draws.
inline constexpr int kTitleBarAllowance = 40;

// A titled window that would rather be `preferred` (its inside), on a screen whose free area
// (panels left out) is `available`: the size shrinks to fit below its title bar, never under
// `minimum` unless the free area is smaller still; the position (top left of the title bar)
// centres it on that area, never above it. A caller lowers the window's minimum to the size.
QRect placeOnScreen(QSize preferred, QSize minimum, const QRect& available);

// Whether a client of the X server owns `selection` (false off X11).
bool x11SelectionHasOwner(const char* selection);

}  // namespace norv::ui
