/*
 * Gathers reusable widget treatments that work in three ways. Some change a widget's size policy.
 * Some install a QGraphicsEffect that repaints the widget's own rendered pixmap, masked to rounded
 * corners or scaled about its centre. Others attach a helper that hears the target's events
 * through an event filter: a border overlay that follows resizes, and a cursor swap on hover. The
 * effect, the overlay and the cursor helper are each parented to the widget they serve. fadeInOnce
 * keeps a process-wide set of ids, so a given content fades in only the first time.
 */
#include "ui/effects/WidgetEffects.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace norv::ui {

namespace {

// Passing owner to the constructor installs the layout on owner. The margin is rounded to whole
// pixels.
QVBoxLayout* tightLayout(QWidget* owner, qreal margin = 0) {
  auto* layout = new QVBoxLayout(owner);
  const int m = static_cast<int>(std::lround(margin));
  layout->setContentsMargins(m, m, m, m);
  layout->setSpacing(0);
  return layout;
}

}  // namespace

void fullHeight(QLabel* label) {
  label->setWordWrap(true);
  QSizePolicy policy = label->sizePolicy();
  // A Minimum vertical policy combined with height-for-width makes the layout ask the label for
  // its height at its actual width and never give it less.
  policy.setVerticalPolicy(QSizePolicy::Minimum);
  policy.setHeightForWidth(true);
  label->setSizePolicy(policy);
}

void fullWidth(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setHorizontalPolicy(QSizePolicy::Expanding);
  widget->setSizePolicy(policy);
  // Lifts any earlier width cap, which would otherwise stop the Expanding policy from taking
  // effect.
  widget->setMaximumWidth(QWIDGETSIZE_MAX);
}

RoundedClipEffect::RoundedClipEffect(qreal cornerRadius, QObject* parent)
    : QGraphicsEffect(parent), radius_(cornerRadius) {}

void RoundedClipEffect::draw(QPainter* painter) {
  QPoint offset;
  // NoPad makes the mask cover exactly the widget's own pixels.
  const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
  if (source.isNull()) return;
  // Mask with an antialiased shape: clipping paths are not antialiased.
  QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const qreal dpr = source.devicePixelRatio();
  // Working at ratio 1 keeps the mask and the image in the same pixel coordinates. The corner
  // radius is scaled by dpr below instead.
  image.setDevicePixelRatio(1);
  QImage mask(image.size(), QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter shape(&mask);
    shape.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The radius is in device pixels: 8 logical at dpr 2 gives a 16-pixel corner.
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(image.size())), radius_ * dpr, radius_ * dpr);
    shape.fillPath(path, Qt::black);
  }
  {
    // Every pixel is touched, so what lies outside the shape is cleared.
    QPainter apply(&image);
    // DestinationIn scales each image pixel by the mask's alpha, so pixels on the antialiased edge
    // fade in proportion to their coverage.
    apply.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    apply.drawImage(0, 0, mask);
  }
  // Restoring the ratio makes drawImage place the result at its logical size.
  image.setDevicePixelRatio(dpr);
  painter->drawImage(offset, image);
}

RoundedCorner::RoundedCorner(QWidget* content, qreal cornerRadius, QWidget* parent)
    : QWidget(parent), content_(content) {
  // Zero margins let the content fill the decorator, so the clipped rectangle is the content's own
  // bounds.
  tightLayout(this)->addWidget(content_);
  setGraphicsEffect(new RoundedClipEffect(cornerRadius, this));
}

// The wrapper has no parent. Adding content to its layout reparents the content into the wrapper.
QWidget* roundedCorner(QWidget* content, qreal cornerRadius) { return new RoundedCorner(content, cornerRadius); }

namespace {

class BorderOverlay : public QWidget {
 public:
  BorderOverlay(QWidget* target, const QColor& color, qreal lineWidth, qreal radius)
      : QWidget(target), color_(color), width_(lineWidth), radius_(radius) {
    // Clicks pass through to the target beneath. With no system background, only the outline is
    // painted over the target.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(target->rect());
    // Filtering the target's events lets the overlay follow resizes and stay above children added
    // later.
    target->installEventFilter(this);
    raise();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parentWidget()) {
      if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
      // A child added to the target would otherwise stack above the overlay and hide the outline.
      if (event->type() == QEvent::ChildAdded) raise();
    }
    // Never consumes an event, so the target still handles every one.
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on rect(), so the half of the line outside the widget is cut off by the
    // widget's edge.
    QPen pen(color_, width_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The line straddles the outline of the view's own rectangle.
    p.drawRoundedRect(QRectF(rect()), radius_, radius_);
  }

 private:
  QColor color_;
  qreal width_;
  qreal radius_;
};

}  // namespace

QWidget* roundedBorder(QWidget* target, const QColor& color, qreal lineWidth, qreal cornerRadius) {
  return new BorderOverlay(target, color, lineWidth, cornerRadius);
}

CursorPointerOnHover::CursorPointerOnHover(QWidget* target, bool showCursorPointer)
    : QObject(target), target_(target), show_(showCursorPointer) {
  target_->installEventFilter(this);
}

bool CursorPointerOnHover::eventFilter(QObject* watched, QEvent* event) {
  // With show_ false every event passes untouched. hovered_ makes a repeated Enter or an unmatched
  // Leave do nothing.
  if (watched != target_ || !show_) return false;
  if (event->type() == QEvent::Enter && !hovered_) {
    hovered_ = true;
    // Only a cursor set explicitly on the widget is remembered. Otherwise Leave unsets the cursor,
    // so the widget inherits its parent's again.
    saved_ = target_->testAttribute(Qt::WA_SetCursor) ? std::optional<QCursor>(target_->cursor()) : std::nullopt;
    target_->setCursor(Qt::PointingHandCursor);
  } else if (event->type() == QEvent::Leave && hovered_) {
    hovered_ = false;
    if (saved_)
      target_->setCursor(*saved_);
    else
      target_->unsetCursor();
    saved_.reset();
  }
  // Always returns false, so the target still receives its enter and leave events.
  return false;
}

CursorPointerOnHover* cursorPointerOnHover(QWidget* target, bool show) {
  return new CursorPointerOnHover(target, show);
}

// Starts disabled, so until a scale other than 1 is set the widget paints as if no effect were
// installed.
ScaleEffect::ScaleEffect(QObject* parent) : QGraphicsEffect(parent) { setEnabled(false); }

void ScaleEffect::setScale(qreal x, qreal y) {
  if (x == x_ && y == y_) return;
  x_ = x;
  y_ = y;
  // At rest the widget paints directly, without the effect.
  setEnabled(x_ != 1 || y_ != 1);
  updateBoundingRect();
  update();
}

QRectF ScaleEffect::boundingRectFor(const QRectF& rect) const {
  // The anchor point within rect. The scaled rectangle below keeps this point fixed.
  const QPointF a(rect.left() + anchor_.x() * rect.width(), rect.top() + anchor_.y() * rect.height());
  const QRectF scaled(a.x() - (a.x() - rect.left()) * x_, a.y() - (a.y() - rect.top()) * y_, rect.width() * x_,
                      rect.height() * y_);
  // The union with the unscaled rect means shrinking still repaints the area the widget covered
  // before. For example, rect 0,0 100×40 at scale 1.2 about the centre gives -10,-4 120×48.
  return rect.united(scaled);
}

void ScaleEffect::draw(QPainter* painter) {
  QPoint offset;
  const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
  if (source.isNull()) return;
  // The pixmap's logical size, so the anchor lands at the centre at any pixel ratio.
  const QSizeF size = QSizeF(source.size()) / source.devicePixelRatio();
  const QPointF a(offset.x() + anchor_.x() * size.width(), offset.y() + anchor_.y() * size.height());
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->translate(a);
  painter->scale(x_, y_);
  painter->translate(-a);
  painter->drawPixmap(offset, source);
  painter->restore();
}

FadeIn* fadeIn(QWidget* content, double delay, double duration, core::ITimerFactory& timers) {
  // The wrapper has no parent, so the caller must place it.
  return new FadeIn(content, FadeInAnimation{delay, duration}, nullptr, timers);
}

QWidget* fadeInOnce(QWidget* content, const QString& id, double delay, double duration, core::ITimerFactory& timers) {
  // An id already shown comes back as the bare content, with no wrapper.
  if (AnimatedRegistry::animatedIds().contains(id)) return content;
  auto* wrapper = new FadeIn(content, FadeInAnimation{delay, duration}, nullptr, timers);
  // The id is recorded when the wrapper emits appeared, not when it is built. Connecting in the
  // wrapper's context ties the lambda to the wrapper's lifetime.
  QObject::connect(wrapper, &FadeIn::appeared, wrapper, [id] { AnimatedRegistry::animatedIds().insert(id); });
  return wrapper;
}

Appearance currentAppearance() { return Theme::instance().appearance(); }

}  // namespace norv::ui
