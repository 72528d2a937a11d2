#pragma once

// What the kit's rule tests share: the kit installed as the app installs it,
// one appearance per test, and contrast measured on rendered pixels.

#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/KitStyle.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <string>

namespace norv::test {

// Installs the kit and holds one appearance until it goes out of scope.
class KitAppearance {
 public:
  explicit KitAppearance(ui::Appearance appearance) {
    ui::installKit(*qApp);
    ui::Theme::instance().setAppearanceOverride(appearance);
  }
  ~KitAppearance() { ui::Theme::instance().setAppearanceOverride(std::nullopt); }
  KitAppearance(const KitAppearance&) = delete;
  KitAppearance& operator=(const KitAppearance&) = delete;
};

inline const char* appearanceName(ui::Appearance a) { return a == ui::Appearance::Dark ? "dark" : "light"; }

// The highest contrast any pixel of `region` has against `reference`: the
// colour of a glyph, text or edge drawn there, wherever it is in the region.
inline double inkContrast(const QImage& image, const QRect& region, const QColor& reference) {
  double best = 1;
  const QRect r = region.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      best = std::max(best, ui::contrastRatio(image.pixelColor(x, y), reference));
  return best;
}
inline double inkContrast(const QImage& image, const QColor& reference) {
  return inkContrast(image, image.rect(), reference);
}

// The widget laid out at its real size: its size hint, or for a widget whose
// height depends on its width, the height it needs at `width`.
inline QSize realSize(QWidget& widget, int width = -1) {
  widget.ensurePolished();
  if (widget.layout()) widget.layout()->activate();
  const int w = width > 0 ? width : widget.sizeHint().width();
  const int h = widget.hasHeightForWidth() ? widget.heightForWidth(w) : widget.sizeHint().height();
  return {w, std::max(h, widget.minimumSizeHint().height())};
}

// The widgets of `window` (itself included) whose text would not be drawn in the
// kit's font: their object names and classes, for a failure message.
inline std::string widgetsOutsideKitFont(QWidget& window) {
  const QString kit = QFontInfo(ui::kitFont()).family();
  std::string outside;
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* widget : widgets)
    if (QFontInfo(widget->font()).family() != kit)
      outside += std::string(widget->metaObject()->className()) + " '" + widget->objectName().toStdString() + "' (" +
                 QFontInfo(widget->font()).family().toStdString() + ") ";
  return outside;
}

// Shows the window as the one the keys go to.
inline bool showActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

}  // namespace norv::test
