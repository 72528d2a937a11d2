#pragma once

// Rendering helpers shared by the widget tests: lay a widget out, paint it
// into an image, save the image for review, and compare pixels.

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <string>

#include "tests/support/TestEnvironment.h"

namespace norv::test {

// Saves an image as <name>.png in the test-output folder, for review.
inline void saveForReview(const QImage& image, const QString& name) {
  image.save(QFile::decodeName((outputDir() / (name.toStdString() + ".png")).native().c_str()));
}

// The widget painted over a transparent background (no window fill), laid out
// at its current size, so pixel checks see only what the widget draws.
inline QImage renderWidget(QWidget& widget) {
  widget.ensurePolished();
  if (widget.layout()) widget.layout()->activate();
  QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// Lays the widget out at `size` (its own size hint when empty), renders it
// onto the given background and saves it as <name>.png for review.
inline QImage renderToPng(QWidget& widget, const std::string& name, QSize size = {}, QColor background = Qt::white) {
  widget.setAttribute(Qt::WA_DontShowOnScreen);
  widget.show();
  if (widget.layout()) widget.layout()->activate();
  widget.resize(size.isValid() ? size : widget.sizeHint());
  if (widget.layout()) widget.layout()->activate();
  QImage image(widget.size(), QImage::Format_ARGB32);
  image.fill(background);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  saveForReview(image, QString::fromStdString(name));
  return image;
}

// A top-level window as it shows on the desktop: at its own size, over the
// desktop's colour (what a translucent window lets through); saved as <name>.png.
inline QImage renderWindowToPng(QWidget& window, const std::string& name, QColor desktop) {
  if (window.layout()) window.layout()->activate();
  QImage image(window.size(), QImage::Format_ARGB32);
  image.fill(desktop);
  // render() puts the top left of what it paints at the offset: a window cut to a shape paints
  // only its shape, which stays where it is on the window.
  const QRegion shown = window.mask().isEmpty() ? QRegion(window.rect()) : window.mask() & window.rect();
  window.render(&image, shown.boundingRect().topLeft(), QRegion(),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
  saveForReview(image, QString::fromStdString(name));
  return image;
}

// Straight (non-premultiplied) colour of one pixel.
inline QColor pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

inline void hover(QWidget* widget, bool inside) {
  if (inside) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(widget, &enter);
  } else {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
  }
}
inline void hover(QWidget& widget, bool inside) { hover(&widget, inside); }

// Close enough for antialiased or blended pixels: every channel, alpha too,
// within `tolerance`.
inline bool near(QColor a, QColor b, int tolerance = 3) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

// `over` blended onto `under` at the colour's alpha.
inline QColor blend(QColor over, QColor under) {
  const qreal a = over.alphaF();
  return QColor::fromRgbF(over.redF() * a + under.redF() * (1 - a), over.greenF() * a + under.greenF() * (1 - a),
                          over.blueF() * a + under.blueF() * (1 - a));
}

}  // namespace norv::test
