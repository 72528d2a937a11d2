/*
 * Shows the latest camera frame as a widget. Frames arrive through a FramePublisher subscription
 * and are converted to an RGB QImage, which is stored under a mutex. A queued update then makes
 * paintEvent draw the stored image. The debug view only wraps one preview in a layout without
 * margins.
 */
#include "breaks/camera/CameraPreviewView.h"

#include <QMetaObject>
#include <QPainter>
#include <QVBoxLayout>
#include <opencv2/imgproc.hpp>

namespace norv::breaks {

CameraPreviewView::CameraPreviewView(FramePublisher& frames, QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  subscription_ = frames.subscribe([this](const VideoFrame& frame) { takeFrame(frame); });
}

// The subscription ends (and waits for a frame being handed over) before the view goes.
CameraPreviewView::~CameraPreviewView() { subscription_.cancel(); }

void CameraPreviewView::takeFrame(const VideoFrame& frame) {
  const cv::Mat& picture = frame.image();
  // Only 8-bit three-channel frames are drawn; others are dropped, and the last picture stays on
  // screen.
  if (picture.empty() || picture.type() != CV_8UC3) return;
  cv::Mat rgb;
  cv::cvtColor(picture, rgb, cv::COLOR_BGR2RGB);
  // This QImage only wraps rgb's buffer, which is freed when the function returns, so it is
  // deep-copied before being stored.
  QImage image(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step), QImage::Format_RGB888);
  {
    std::lock_guard lock(mutex_);
    image_ = image.copy();
  }
  // Queued, so the repaint runs on the widget's own thread rather than in the frame callback.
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
  // Centring with negative offsets crops both sides equally. For example, a 640x480 image in a
  // 400x400 view scales to about 533x400 and is drawn from x -66.7.
  const QRectF target(QPointF((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
}

PostureMonitoringDebugView::PostureMonitoringDebugView(FramePublisher& frames, QWidget* parent)
    : QWidget(parent), preview_(new CameraPreviewView(frames, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(preview_);
  preview_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

}  // namespace norv::breaks
