/*
 * Provides shared pieces for the onboarding slides. These are fixed dark-appearance colours, a
 * label factory, and four self-painting widgets: a translucent rounded Card, a PictureView that
 * draws a named image filled or fitted, a SymbolBadge with an optional halo, and a rounded
 * AppIconView. Each widget stores its settings at construction and draws everything in paintEvent.
 * PictureView and AppIconView fetch their image at the exact size they draw it, and SymbolBadge at
 * the symbol's side.
 */
#include "onboarding/views/OnboardingWidgets.h"

#include "onboarding/OnboardingGeometry.h"
#include "ui/DesignTokens.h"
#include "ui/controls/ElidingLabel.h"

#include <algorithm>

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace norv::onboarding {

QColor primaryText() { return ui::namedColor(ui::ColorName::Primary, ui::Appearance::Dark); }
QColor secondaryText() { return QColor(235, 235, 245, 153); }
QColor cardBorder() { return ui::namedColor(ui::ColorName::Border, ui::Appearance::Dark); }

QLabel* makeLabel(const QString& text, int pixelSize, QFont::Weight weight, const QColor& color,
                  Qt::Alignment alignment, int maxLines, QWidget* parent) {
  QFont font = ui::systemFont(pixelSize, weight);
  // maxLines 0 gives a single-line eliding label; any other value gives a wrapping plain label,
  // and the count itself is not read further.
  QLabel* label = maxLines == 0 ? new ui::ElidingLabel : ui::plainTextLabel(text, font);
  if (maxLines == 0) {
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
  }
  label->setParent(parent);
  ui::setTextColor(label, color);
  // Vertical centring is always added to the requested alignment.
  label->setAlignment(alignment | Qt::AlignVCenter);
  const int lineHeight = QFontMetrics(font).lineSpacing();
  if (maxLines == 0) {
    label->setWordWrap(false);
    // A 1 px minimum width lets layouts shrink the label so that it elides.
    label->setMinimumWidth(1);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The text's own line: a fallback font (Chinese, Japanese) may stand taller than the kit's.
    label->setFixedHeight(std::max(lineHeight + 2, label->sizeHint().height()));
  } else {
    // As many lines as the text needs at this width: larger text never cuts a sentence.
    label->setWordWrap(true);
  }
  return label;
}

Card::Card(QWidget* parent, qreal radius) : QWidget(parent), radius_(radius) {}

void Card::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset puts the 1 px border on whole pixels inside the widget.
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(cardBorder(), 1));
  p.setBrush(QColor(255, 255, 255, 8));
  p.drawRoundedRect(r, radius_, radius_);
}

PictureView::PictureView(const QString& name, Mode mode, qreal cornerRadius, QWidget* parent)
    : QWidget(parent), name_(name), mode_(mode), radius_(cornerRadius) {
  // The natural size comes from the SVG resource; a missing or invalid file leaves natural_ empty,
  // and paintEvent then draws nothing.
  const QString path = QStringLiteral(":/norv/images/%1.svg").arg(name);
  if (QFile::exists(path)) {
    QSvgRenderer renderer(path);
    if (renderer.isValid()) natural_ = renderer.defaultSize();
  }
}

void PictureView::paintEvent(QPaintEvent*) {
  if (natural_.isEmpty()) return;
  QRectF target;
  if (mode_ == Mode::fill) {
    const auto fill = aspectFillRect(natural_, size());
    if (!fill) return;
    target = *fill;
  } else {
    // Fit centres the image: a 200×100 natural size in a 300×300 widget becomes 300×150 at y 75.
    const QSizeF fitted = natural_.scaled(size(), Qt::KeepAspectRatio);
    if (fitted.isEmpty()) return;
    target = QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
  }
  // The image is requested at the target size, so it is fetched again at each new size.
  const auto pixmap = ui::namedImage(name_, target.size().toSize());
  if (!pixmap) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (radius_ > 0) {
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), radius_, radius_);
    p.setClipPath(clip);
  }
  // The flip is applied after the clip, which keeps the rounded clip in place.
  if (mirroredRightToLeft_ && layoutDirection() == Qt::RightToLeft) {
    p.translate(width(), 0);
    p.scale(-1, 1);
  }
  p.drawPixmap(target.topLeft(), *pixmap);
}

SymbolBadge::SymbolBadge(const QString& symbol, const QColor& fill, int side, int symbolSide, qreal radius,
                         const QColor& tint, qreal fillAlpha, bool glow, QWidget* parent)
    : QWidget(parent),
      symbol_(symbol),
      fill_(fill),
      tint_(tint),
      side_(side),
      symbolSide_(symbolSide),
      radius_(radius),
      glow_(glow) {
  fill_.setAlphaF(fillAlpha);
  // The halo needs a 10 px margin on each side: a 40 px side becomes a 60×60 widget.
  const int margin = glow_ ? 10 : 0;
  setFixedSize(side + 2 * margin, side + 2 * margin);
}

void SymbolBadge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int margin = glow_ ? 10 : 0;
  const QRectF square(margin, margin, side_, side_);
  if (glow_) {
    for (int i = margin; i > 0; i -= 2) {  // a soft halo in the badge's colour
      QColor halo = fill_;
      // Rings are drawn from the outermost (i = 10, alpha 0.01) to i = 2 (alpha 0.05·0.8 + 0.01 =
      // 0.05). They overlap, so the halo darkens towards the square.
      halo.setAlphaF(0.05 * (1.0 - double(i) / margin) + 0.01);
      p.setPen(Qt::NoPen);
      p.setBrush(halo);
      p.drawRoundedRect(square.adjusted(-i, -i, i, i), radius_ + i, radius_ + i);
    }
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fill_);
  p.drawRoundedRect(square, radius_, radius_);
  const QSize symbol(symbolSide_, symbolSide_);
  if (auto pixmap = ui::tintedImage(symbol_, symbol, tint_))
    p.drawPixmap(QPointF(square.center().x() - symbolSide_ / 2.0, square.center().y() - symbolSide_ / 2.0), *pixmap);
}

AppIconView::AppIconView(int side, qreal radius, QWidget* parent) : QWidget(parent), radius_(radius) {
  setFixedSize(side, side);
}

void AppIconView::paintEvent(QPaintEvent*) {
  // The icon is fetched at the widget's size on each paint; when none is available, nothing is
  // drawn.
  auto pixmap = ui::Images::applicationIcon(size());
  if (!pixmap) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(rect()), radius_, radius_);
  p.setClipPath(clip);
  p.drawPixmap(0, 0, *pixmap);
}

}  // namespace norv::onboarding
