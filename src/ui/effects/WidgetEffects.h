#pragma once

// Small reusable effects for widgets. Those that only change a widget's own
// settings are functions; those that draw around or over their content are
// decorator widgets that take the content as their only child.

#include "ui/DesignTokens.h"
#include "ui/effects/Animation.h"
#include "ui/effects/FadeIn.h"

#include <QCursor>
#include <QGraphicsEffect>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace norv::ui {

// A wrapping label that is never shortened below the height its text needs
// at the width it is given.
void fullHeight(QLabel* label);

// Takes the whole width offered (unlimited maximum width); the widget keeps
// its own height rules.
void fullWidth(QWidget* widget);

// Draws its widget's pixels through an antialiased rounded-rectangle mask.
class RoundedClipEffect : public QGraphicsEffect {
  Q_OBJECT
 public:
  explicit RoundedClipEffect(qreal cornerRadius, QObject* parent = nullptr);
  qreal cornerRadius() const { return radius_; }

 protected:
  void draw(QPainter* painter) override;

 private:
  qreal radius_;
};

// Content clipped to a rounded rectangle of `cornerRadius`.
class RoundedCorner : public QWidget {
  Q_OBJECT
 public:
  RoundedCorner(QWidget* content, qreal cornerRadius, QWidget* parent = nullptr);
  QWidget* content() const { return content_; }

 private:
  QWidget* content_;
};
QWidget* roundedCorner(QWidget* content, qreal cornerRadius);

// A rounded-rectangle outline drawn over `target` (an overlay child that
// follows its size and lets the pointer through). Returns the overlay.
QWidget* roundedBorder(QWidget* target, const QColor& color, qreal lineWidth, qreal cornerRadius);

// While the pointer is over the widget its cursor becomes the pointing hand;
// leaving puts back the cursor it had before. With show = false the cursor
// is never touched.
class CursorPointerOnHover : public QObject {
  Q_OBJECT
 public:
  CursorPointerOnHover(QWidget* target, bool showCursorPointer);
  bool isHovered() const { return hovered_; }
  bool showCursorPointer() const { return show_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* target_;
  bool show_;
  bool hovered_ = false;
  std::optional<QCursor> saved_;
};
CursorPointerOnHover* cursorPointerOnHover(QWidget* target, bool show);

// Draws its widget scaled about its centre without changing the layout.
class ScaleEffect : public QGraphicsEffect {
  Q_OBJECT
 public:
  explicit ScaleEffect(QObject* parent = nullptr);
  void setScale(qreal x, qreal y);
  qreal xScale() const { return x_; }
  qreal yScale() const { return y_; }

 protected:
  QRectF boundingRectFor(const QRectF& rect) const override;
  void draw(QPainter* painter) override;

 private:
  qreal x_ = 1, y_ = 1;
  const QPointF anchor_{0.5, 0.5};  // a unit point of the bounds
};

// Fades the content in after `delay` seconds, each newly built time.
FadeIn* fadeIn(QWidget* content, double delay, double duration, core::ITimerFactory& timers = defaultTimerFactory());

// Fades the content in the first time `id` is shown in this process; when the
// id has already been shown the content comes back unwrapped.
QWidget* fadeInOnce(QWidget* content, const QString& id, double delay, double duration,
                    core::ITimerFactory& timers = defaultTimerFactory());

// The application's current light or dark appearance.
Appearance currentAppearance();

}  // namespace norv::ui
