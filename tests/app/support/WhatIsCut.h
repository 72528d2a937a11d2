#pragma once

// What a window cuts of its own content on the screen it is on: the check behind the large-text
// shots (LargeTextShots.cpp).

#include <QRect>
#include <QWidget>

#include <string>

namespace norv::test {

// The primary screen's room for windows.
QRect screenArea();

// What is cut on `window`: labels whose text needs more room than they have or that run out of
// a widget around them or past its shape, a plot's text its chart shortened, buttons off the
// screen (outside a scrolling area) or over another control, and the window itself when larger
// than the screen. Empty when nothing is.
// `overlaid`: a button the design lays over the card it closes.
std::string whatIsCut(QWidget& window, const QWidget* overlaid = nullptr);

}  // namespace norv::test
