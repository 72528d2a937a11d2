#pragma once

// The four full-screen contents of a break overlay, one per break mode, on the
// overlay's black background. They show plain values the overlay view hands them
// (update them with set...) and own no break logic.

#include <QColor>
#include <QWidget>

#include <functional>

#include "core/domain/FeatureSettings.h"
#include "core/time/Clock.h"
#include "vision/FramePublisher.h"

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

// Makes the exercise break's demonstration clip under `parent`; null when there is none.
using DemonstrationFactory = std::function<QWidget*(QWidget* parent)>;

class ExerciseBreakModeOverlayView final : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kNoCamera =
      QT_TR_NOOP("⚠️ No camera is available. This window closes when the time is up.");
  static constexpr const char* kFullBody = QT_TR_NOOP("⚠️ Make sure your full body is visible in the camera.");
  static constexpr const char* kStepBack = QT_TR_NOOP("⚠️ Step back: your feet are out of the camera's view.");
  static constexpr int kWarningMaxWidth = 520;

  struct Values {
    bool isCameraOn = false;
    qint64 numberOfRepetitionNeeded = 0;
    qint64 breakTimeLeftInSeconds = 0;
    bool isBodyFullyVisible = false;
    bool areFeetOutOfView = false;  // the warning then asks the user to step back
    friend bool operator==(const Values&, const Values&) = default;
  };
  ExerciseBreakModeOverlayView(Values values, vision::FramePublisher& cameraFrames,
                               DemonstrationFactory makeDemonstration, QWidget* parent = nullptr);
  void setValues(Values values);
  const Values& values() const { return values_; }
  QString instructionText() const;  // what the right column reads, as plain text
  // The camera's picture and the demonstration, while the camera is on; else null.
  QWidget* cameraBox() const { return cameraBox_; }
  QWidget* demonstration() const { return demo_; }
  // The notice shown while no camera is on; else null.
  QWidget* noCameraNotice() const { return noCameraNotice_; }
  QWidget* fullBodyWarning() const { return fullBodyWarning_; }
  // What the warning says, as plain text.
  QString warningText() const;

 private:
  void rebuild();

  vision::FramePublisher& cameraFrames_;
  DemonstrationFactory makeDemonstration_;
  qint64 length_;
  Values values_;
  bool built_ = false;
  bool builtWithCamera_ = false;
  QWidget* band_ = nullptr;
  QWidget* left_ = nullptr;
  QWidget* right_ = nullptr;
  QLabel* instruction_ = nullptr;
  QWidget* fullBodyWarning_ = nullptr;
  QLabel* warningLabel_ = nullptr;
  QWidget* cameraBox_ = nullptr;
  QWidget* demo_ = nullptr;
  QWidget* noCameraNotice_ = nullptr;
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
