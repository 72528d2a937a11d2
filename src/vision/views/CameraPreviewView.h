#pragma once

#include <QImage>
#include <QWidget>
#include <mutex>

#include "vision/FramePublisher.h"

namespace norv::vision {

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

}  // namespace norv::vision
