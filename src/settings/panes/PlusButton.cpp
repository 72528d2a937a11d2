/*
 * Builds the add button as a fixed square reachable by Tab, with Return clicking it. Painting
 * draws the accent fill, darkened while pressed, and a primary-colour ring when focused. A tinted
 * plus icon is drawn on top.
 */
#include "settings/panes/PlusButton.h"

#include "settings/panes/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/controls/FocusRing.h"

#include <QPainter>

namespace norv::screens {

PlusButton::PlusButton(const QString& accessibleName, QWidget* parent) : QAbstractButton(parent) {
  setAccessibleName(accessibleName);
  setPlainToolTip(this, accessibleName);
  setFixedSize(kSide, kSide);
  setFocusPolicy(Qt::TabFocus);
  ui::clickOnReturn(this);
  ui::pointingHandOnHover(this);
}

QColor PlusButton::glyphColor() const { return ui::readableOn(ui::backgroundAccentColor()); }

void PlusButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QColor fill = ui::backgroundAccentColor();
  // The pressed look is the same fill darkened by 8.
  if (isDown()) fill = ui::darkerColor(fill, 8);
  p.setPen(hasFocus() ? QPen(ui::primaryColor(), 1.5) : QPen(Qt::NoPen));
  p.setBrush(fill);
  // The 0.75 inset is half the 1.5 pen width, so the focus ring's stroke stays inside the widget.
  p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 12, 12);
  // White on the accent of the dark look; the light look's accent needs the dark glyph.
  if (const auto icon = ui::tintedImage(QStringLiteral("plus"), QSize(16, 16), glyphColor()))
    p.drawPixmap(QRect(QPoint(8, 8), QSize(16, 16)), *icon);
}

}  // namespace norv::screens
