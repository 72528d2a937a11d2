#pragma once

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QWidget>

#include <string>

#include "tests/support/TestEnvironment.h"

namespace norv::test {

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
  image.save(QFile::decodeName((outputDir() / (name + ".png")).native().c_str()));
  return image;
}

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

// Close enough for antialiased or blended pixels.
inline bool near(QColor a, QColor b, int tolerance = 12) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// `over` blended onto `under` at the colour's alpha.
inline QColor blend(QColor over, QColor under) {
  const qreal a = over.alphaF();
  return QColor::fromRgbF(over.redF() * a + under.redF() * (1 - a), over.greenF() * a + under.greenF() * (1 - a),
                          over.blueF() * a + under.blueF() * (1 - a));
}

}  // namespace norv::test
