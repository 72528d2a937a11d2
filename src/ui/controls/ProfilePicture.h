#pragma once

#include "ui/controls/AccountPicture.h"

#include <QImage>
#include <QWidget>

class QThreadPool;

namespace norv::ui {

// The translucent dark backdrop of heads-up windows. Painted: blur of what
// lies behind a window needs a compositor, which X11 may not have.
class VisualEffectView : public QWidget {
  Q_OBJECT
 public:
  static inline const QColor kBackdrop{24, 24, 27, 217};
  explicit VisualEffectView(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;
};

// Content stretched over a VisualEffectView that fills the whole widget.
class BlurredBackground : public QWidget {
  Q_OBJECT
 public:
  explicit BlurredBackground(QWidget* content, QWidget* parent = nullptr);
  VisualEffectView* backdrop() const { return backdrop_; }

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  VisualEffectView* backdrop_;
};

// The account picture of the user running the app, stretched to the widget;
// the caller's placeholder until (or unless) one is found. The lookup runs
// off the GUI thread each time the widget comes on screen.
class ProfilePicture : public QWidget {
  Q_OBJECT
 public:
  explicit ProfilePicture(QWidget* placeholder, QWidget* parent = nullptr, AccountPictureSource source = {},
                          QThreadPool* pool = nullptr);

  const QImage& picture() const { return picture_; }
  QWidget* placeholder() const { return placeholder_; }
  // The picture's corners, rounded with antialiasing (half the side makes it round); square by default.
  void setCornerRadius(qreal radius);

 signals:
  // A lookup finished (with or without a picture).
  void lookupFinished();

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;

 private:
  QWidget* placeholder_;
  AccountPictureSource source_;
  QThreadPool* pool_;
  QImage picture_;
  qreal radius_ = 0;
};

}  // namespace norv::ui
