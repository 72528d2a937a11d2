#include "ui/controls/FocusRing.h"

#include "ui/DesignTokens.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace norv::ui {

namespace {

constexpr const char* kRingProperty = "norvFocusRing";

// Clicks the button on Return or Enter; Space is the button's own.
class ReturnClicks : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !button->isEnabled() || (key != Qt::Key_Return && key != Qt::Key_Enter)) return false;
    button->click();
    return true;
  }
};

}  // namespace

FocusRing::FocusRing(QWidget* control, QWidget* frame, qreal radius, bool onMouseFocus)
    : QWidget(frame), control_(control), frame_(frame), radius_(radius), onMouseFocus_(onMouseFocus) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  QWidget::hide();
  control->installEventFilter(this);
  if (frame != control) frame->installEventFilter(this);
  connect(&Theme::instance(), &Theme::appearanceChanged, this, qOverload<>(&QWidget::update));
}

FocusRing* FocusRing::attach(QWidget* control, qreal cornerRadius, QWidget* frame, bool onMouseFocus) {
  if (!control) return nullptr;
  if (FocusRing* existing = of(control)) return existing;
  if (control->focusPolicy() == Qt::NoFocus) control->setFocusPolicy(Qt::StrongFocus);
  auto* ring = new FocusRing(control, frame ? frame : control, cornerRadius, onMouseFocus);
  control->setProperty(kRingProperty, QVariant::fromValue(static_cast<QObject*>(ring)));
  QObject::connect(ring, &QObject::destroyed, control, [control] { control->setProperty(kRingProperty, QVariant()); });
  return ring;
}

FocusRing* FocusRing::of(const QWidget* control) {
  return control ? qobject_cast<FocusRing*>(control->property(kRingProperty).value<QObject*>()) : nullptr;
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      if (watched == control_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        setShown(onMouseFocus_ || reason != Qt::MouseFocusReason);
      }
      break;
    case QEvent::FocusOut:
      if (watched == control_) setShown(false);
      break;
    case QEvent::MouseButtonPress:
      // A click on a focused button is pointer use: the ring goes.
      if (watched == control_ && !onMouseFocus_) setShown(false);
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
    case QEvent::ParentChange:
      // The frame or a widget between it and the ring's host moved.
      if (shown_ && watched != control_.data()) follow();
      if (shown_ && watched == control_.data() && control_ == frame_) follow();
      break;
    default:
      break;
  }
  return false;
}

void FocusRing::setShown(bool shown) {
  shown_ = shown;
  if (shown) {
    follow();
    return;
  }
  QWidget::hide();
  // Back under the frame, so it lives and dies with its control.
  if (frame_ && parentWidget() != frame_) setParent(frame_);
}

namespace {

// The nearest ancestor with room for the ring around `frame`: a field that
// fills a margin-less wrapper would otherwise have its ring cut off. Stops at
// a scroll area's viewport, which clips what it shows.
QWidget* ringHost(QWidget* frame, int out) {
  QWidget* host = frame->parentWidget();
  if (!host) return frame;
  QRect ring = frame->geometry().adjusted(-out, -out, out, out);
  while (!host->rect().contains(ring) && host->parentWidget() && !host->isWindow() &&
         host->objectName() != QLatin1String("qt_scrollarea_viewport")) {
    ring.translate(host->pos());
    host = host->parentWidget();
  }
  return host;
}

}  // namespace

void FocusRing::follow() {
  if (!frame_ || !frame_->isVisible()) {
    QWidget::hide();
    return;
  }
  const int out = kGap + static_cast<int>(kLineWidth);
  QWidget* host = ringHost(frame_, out);
  if (host != parentWidget()) setParent(host);
  // Moves of the widgets between the frame and the host move the frame too.
  for (QWidget* w = frame_->parentWidget(); w && w != host; w = w->parentWidget()) w->installEventFilter(this);
  if (host == frame_)
    setGeometry(frame_->rect());  // a top-level control: the ring goes inside
  else
    setGeometry(QRect(frame_->mapTo(host, QPoint(0, 0)), frame_->size()).adjusted(-out, -out, out, out));
  raise();
  QWidget::show();
  update();
}

void FocusRing::paintEvent(QPaintEvent*) {
  if (!frame_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal half = kLineWidth / 2;
  const QRectF ring = QRectF(rect()).adjusted(half, half, -half, -half);
  const qreal inner = radius_ < 0 ? frame_->height() / 2.0 : radius_;
  const qreal r = parentWidget() == frame_ ? inner : inner + kGap + half;
  QPainterPath path;
  path.addRoundedRect(ring, r, r);
  p.strokePath(path, QPen(color_.value_or(primaryColor()), kLineWidth));
}

void makeKeyboardControl(QWidget* button, qreal cornerRadius) {
  if (!button) return;
  button->setFocusPolicy(Qt::StrongFocus);
  FocusRing::attach(button, cornerRadius);
  clickOnReturn(button);
}

void clickOnReturn(QWidget* button) {
  if (!button) return;
  // Found by name: a class without its own meta-object matches any child.
  static const QString kName = QStringLiteral("norvReturnClicks");
  if (button->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) return;
  auto* filter = new ReturnClicks(button);
  filter->setObjectName(kName);
  button->installEventFilter(filter);
}

}  // namespace norv::ui
