#pragma once

#include "tests/support/TestEnvironment.h"

#include <QImage>
#include <QLayout>
#include <QString>
#include <QWidget>

namespace norv::ui::test {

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

// Saves a render for review next to the other test artefacts.
inline void saveForReview(const QImage& image, const QString& name) {
  const QString path = QString::fromStdString((norv::test::outputDir() / (name.toStdString() + ".png")).string());
  image.save(path);
}

// Straight (non-premultiplied) colour of one pixel.
inline QColor pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

inline bool near(const QColor& a, const QColor& b, int tolerance = 3) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

}  // namespace norv::ui::test
