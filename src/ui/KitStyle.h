#pragma once

// The kit applied to the whole application: the desktop's font, the kit's
// palette in the current appearance, and one proxy style that draws Qt's stock
// controls (combo box, spin box, time edit, line edit, check box, radio
// button, multi-line text, list views, scroll bars and scroll areas) in kit
// terms: card fill, a 1 px border, 6 px corners, primary accents and the
// focus ring. Screens use the stock widgets as they are; installKit() once in
// main() is all it takes.

#include <QFont>
#include <QIcon>
#include <QProxyStyle>
#include <QStringList>

class QApplication;

namespace norv::ui {

// The design's body size: the other sizes of the design keep their ratio to
// it, so the body text is the desktop's size and the rest follows.
inline constexpr double kDesignBodySize = 14;
// No text is smaller than this, whatever the desktop or a ratio asks for.
inline constexpr double kReadableMinimumPoints = 8;
inline constexpr int kReadableMinimumPixels = 11;

// The desktop's family and size at regular weight, never below the readable minimum.
QFont applicationFont(const QFont& desktopFont);

// `body` scaled by designSize / kDesignBodySize (a size of the design, 14 being
// the body text's), never below the readable minimum, at the given weight.
QFont scaledFont(const QFont& body, double designSize, QFont::Weight weight);

// The kit's font on this machine, whether or not installKit() ran: every window the
// app opens and every kit size starts from it.
QFont kitFont();

// Sets the font, the style and the palette, and keeps the palette in step
// with the appearance. Call once, after the QApplication exists.
void installKit(QApplication& app);
// The app's icon at the sizes window systems ask for; installKit() gives it to every window.
QIcon applicationWindowIcon();

class KitStyle : public QProxyStyle {
  Q_OBJECT
 public:
  static constexpr qreal kFieldRadius = 6;
  static constexpr int kFieldHeight = 30;
  static constexpr int kIndicatorSize = 16;

  KitStyle();

  void polish(QWidget* widget) override;
  void unpolish(QWidget* widget) override;
  void polish(QPalette& palette) override;
  using QProxyStyle::polish;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget = nullptr) const override;
  QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace norv::ui
