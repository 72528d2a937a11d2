#pragma once

#include <QGraphicsEffect>

namespace norv::ui {

// How content enters and leaves the countdown pill: it fades in, grows out of
// an edge and comes into focus. The compact content grows sideways from the
// leading edge (x scale 0 to 1); the expanded content grows down from the
// top (y scale 0.6 to 1). Both start blurred by kBlur.
class PillTransition : public QGraphicsEffect {
  Q_OBJECT
 public:
  enum class Kind { compact, expanded };
  static constexpr qreal kBlur = 10;
  static constexpr qreal kExpandedStartScale = 0.6;

  explicit PillTransition(Kind kind, QObject* parent = nullptr);

  Kind kind() const { return kind_; }
  // 0: gone, 1: in place (then the content paints directly).
  qreal progress() const { return progress_; }
  void setProgress(qreal progress);

  qreal opacity() const { return progress_; }
  qreal xScale() const;
  qreal yScale() const;
  qreal blurRadius() const { return kBlur * (1 - progress_); }
  // The fixed point of the scale, as a unit point of the content's bounds.
  QPointF anchor() const;

 protected:
  QRectF boundingRectFor(const QRectF& rect) const override;
  void draw(QPainter* painter) override;

 private:
  Kind kind_;
  qreal progress_ = 1;
};

}  // namespace norv::ui
