#pragma once

#include <QImage>
#include <QWidget>
#include <mutex>

#include "vision/FramePublisher.h"

namespace norv::breaks {

// The live picture of a camera, filling the view (aspect fill: cropped, never
// stretched). Frames arrive on the capture worker; the newest is painted on the GUI
// thread at the next repaint.
class CameraPreviewView : public QWidget {
  Q_OBJECT
 public:
  explicit CameraPreviewView(FramePublisher& frames, QWidget* parent = nullptr);
  ~CameraPreviewView() override;

  QImage currentImage() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void takeFrame(const VideoFrame& frame);

  mutable std::mutex mutex_;
  QImage image_;
  FrameSubscription subscription_;
};

// The preview alone, centred: the content of the posture debug window.
class PostureMonitoringDebugView : public QWidget {
  Q_OBJECT
 public:
  explicit PostureMonitoringDebugView(FramePublisher& frames, QWidget* parent = nullptr);
  CameraPreviewView* preview() const { return preview_; }

 private:
  CameraPreviewView* preview_;
};

}  // namespace norv::breaks
