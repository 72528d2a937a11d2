#pragma once

// The exercise break's content on the overlay: the camera's picture beside the demonstration, what
// to do under it, and a warning while the body is not in view; without a camera, a notice beside the
// countdown. It takes the room the overlay gives and shrinks as a whole where that room is smaller
// than its design (a laptop's screen with GNOME's "Large text"), so it never widens the window.

#include <QWidget>

#include <functional>

#include "vision/FramePublisher.h"

class QLabel;

namespace norv::breaks {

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
  // The design's sizes, shown whole where the room holds them.
  static constexpr QSize kPreviewSize{480, 360};
  static constexpr QSize kDemonstrationSize{640, 360};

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
  // The share of its design size the content is shown at (1 where the room holds it).
  double scale() const { return scale_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void rebuild();
  // The largest scale, up to 1, at which the content fits its room, and the sizes for it (tried at
  // each scale it measures).
  void fitToRoom();
  double cameraScaleFor(QSize room);
  void applyScale(double scale);
  void sizeWarning(double scale);

  vision::FramePublisher& cameraFrames_;
  DemonstrationFactory makeDemonstration_;
  qint64 length_;
  Values values_;
  bool built_ = false;
  bool builtWithCamera_ = false;
  bool hasRoom_ = false;  // laid out in a room of its own yet
  double scale_ = 1;
  QWidget* band_ = nullptr;
  QWidget* left_ = nullptr;
  QWidget* right_ = nullptr;
  QLabel* instruction_ = nullptr;
  QWidget* fullBodyWarning_ = nullptr;
  QLabel* warningLabel_ = nullptr;
  QWidget* preview_ = nullptr;
  QWidget* cameraBox_ = nullptr;
  QWidget* demo_ = nullptr;
  QWidget* noCameraNotice_ = nullptr;
};

}  // namespace norv::breaks
