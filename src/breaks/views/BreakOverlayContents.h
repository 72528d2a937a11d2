#pragma once

// The four full-screen contents of a break overlay, one per break mode, on the
// overlay's black background (the exercise break's in its own file). They show plain
// values the overlay view hands them (update them with set...) and own no break logic.

#include <QColor>
#include <QWidget>

#include <functional>

#include "breaks/views/ExerciseBreakModeOverlayView.h"
#include "core/domain/FeatureSettings.h"
#include "core/time/Clock.h"

class QLabel;
class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace norv::breaks {

// The one form of every countdown, the panel's included: "20:00", or
// "01:00:00" for a break of an hour or more (`lengthInSeconds` chooses, so the
// form never changes while a break counts down).
QString formattedBreakTime(qint64 seconds, qint64 lengthInSeconds);

// The colours of a card on the overlay, which is black whatever the desktop's
// appearance: the dark look's.
struct OverlayCardColors {
  QColor fill;
  QColor border;
  QColor text;
  QColor secondaryText;
  QColor warningText;
};
OverlayCardColors overlayCardColors();

// "Do <b>12</b> jumping jacks to dismiss the window or wait <b>00:45</b>."
QString exerciseInstructionHtml(qint64 repetitionsLeft, qint64 secondsLeft);

// A countdown in light text, as wide as its widest text (`widest`) so that it does not shift as it
// counts; and the same for a new font.
QLabel* countdownLabel(const QString& text, const QFont& font, const QString& widest, QWidget* parent);
void setCountdownFont(QLabel* label, const QFont& font, const QString& widest);
// A label's text, set only when it differs (a screen reader hears a change).
void setTextIfChanged(QLabel* label, const QString& text);

class NormalBreakModeOverlayView final : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kMessage = QT_TR_NOOP("It's time to take a break and relax your eyes.");
  explicit NormalBreakModeOverlayView(qint64 breakTimeLeftInSeconds, QWidget* parent = nullptr);
  void setBreakTimeLeft(qint64 seconds);
  QString countdownText() const;

 private:
  qint64 length_;
  QLabel* countdown_;
};

// The "Timer paused" card.
class CameraDetectionAlert final : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kTitle = QT_TR_NOOP("Timer paused");
  static constexpr const char* kMessage = QT_TR_NOOP("Take a moment to step away from your workspace.");
  static constexpr qreal kViewBorderRadius = 16;
  explicit CameraDetectionAlert(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A large countdown; the paused card slides in at the bottom right while the user is
// on camera. Each movement of the card locks it against changes for one second.
class AFKBreakModeOverlayView final : public QWidget {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds kAlertLock{1000};
  static constexpr std::chrono::milliseconds kHideDuration{300};

  AFKBreakModeOverlayView(qint64 breakTimeLeftInSeconds, bool isUserOnCamera, core::ITimerFactory& timers,
                          QWidget* parent = nullptr);
  void setBreakTimeLeft(qint64 seconds);
  void setUserOnCamera(bool onCamera);

  QString countdownText() const;
  bool shouldShowCameraAlert() const { return shouldShowCameraAlert_; }
  bool isAlertLocked() const { return isAlertLocked_; }
  CameraDetectionAlert* cameraAlert() const { return alert_; }
  QVariantAnimation* alertAnimation() const { return alertAnimation_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showCameraAlert();
  void hideCameraAlert();
  void placeAlert();
  void animateAlert(qreal toOffset, qreal toOpacity, int durationMs);

  core::ITimerFactory& timers_;
  qint64 length_;
  QLabel* countdown_;
  CameraDetectionAlert* alert_;
  QGraphicsOpacityEffect* alertOpacity_;
  QVariantAnimation* alertAnimation_;
  bool isUserOnCamera_;
  bool shownOnce_ = false;
  bool shouldShowCameraAlert_ = false;
  bool isAlertLocked_ = false;
  qreal alertOffset_ = 50;
  core::Timer unlockTimer_;
  core::Timer removeTimer_;
};

class EyeRelieverBreakModeOverlayView final : public QWidget {
  Q_OBJECT
 public:
  // What the break is and that it ends by itself: shown above and below the countdown, and the
  // content's accessible name and description.
  static constexpr const char* kTitle = QT_TR_NOOP("Eye relief break");
  static constexpr const char* kHint = QT_TR_NOOP("Look at something far away. This ends by itself.");

  EyeRelieverBreakModeOverlayView(qint64 breakTimeLeftInSeconds, core::BreakSettings breakSettings,
                                  QWidget* parent = nullptr);
  void setBreakTimeLeft(qint64 seconds);
  QString countdownText() const;
  QLabel* titleLabel() const { return title_; }
  QLabel* hintLabel() const { return hint_; }
  // False when there is no image or it cannot be read: black then.
  bool hasBackgroundImage() const { return !image_.isNull(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  qint64 length_;
  QLabel* title_;
  QLabel* countdown_;
  QLabel* hint_;
};

}  // namespace norv::breaks
