/*
 * Draws a clock dial and lets the user pick a time of day by pointer, arrow keys or the
 * accessibility value. Every kind of input ends in pick(), which wraps the hour and minute into
 * range and ignores a pick equal to the shown time. It then stores the time through setTime() and
 * emits timePicked. Called from outside, setTime() only repaints and notifies accessibility. A
 * press chooses, from its distance to the centre, which hand later drags move, and that choice
 * lasts until the next press. Painting reads only hour_ and minute_.
 */
#include "sessions/views/ClockFace.h"

#include "sessions/SessionFormats.h"

#include "ui/DesignTokens.h"
#include "ui/controls/AccessibleTraits.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTime>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace norv::sessions {
namespace {
constexpr qreal kInnerShare = 0.62;  // of the radius: the hour dial inside, the minute ring outside
// Presses within a fifth of the radius hit the centre spot. At the default 136 px size, the radius
// is 66, the centre spot reaches 13.2 px and the hour dial reaches 40.92 px.
constexpr qreal kMiddleShare = 0.2;
}  // namespace

ClockFace::ClockFace(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(tr("Time"));
  // A dial whose value is the minute of the day, read out as the time.
  ui::setAccessibleTraits(
      this, {.role = QAccessible::Dial,
             .valueText = [this] { return QLocale().toString(QTime(hour_, minute_), shortTimeFormat()); },
             .value = ui::AccessibleValue{.current = [this] { return double(hour_ * 60 + minute_); },
                                          .minimum = 0,
                                          .maximum = 24 * 60 - 1,
                                          .step = 1,
                                          .set =
                                              [this](double value) {
                                                // An accessible value is rounded and clamped to a
                                                // minute of the day, 0...1439, before it is split:
                                                // 630.4 becomes 630, that is 10:30.
                                                const int total = std::clamp(int(std::lround(value)), 0, 24 * 60 - 1);
                                                pick(total / 60, total % 60);
                                              }}});
}

void ClockFace::setTime(int hour, int minute) {
  // An unchanged time costs no repaint and sends no accessibility event.
  if (hour == hour_ && minute == minute_) return;
  hour_ = hour;
  minute_ = minute;
  update();
  QAccessibleValueChangeEvent changed(this, hour_ * 60 + minute_);
  QAccessible::updateAccessibility(&changed);
}

void ClockFace::pick(int hour, int minute) {
  // The double modulo brings out-of-range and negative input back into range: hour 35 gives 11 and
  // hour -1 gives 23.
  hour = (hour % 24 + 24) % 24;
  minute = (minute % 60 + 60) % 60;
  if (hour == hour_ && minute == minute_) return;
  setTime(hour, minute);
  emit timePicked(hour_, minute_);
}

void ClockFace::pickAt(QPointF point, bool press) {
  const QPointF centre = QRectF(rect()).center();
  const qreal radius = qMin(width(), height()) / 2.0 - 2;
  const QPointF offset = point - centre;
  const qreal distance = std::hypot(offset.x(), offset.y());
  if (press) {
    if (distance < radius * kMiddleShare) {
      // With pick's wrap, adding 12 toggles the half of the day: 9 becomes 21, and 21 becomes 33,
      // which wraps to 9.
      pick(hour_ + 12, minute_);  // the other half of the day
      dragging_ = Hand::none;
      return;
    }
    // The hand is chosen only on a press; later moves keep it even when the pointer crosses from
    // one ring to the other.
    dragging_ = distance < radius * kInnerShare ? Hand::hour : Hand::minute;
  }
  // Clockwise from twelve o'clock, 0...1.
  qreal turn = std::atan2(offset.x(), -offset.y()) / (2 * M_PI);
  // atan2(x, -y) measures clockwise from straight up because screen y grows downward. A point to
  // the right gives 0.25, and a point to the left gives -0.25, which becomes 0.75.
  if (turn < 0) turn += 1;
  if (dragging_ == Hand::hour) {
    // Rounds to the nearest hour mark, and % 12 folds a full turn back to 0. The current half of
    // the day is kept, so pointing right at 15:xx picks 15.
    const int onDial = int(std::lround(turn * 12)) % 12;
    pick(onDial + (hour_ >= 12 ? 12 : 0), minute_);
  } else if (dragging_ == Hand::minute) {
    // Rounds to the nearest minute: a turn of 0.99 gives 59, and 0.995 rounds to 60, which wraps
    // to 0.
    pick(hour_, int(std::lround(turn * 60)) % 60);
  }
}

void ClockFace::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  pickAt(event->position(), true);
}

void ClockFace::mouseMoveEvent(QMouseEvent* event) {
  // Moves act only while the left button is held. After a centre press dragging_ is none, so the
  // moves that follow change nothing.
  if (event->buttons() & Qt::LeftButton) pickAt(event->position(), false);
}

void ClockFace::keyPressEvent(QKeyEvent* event) {
  const int step = event->key() == Qt::Key_Up || event->key() == Qt::Key_Right    ? 1
                   : event->key() == Qt::Key_Down || event->key() == Qt::Key_Left ? -1
                                                                                  : 0;
  if (!step) return QWidget::keyPressEvent(event);
  const int total = hour_ * 60 + minute_ + step;
  // Stepping carries across the hour and wraps past midnight: 23:59 plus one gives a total of
  // 1440, which becomes hour 24 % 24 = 0 and minute 0.
  pick(((total / 60) % 24 + 24) % 24, ((total % 60) + 60) % 60);
}

void ClockFace::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre = QRectF(rect()).center();
  const qreal radius = qMin(width(), height()) / 2.0 - 2;
  const QColor ink = ui::foregroundColor();
  QColor face = ui::backgroundAccentColor();
  face.setAlphaF(0.35);
  p.setPen(QPen(ui::borderColor(), 1));
  p.setBrush(face);
  p.drawEllipse(centre, radius, radius);
  // The focus ring is drawn just inside the border.
  if (hasFocus()) {
    p.setPen(QPen(ui::primaryColor(), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius - 1, radius - 1);
  }

  // Minute ticks on the ring, the hour numbers on the dial.
  for (int tick = 0; tick < 60; ++tick) {
    const qreal angle = tick / 60.0 * 2 * M_PI;
    const QPointF dir(std::sin(angle), -std::cos(angle));
    QColor tickColor = ui::mutedForegroundColor();
    // Every fifth tick is an hour mark, drawn brighter, thicker and longer: it starts at 0.8 of
    // the radius instead of 0.86.
    tickColor.setAlphaF(tick % 5 ? 0.45 : 0.9);
    p.setPen(QPen(tickColor, tick % 5 ? 1 : 1.5));
    p.drawLine(centre + dir * radius * 0.9, centre + dir * radius * (tick % 5 ? 0.86 : 0.8));
  }
  // Hands: the hour hand moves with the minutes, as on a real clock.
  const qreal hourTurn = ((hour_ % 12) + minute_ / 60.0) / 12.0;
  const qreal minuteTurn = minute_ / 60.0;
  const auto hand = [&](qreal turn, qreal length, qreal width, const QColor& color) {
    const qreal angle = turn * 2 * M_PI;
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(std::sin(angle), -std::cos(angle)) * length);
  };
  hand(hourTurn, radius * 0.42, 3, ink);
  hand(minuteTurn, radius * 0.78, 2, ui::primaryColor());
  p.setPen(Qt::NoPen);
  p.setBrush(ui::primaryColor());
  p.drawEllipse(centre, 3.5, 3.5);

  // The labels over the hands, each ringed in the window's colour: a hand never hides one.
  const auto label = [&](const QRectF& box, const QString& text, const QFont& font, const QColor& color) {
    QPainterPath path;
    const QFontMetricsF metrics(font);
    const QPointF origin(box.center().x() - metrics.horizontalAdvance(text) / 2,
                         box.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    path.addText(origin, font, text);
    // The wide stroke in the background colour goes down first and the fill goes over it, which
    // leaves a halo that separates the text from a hand beneath it.
    p.strokePath(path, QPen(ui::backgroundColor(), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, color);
  };
  const QFont font = ui::systemFont(ui::FontSize::small);
  // A 24-hour dial: the half of the day the time is in, 0 to 11 or 12 to 23.
  const int half = hour_ >= 12 ? 12 : 0;
  for (int number = 0; number < 12; ++number) {
    const qreal angle = number / 12.0 * 2 * M_PI;
    const QPointF at = centre + QPointF(std::sin(angle), -std::cos(angle)) * radius * 0.64;
    label(QRectF(at.x() - 10, at.y() - 8, 20, 16), QLocale().toString(half + number), font, ink);
  }
  // Which half of the day: below the centre, or where no hand points (at 18:00 the hour hand
  // points down and the minute hand up, so it goes to a side).
  const auto clear = [&](qreal turn) {
    const auto apart = [turn](qreal handTurn) {
      // The distance between two turns around the circle, the shorter way: 0.95 and 0.05 are 0.1
      // apart, not 0.9. "Clear" needs more than a tenth of a turn from both hands.
      const qreal d = std::fmod(std::abs(turn - handTurn), 1.0);
      return std::min(d, 1.0 - d) > 0.1;
    };
    return apart(hourTurn) && apart(minuteTurn);
  };
  qreal where = 0.5;
  // At 18:00 the hour turn is 0.5 and the minute turn is 0, so the bottom and the top fail and
  // 0.25 (the right side) is used. If no spot is clear, the label stays at the bottom.
  for (const qreal turn : {0.5, 0.0, 0.25, 0.75})
    if (clear(turn)) {
      where = turn;
      break;
    }
  const QPointF at = centre + QPointF(std::sin(where * 2 * M_PI), -std::cos(where * 2 * M_PI)) * radius * 0.3;
  label(QRectF(at.x() - 22, at.y() - 7, 44, 14), half ? QStringLiteral("12\u201323") : QStringLiteral("0\u201311"),
        ui::systemFont(ui::FontSize::extraSmall, QFont::DemiBold), ui::mutedForegroundColor());
}

}  // namespace norv::sessions
