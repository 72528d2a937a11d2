/*
 * Shows the newest camera frame. takeFrame runs on the capture worker, stores a converted copy
 * under the mutex and asks for a repaint. paintEvent reads that copy on the GUI thread and draws
 * it with aspect fill.
 */
#include "vision/views/CameraPreviewView.h"

#include <QMetaObject>
#include <QPainter>

namespace norv::vision {

CameraPreviewView::CameraPreviewView(FramePublisher& frames, QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  subscription_ = frames.subscribe([this](const VideoFrame& frame) { takeFrame(frame); });
}

// The subscription ends (and waits for a frame being handed over) before the view goes.
CameraPreviewView::~CameraPreviewView() { subscription_.cancel(); }

void CameraPreviewView::takeFrame(const VideoFrame& frame) {
  const BgrImage& picture = frame.image();
  if (picture.empty()) return;
  // Wraps the picture's bytes without copying; convertToFormat then makes the copy that image_
  // keeps.
  const QImage image(picture.data, picture.width, picture.height, static_cast<qsizetype>(picture.stride),
                     QImage::Format_BGR888);
  {
    std::lock_guard lock(mutex_);
    image_ = image.convertToFormat(QImage::Format_RGB888);
  }
  // Queued, because update must run on the GUI thread and this runs on the worker.
  QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
}

QImage CameraPreviewView::currentImage() const {
  std::lock_guard lock(mutex_);
  return image_;
}

void CameraPreviewView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  const QImage image = currentImage();
  if (image.isNull()) return;
  // Aspect fill: scale to cover the view, centred, the overflow cropped.
  const QSizeF scaled = QSizeF(image.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
  const QRectF target(QPointF((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
}

}  // namespace norv::vision
