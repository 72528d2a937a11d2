#include "vision/camera/QtCameraFrameSource.h"

#include <malloc.h>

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
#include "vision/camera/CameraFormat.h"
#include "vision/camera/MirroredPicture.h"

namespace norv::vision {

namespace {

QCameraDevice chooseDevice(const std::string& deviceId) {
  if (!deviceId.empty()) {
    for (const auto& device : QMediaDevices::videoInputs())
      if (linux::sameCameraDevice(deviceId, device.id().toStdString())) return device;
  }
  return QMediaDevices::defaultVideoInput();
}

CameraFormat formatOf(const QCameraFormat& format) {
  return CameraFormat{format.resolution().width(), format.resolution().height(),
                      format.pixelFormat() == QVideoFrameFormat::Format_Jpeg ? CameraFormat::Encoding::compressed
                                                                             : CameraFormat::Encoding::raw,
                      static_cast<double>(format.maxFrameRate())};
}

// The device's format closest to what the pipelines read; a null format leaves the choice to Qt.
QCameraFormat smallestUsefulFormat(const QCameraDevice& device) {
  QList<QCameraFormat> formats;
  std::vector<CameraFormat> described;
  for (const auto& format : device.videoFormats()) {
    if (format.pixelFormat() == QVideoFrameFormat::Format_Invalid) continue;
    formats.append(format);
    described.push_back(formatOf(format));
  }
  const auto chosen = chooseCameraFormat(described);
  if (!chosen) return {};
  return formats.at(std::find(described.begin(), described.end(), *chosen) - described.begin());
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
  // Qt would take the largest picture, decoded and converted at every frame.
  if (const QCameraFormat format = smallestUsefulFormat(device); !format.isNull()) {
    camera->setCameraFormat(format);
    qCInfo(lcNorvCamera, "Camera format: %dx%d %s at up to %.0f frames/s", format.resolution().width(),
           format.resolution().height(), format.pixelFormat() == QVideoFrameFormat::Format_Jpeg ? "Motion-JPEG" : "raw",
           static_cast<double>(format.maxFrameRate()));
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
  const bool held = camera_ != nullptr;
  camera_.reset();
  // What the stream's pipeline and its threads freed would stay resident until the next start.
  if (held) malloc_trim(0);
}

bool QtCameraFrameSource::isRunning() const { return capturing_; }

void QtCameraFrameSource::takeFrame(const QVideoFrame& frame) {
  std::lock_guard lock(sinkMutex_);
  if (!sink_) return;
  // The frame shares the back end's buffer; its picture is made only if a user asks.
  sink_(VideoFrame::deferred([frame] { return toPicture(frame); }));
}

BgrImage QtCameraFrameSource::toPicture(const QVideoFrame& frame) {
  if (BgrImage picture = mirroredPicture(frame); !picture.empty()) return picture;
  // Formats a camera seldom sends: Qt's own conversion, then ours.
  auto image = std::make_shared<const QImage>(
      frame.toImage().convertToFormat(QImage::Format_BGR888).mirrored(/*horizontally=*/true, /*vertically=*/false));
  if (image->isNull()) return {};
  return BgrImage{image->width(), image->height(), static_cast<std::size_t>(image->bytesPerLine()), image->constBits(),
                  image};
}

}  // namespace norv::vision
