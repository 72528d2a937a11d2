/*
 * StyledButton is a QAbstractButton that hands sizing, painting and its hover, show and hide
 * events to a swappable ButtonStyle. Each style hangs its helpers (animations, cursor handling) on
 * the button in attach() and registers them with own(), so they are deleted along with the style.
 * NorvButtonStyle crossfades its label and a turning ring through one progress value. It lets the
 * ring turn only while the ring can be seen. SecondaryButtonStyle animates a translucent fill on
 * hover, and TextButtonStyle draws the bare label.
 */
#include "ui/controls/ButtonStyles.h"

#include "ui/KitStyle.h"
#include "ui/controls/FocusRing.h"
#include "ui/effects/Animation.h"
#include "ui/effects/WidgetEffects.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace norv::ui {

namespace {

QSizeF textSize(const QString& text, const QFont& font) {
  const QFontMetricsF metrics(font);
  return {std::ceil(metrics.horizontalAdvance(text)), std::ceil(metrics.height())};
}

// Rounds up again, because padding is added in qreal after textSize.
QSize toSize(QSizeF s) {
  return QSize(static_cast<int>(std::ceil(s.width())), static_cast<int>(std::ceil(s.height())));
}

// save/restore keeps the pen, brush and antialiasing from leaking into the label that is drawn
// after the fill.
void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawRoundedRect(rect, radius, radius);
  painter.restore();
}

}  // namespace

QPainterPath CustomSpinnerStyle::ringPath(QPointF centre) const {
  const QRectF square(centre.x() - size / 2, centre.y() - size / 2, size, size);
  // Angles run counter-clockwise on screen in Qt; the ring is traced
  // clockwise from three o'clock and starts after the gap.
  const qreal gapDegrees = kGapFraction * 360;
  QPainterPath path;
  // With kGapFraction 0.3 the gap is 108°: the path starts 108° clockwise of three o'clock and
  // sweeps the remaining 252° clockwise, ending at three o'clock.
  path.arcMoveTo(square, -gapDegrees);
  path.arcTo(square, -gapDegrees, -(360 - gapDegrees));
  return path;
}

void CustomSpinnerStyle::paint(QPainter& painter, QPointF centre, qreal rotationDegrees) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Translating before rotating makes the ring turn about its own centre, which is why ringPath is
  // built around the origin.
  painter.translate(centre);
  painter.rotate(rotationDegrees);
  QPen pen(color, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
  pen.setMiterLimit(10);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(ringPath(QPointF(0, 0)));
  painter.restore();
}

ButtonStyle::~ButtonStyle() {
  // A helper the button has already destroyed reads as null through QPointer, so deleting it here
  // does nothing.
  for (const QPointer<QObject>& object : owned_) delete object.data();
}

void ButtonStyle::drawLabel(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                            const QColor& color) {
  painter.save();
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
  painter.restore();
}

// makeKeyboardControl runs before setButtonStyle so the focus ring already exists when the style's
// corner radius is handed to it.
StyledButton::StyledButton(const QString& text, std::unique_ptr<ButtonStyle> style, QWidget* parent)
    : QAbstractButton(parent) {
  setText(text);
  setAttribute(Qt::WA_Hover);
  makeKeyboardControl(this, 0);
  setButtonStyle(std::move(style));
}

StyledButton::~StyledButton() = default;

void StyledButton::setButtonStyle(std::unique_ptr<ButtonStyle> style) {
  // Replacing style_ destroys the previous style, and with it every helper it owned, before the
  // new style attaches. style must not be null, since it is dereferenced at once.
  style_ = std::move(style);
  style_->attach(*this);
  if (FocusRing* ring = FocusRing::of(this)) ring->setCornerRadius(style_->cornerRadius());
  applySizePolicy();
  updateGeometry();
  update();
}

void StyledButton::applySizePolicy() {
  // Full width takes whatever width the container offers; otherwise the
  // button is exactly as wide as its label and padding.
  setSizePolicy(style_->isFullWidth() ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
  if (style_->isFullWidth()) fullWidth(this);
}

QSize StyledButton::sizeHint() const { return style_->sizeHint(*this); }
// The minimum equals the hint, so a layout never squeezes the button below its label plus padding.
QSize StyledButton::minimumSizeHint() const { return style_->sizeHint(*this); }

void StyledButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Styles multiply this opacity into their own, so a disabled button stays at half opacity even
  // while it crossfades.
  painter.setOpacity(paintOpacity());
  style_->paint(painter, *this);
}

void StyledButton::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  style_->hoverChanged(*this, true);
}

void StyledButton::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  style_->hoverChanged(*this, false);
}

void StyledButton::showEvent(QShowEvent* event) {
  QAbstractButton::showEvent(event);
  style_->shown(*this);
}

void StyledButton::hideEvent(QHideEvent* event) {
  QAbstractButton::hideEvent(event);
  style_->hidden(*this);
}

void StyledButton::changeEvent(QEvent* event) {
  QAbstractButton::changeEvent(event);
  // Only TextButtonStyle sizes itself from button.font(), but the hint is refreshed for any font
  // change.
  if (event->type() == QEvent::FontChange) updateGeometry();
}

// --- primary ---------------------------------------------------------------

NorvButtonStyle::NorvButtonStyle(bool isLoading, bool isFullWidth)
    : ButtonStyle(isFullWidth), loading_(isLoading), progress_(isLoading ? 1 : 0) {}

void NorvButtonStyle::attach(StyledButton& button) {
  button_ = &button;
  // The pointer is kept for the animation lambdas, which repaint through it. The lambdas are
  // connected with the button as context, so they stop with it.
  own(cursorPointerOnHover(&button, true));

  rotationAnimation_ = own(new QVariantAnimation(&button));
  rotationAnimation_->setStartValue(0.0);
  rotationAnimation_->setEndValue(360.0);
  rotationAnimation_->setDuration(kTurnMs);
  // Loops forever, turning 0→360° once every kTurnMs (1000 ms).
  rotationAnimation_->setLoopCount(-1);
  QObject::connect(rotationAnimation_, &QVariantAnimation::valueChanged, &button, [this](const QVariant& v) {
    rotation_ = v.toReal();
    button_->update();
  });

  fadeAnimation_ = own(new QVariantAnimation(&button));
  fadeAnimation_->setDuration(kFadeMs);
  fadeAnimation_->setEasingCurve(QEasingCurve::Linear);
  QObject::connect(fadeAnimation_, &QVariantAnimation::valueChanged, &button, [this](const QVariant& v) {
    progress_ = v.toReal();
    button_->update();
  });
  // Once a fade ends, the ring stops if it has faded out.
  QObject::connect(fadeAnimation_, &QVariantAnimation::finished, &button, [this] { updateRotation(); });
}

void NorvButtonStyle::updateRotation() {
  if (!rotationAnimation_) return;
  // While fading out, loading_ is false but progress_ is still above 0 (say 0.4), so the ring
  // keeps turning until the fade finishes.
  const bool seen = button_ && button_->isVisible() && (loading_ || progress_ > 0);
  if (seen && rotationAnimation_->state() != QAbstractAnimation::Running)
    rotationAnimation_->start();
  else if (!seen)
    rotationAnimation_->stop();
}

void NorvButtonStyle::setLoading(bool loading) {
  if (loading == loading_) return;
  loading_ = loading;
  // The swap is animated only under the pointer (the animation follows
  // "hovered and not loading"); elsewhere label and ring trade places at once.
  if (!fadeAnimation_ || !hovered_) {
    if (fadeAnimation_) fadeAnimation_->stop();
    progress_ = loading ? 1 : 0;
    if (button_) button_->update();
    updateRotation();
    return;
  }
  fadeAnimation_->stop();
  // The fade starts from the current progress, so reversing halfway (0.4 back to 0) does not jump.
  fadeAnimation_->setStartValue(progress_);
  fadeAnimation_->setEndValue(loading ? 1.0 : 0.0);
  fadeAnimation_->start();
  // Called after start so a fade towards loading sets the ring turning at once.
  updateRotation();
}

QSize NorvButtonStyle::sizeHint(const StyledButton& button) const {
  // Label and spinner share one stack, so loading never changes the size.
  const QSizeF label = textSize(button.text(), systemFont(FontSize::regular)) + QSizeF(0, 1);
  // Example: a 60×18 label gives a 60×20 stack, because the 20 px spinner is taller.
  const QSizeF stack(std::max(label.width(), kSpinnerSize), std::max(label.height(), kSpinnerSize));
  return toSize(stack + QSizeF(2 * Padding::m, 2 * Padding::s));
}

void NorvButtonStyle::paint(QPainter& painter, const StyledButton& button) const {
  const QRectF rect = button.rect();
  fillRounded(painter, rect, kRadius, primaryColor());
  const QRectF content = rect.adjusted(Padding::m, Padding::s, -Padding::m, -Padding::s);
  const qreal base = painter.opacity();
  // At progress 0.25 the ring is drawn at a quarter of the base opacity and the label at three
  // quarters. At 0 or 1 the invisible layer is skipped.
  if (progress_ > 0) {
    painter.setOpacity(base * progress_);
    CustomSpinnerStyle{kSpinnerSize, secondaryColor()}.paint(painter, content.center(), rotation_);
  }
  if (progress_ < 1) {
    painter.setOpacity(base * (1 - progress_));
    drawLabel(painter, content.adjusted(0, 0, 0, -1), button.text(), systemFont(FontSize::regular), secondaryColor());
  }
  painter.setOpacity(base);
}

void NorvButtonStyle::hoverChanged(StyledButton& button, bool hovered) {
  // Only recorded: it decides whether the next setLoading fades or swaps at once.
  hovered_ = hovered;
  button.update();
}

void NorvButtonStyle::shown(StyledButton&) { updateRotation(); }

void NorvButtonStyle::hidden(StyledButton&) {
  // The fade is settled first, so updateRotation sees the final progress. Because the button no
  // longer counts as visible, the ring stops.
  finishNow(fadeAnimation_);
  updateRotation();
}

// --- secondary -------------------------------------------------------------

SecondaryButtonStyle::SecondaryButtonStyle(bool isFullWidth, Role role) : ButtonStyle(isFullWidth), role_(role) {}

void SecondaryButtonStyle::attach(StyledButton& button) {
  own(cursorPointerOnHover(&button, true));
  hoverAnimation_ = own(new QVariantAnimation(&button));
  hoverAnimation_->setDuration(kHoverMs);
  hoverAnimation_->setEasingCurve(QEasingCurve::Linear);
  // The lambda keeps a reference to the button, which is safe because the button is also the
  // connection's context.
  QObject::connect(hoverAnimation_, &QVariantAnimation::valueChanged, &button, [this, &button](const QVariant& v) {
    tint_ = v.toReal();
    button.update();
  });
}

QSize SecondaryButtonStyle::sizeHint(const StyledButton& button) const {
  return toSize(textSize(button.text(), systemFont(FontSize::small)) + QSizeF(2 * Padding::m, 2 * Padding::s));
}

void SecondaryButtonStyle::paint(QPainter& painter, const StyledButton& button) const {
  const QColor ink = role_ == Role::destructive ? errorTextColor() : primaryColor();
  QColor fill = ink;
  // The fill is the label's ink at the tint alpha; 0.1 gives the primary colour at 10 %. A
  // destructive role uses the error colour for both fill and label.
  fill.setAlphaF(static_cast<float>(tint_));
  fillRounded(painter, button.rect(), kRadius, fill);
  drawLabel(painter, QRectF(button.rect()).adjusted(Padding::m, Padding::s, -Padding::m, -Padding::s), button.text(),
            systemFont(FontSize::small), ink);
}

void SecondaryButtonStyle::hoverChanged(StyledButton& button, bool hovered) {
  // Repeated hover reports are ignored, so a running animation is not restarted.
  if (hovered == hovered_) return;
  hovered_ = hovered;
  if (!hoverAnimation_) {
    tint_ = hovered ? kHoverTint : kTint;
    button.update();
    return;
  }
  hoverAnimation_->stop();
  // The animation starts from the current tint, so leaving at 0.15 fades back to 0.1 without a
  // jump.
  hoverAnimation_->setStartValue(tint_);
  hoverAnimation_->setEndValue(hovered ? kHoverTint : kTint);
  hoverAnimation_->start();
}

void SecondaryButtonStyle::hidden(StyledButton&) { finishNow(hoverAnimation_); }

// --- text ------------------------------------------------------------------

void TextButtonStyle::attach(StyledButton& button) { own(cursorPointerOnHover(&button, true)); }

QSize TextButtonStyle::sizeHint(const StyledButton& button) const {
  // No padding is added, so the widget is exactly the text.
  return toSize(textSize(button.text(), button.font()));
}

void TextButtonStyle::paint(QPainter& painter, const StyledButton& button) const {
  // No fill is drawn; only the label.
  drawLabel(painter, button.rect(), button.text(), button.font(), primaryColor());
}

}  // namespace norv::ui
