#include "vision/camera/QtCameraFrameSource.h"

#include <QCamera>
#include <QCameraDevice>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include "core/logging/Logging.h"
#include "linux/LinuxVideoCaptureDevices.h"
#include "vision/camera/CameraErrors.h"

namespace norv::vision {

namespace {

QCameraDevice chooseDevice(const std::string& deviceId) {
  if (!deviceId.empty()) {
    for (const auto& device : QMediaDevices::videoInputs())
      if (linux::sameCameraDevice(deviceId, device.id().toStdString())) return device;
  }
  return QMediaDevices::defaultVideoInput();
}

}  // namespace

QtCameraFrameSource::QtCameraFrameSource() = default;

QtCameraFrameSource::~QtCameraFrameSource() { stop(); }

void QtCameraFrameSource::start(const std::string& deviceId, FrameSink sink) {
  if (isRunning()) return;
  stop();  // whatever a failed start left behind
  const auto device = chooseDevice(deviceId);
  if (device.isNull()) throw CameraError(CameraError::Code::deviceNotAvailable);

  auto camera = std::make_unique<QCamera>(device);
  if (camera->error() != QCamera::NoError) {
    qCWarning(lcNorvCamera, "The camera cannot be opened: %s", qPrintable(camera->errorString()));
    throw CameraError(CameraError::Code::addInputFailed);
  }
  auto session = std::make_unique<QMediaCaptureSession>();
  auto videoSink = std::make_unique<QVideoSink>();
  session->setCamera(camera.get());
  session->setVideoSink(videoSink.get());
  if (session->camera() != camera.get()) throw CameraError(CameraError::Code::addInputFailed);
  if (session->videoSink() != videoSink.get()) throw CameraError(CameraError::Code::addOutputFailed);

  {
    std::lock_guard lock(sinkMutex_);
    sink_ = std::move(sink);
  }
  // The back end may deliver on its own thread; nothing is converted there.
  connect(
      videoSink.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) { takeFrame(frame); },
      Qt::DirectConnection);
  connect(camera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) {
    qCWarning(lcNorvCamera, "Camera error: %s", qPrintable(text));
    capturing_ = false;  // the next start opens the camera afresh
  });
  camera_ = std::move(camera);
  session_ = std::move(session);
  videoSink_ = std::move(videoSink);
  camera_->start();
  capturing_ = true;
  qCInfo(lcNorvCamera, "Camera started: %s", qPrintable(device.description()));
}

void QtCameraFrameSource::stop() {
  {
    std::lock_guard lock(sinkMutex_);
    sink_ = nullptr;
  }
  capturing_ = false;
  if (camera_) camera_->stop();
  session_.reset();
  videoSink_.reset();
  camera_.reset();
}

bool QtCameraFrameSource::isRunning() const { return capturing_; }

void QtCameraFrameSource::takeFrame(const QVideoFrame& frame) {
  std::lock_guard lock(sinkMutex_);
  if (!sink_) return;
  // The frame shares the back end's buffer; its picture is made only if a user asks.
  sink_(VideoFrame::deferred([frame] { return toPicture(frame); }));
}

BgrImage QtCameraFrameSource::toPicture(const QVideoFrame& frame) {
  // Mirrored, as a preview shows the user.
  auto image = std::make_shared<const QImage>(
      frame.toImage().convertToFormat(QImage::Format_BGR888).mirrored(/*horizontally=*/true, /*vertically=*/false));
  if (image->isNull()) return {};
  return BgrImage{image->width(), image->height(), static_cast<std::size_t>(image->bytesPerLine()), image->constBits(),
                  image};
}

}  // namespace norv::vision
