#pragma once

#include <QObject>
#include <memory>
#include <mutex>

#include "vision/camera/VideoFrameSource.h"

class QCamera;
class QMediaCaptureSession;
class QVideoSink;
class QVideoFrame;

namespace norv::vision {

// The camera through QtMultimedia: devices from QMediaDevices, chosen by the id Qt
// gives them, asked for the smallest format the pipelines can use (chooseCameraFormat);
// a capture session feeding a video sink whose frames become mirrored BGR pictures
// when a user of the frame asks for one. Camera permission has no Linux counterpart: a device that
// can be opened is authorised. Built and used on the GUI thread.
class QtCameraFrameSource final : public QObject, public IVideoFrameSource {
  Q_OBJECT
 public:
  QtCameraFrameSource();
  ~QtCameraFrameSource() override;

  void start(const std::string& deviceId, FrameSink sink) override;
  void stop() override;
  bool isRunning() const override;

  // The frame's picture, mirrored BGR; empty when the frame cannot be read.
  static BgrImage toPicture(const QVideoFrame& frame);

 private:
  void takeFrame(const QVideoFrame& frame);

  std::unique_ptr<QMediaCaptureSession> session_;
  std::unique_ptr<QCamera> camera_;
  std::unique_ptr<QVideoSink> videoSink_;
  bool capturing_ = false;
  std::mutex sinkMutex_;  // frames arrive on the back end's thread
  FrameSink sink_;
};

}  // namespace norv::vision
