#pragma once

// Building blocks shared by the onboarding slides: the dark palette the
// window is drawn in, labels, the cards' look, pictures and symbol badges.

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace norv::onboarding {

// The onboarding window is always dark, whatever the desktop's appearance.
QColor primaryText();
QColor secondaryText();
QColor cardBorder();
inline QColor accentBlue() { return QColor(0x42, 0xa6, 0xff); }
inline QColor systemGreen() { return QColor(0x30, 0xd1, 0x58); }
inline QColor systemOrange() { return QColor(0xff, 0x9f, 0x0a); }
inline QColor systemIndigo() { return QColor(0x5e, 0x5c, 0xe6); }
inline QColor systemPink() { return QColor(0xff, 0x37, 0x5f); }
inline QColor systemPurple() { return QColor(0xbf, 0x5a, 0xf2); }
inline QColor systemBlue() { return QColor(0x0a, 0x84, 0xff); }

// A plain-text label; `maxLines` 0 means one line elided at its end,
// otherwise the text wraps onto as many lines as it needs (the design's count is a hint).
QLabel* makeLabel(const QString& text, int pixelSize, QFont::Weight weight, const QColor& color,
                  Qt::Alignment alignment = Qt::AlignLeft, int maxLines = 0, QWidget* parent = nullptr);

// The look the onboarding cards share: white at 3 %, radius 10, a 1-point border.
class Card : public QWidget {
  Q_OBJECT
 public:
  explicit Card(QWidget* parent = nullptr, qreal radius = 10);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  qreal radius_;
};

// One of our pictures by name, drawn to fit (kept whole) or to fill (cropped
// evenly). A missing or zero-size picture draws nothing.
class PictureView : public QWidget {
  Q_OBJECT
 public:
  enum class Mode { fit, fill };
  PictureView(const QString& name, Mode mode, qreal cornerRadius = 0, QWidget* parent = nullptr);
  bool hasImage() const { return !natural_.isEmpty(); }
  // The picture's own size; empty when there is none.
  QSizeF naturalSize() const { return natural_; }
  QSize sizeHint() const override { return natural_.toSize(); }
  // A picture that points somewhere (a hand-drawn arrow) is drawn mirrored right to left.
  void setMirroredRightToLeft(bool mirrored) { mirroredRightToLeft_ = mirrored; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString name_;
  Mode mode_;
  qreal radius_;
  QSizeF natural_;
  bool mirroredRightToLeft_ = false;
};

// A coloured rounded square with a white symbol in it and a soft glow.
class SymbolBadge : public QWidget {
  Q_OBJECT
 public:
  SymbolBadge(const QString& symbol, const QColor& fill, int side, int symbolSide, qreal radius, const QColor& tint,
              qreal fillAlpha = 1.0, bool glow = true, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString symbol_;
  QColor fill_;
  QColor tint_;
  int side_;
  int symbolSide_;
  qreal radius_;
  bool glow_;
};

// The application's icon, rounded.
class AppIconView : public QWidget {
  Q_OBJECT
 public:
  AppIconView(int side, qreal radius, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  qreal radius_;
};

}  // namespace norv::onboarding
