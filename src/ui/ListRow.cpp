/*
 * Builds one row of an editable list as a horizontal layout: a fixed-size icon label, a text label
 * that takes the spare width, and a hand-drawn round remove button. The button's clicks are
 * forwarded to the callback the caller passes in.
 */
#include "ui/ListRow.h"

#include "ui/DesignTokens.h"
#include "ui/FocusRing.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace norv::ui {

namespace {

// A round button with a cross, grey until the pointer is over it.
class RemoveButton : public QAbstractButton {
 public:
  RemoveButton() {
    setFixedSize(ListRow::kRemoveSize, ListRow::kRemoveSize);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Remove"));
    makeKeyboardControl(this, FocusRing::kCapsule);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) p.setOpacity(0.5);
    // The accent circle and destructive-coloured cross show while the pointer is over the button
    // or it is held down; otherwise only a muted cross is drawn.
    const bool hot = underMouse() || isDown();
    if (hot) {
      QPainterPath circle;
      circle.addEllipse(QRectF(rect()));
      p.fillPath(circle, backgroundAccentColor());
    }
    // Drawn, not an image: a 1.6 px stroke keeps the small cross solid.
    const QColor colour = hot ? destructiveColor() : mutedForegroundColor();
    const QPointF c = QRectF(rect()).center();
    // An arm of 4 gives an 8 × 8 px cross centred in the 24 px button.
    const qreal arm = 4;
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
    p.drawLine(c + QPointF(arm, -arm), c + QPointF(-arm, arm));
  }
};

}  // namespace

ListRow::ListRow(const QPixmap& icon, const QString& text, std::function<void()> onRemove, QWidget* parent)
    : QWidget(parent),
      icon_(new QLabel),
      text_(plainTextLabel(text, systemFont(FontSize::regular))),
      remove_(new RemoveButton) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, static_cast<int>(Padding::xs), 0, static_cast<int>(Padding::xs));
  row->setSpacing(static_cast<int>(Padding::m));
  icon_->setFixedSize(kIconSize, kIconSize);
  // Scaled to 24 px times the device pixel ratio so it stays sharp on dense screens; a null icon
  // leaves the label empty but still 24 px wide, so the texts line up.
  if (!icon.isNull())
    icon_->setPixmap(icon.scaled(QSize(kIconSize, kIconSize) * icon.devicePixelRatio(), Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation));
  text_->setTextInteractionFlags(Qt::NoTextInteraction);
  // Ignored width lets long text shrink with the row instead of pushing the row wider.
  text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  row->addWidget(icon_);
  row->addWidget(text_, 1);
  row->addWidget(remove_);
  remove_->setToolTip(QStringLiteral("Remove"));
  // The callback is moved into the lambda and checked there, so an empty std::function makes a
  // click do nothing.
  connect(remove_, &QAbstractButton::clicked, this, [onRemove = std::move(onRemove)] {
    if (onRemove) onRemove();
  });
}

}  // namespace norv::ui
