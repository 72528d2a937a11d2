/*
 * Turns one camera frame into a horizontally mirrored BGR picture. mirroredPicture maps a shallow
 * copy of the frame, and toBgr picks an OpenCV conversion by pixel format, reading the planes in
 * place through planeOf. joinedPlanes serves the three-plane formats, which OpenCV reads as one
 * single-channel matrix. The conversion writes into a new matrix, so the frame is unmapped before
 * the flip.
 */
#include "vision/camera/MirroredPicture.h"

#include <QVideoFrame>
#include <cstring>
#include <memory>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace norv::vision {

namespace {

using Format = QVideoFrameFormat::PixelFormat;

cv::Mat planeOf(const QVideoFrame& frame, int plane, int rows, int cols, int type) {
  // Wraps the mapped plane without copying, using the frame's row stride, so the Mat is valid only
  // while the frame stays mapped.
  return cv::Mat(rows, cols, type, const_cast<uchar*>(frame.bits(plane)),
                 static_cast<std::size_t>(frame.bytesPerLine(plane)));
}

// A three-plane 4:2:0 frame as OpenCV reads one: the rows of its planes one after another, in the
// frame's order. Most are laid out so already; others are copied so.
cv::Mat joinedPlanes(const QVideoFrame& frame, int width, int height) {
  const auto rows = static_cast<std::size_t>(height);
  const auto w = static_cast<std::size_t>(width);
  // Takes the fast path only when the planes are tightly packed and adjacent: for 640 x 480, U
  // must start 307200 bytes after Y, and V 76800 bytes after U.
  if (frame.bytesPerLine(0) == width && frame.bytesPerLine(1) == width / 2 && frame.bytesPerLine(2) == width / 2 &&
      frame.bits(1) == frame.bits(0) + rows * w && frame.bits(2) == frame.bits(1) + rows / 2 * w / 2)
    return cv::Mat(height * 3 / 2, width, CV_8UC1, const_cast<uchar*>(frame.bits(0)));
  cv::Mat joined(height * 3 / 2, width, CV_8UC1);
  planeOf(frame, 0, height, width, CV_8UC1).copyTo(joined.rowRange(0, height));
  // Chroma rows of width/2 bytes are written back to back: for 640 x 480, U's 240 rows fill matrix
  // rows 480 to 599, and V's fill rows 600 to 719.
  uchar* out = joined.ptr(height);
  for (int plane = 1; plane <= 2; ++plane)
    for (int row = 0; row < height / 2; ++row, out += width / 2)
      std::memcpy(out, frame.bits(plane) + row * frame.bytesPerLine(plane), w / 2);
  return joined;
}

// Converts the mapped frame to BGR into `bgr`; false for a format of another kind.
bool toBgr(const QVideoFrame& frame, cv::Mat& bgr) {
  const int width = frame.width(), height = frame.height();
  // Chroma is halved in 4:2:0 and 4:2:2, so those formats need even sizes; grey and the 32-bit
  // formats do not.
  const bool even = width % 2 == 0 && height % 2 == 0;
  const auto packed = [&](int type, int code) {
    cv::cvtColor(planeOf(frame, 0, height, width, type), bgr, code);
    return true;
  };
  // mixChannels takes source and destination channel pairs: for ARGB, byte 3 (blue) goes to
  // channel 0, byte 2 to channel 1 and byte 1 to channel 2, and alpha is dropped.
  const auto reordered = [&](std::initializer_list<int> fromTo) {
    bgr.create(height, width, CV_8UC3);
    const cv::Mat source = planeOf(frame, 0, height, width, CV_8UC4);
    cv::mixChannels(&source, 1, &bgr, 1, std::data(fromTo), fromTo.size() / 2);
    return true;
  };
  switch (frame.pixelFormat()) {
    case Format::Format_YUYV:
      return even && packed(CV_8UC2, cv::COLOR_YUV2BGR_YUYV);
    case Format::Format_UYVY:
      return even && packed(CV_8UC2, cv::COLOR_YUV2BGR_UYVY);
    case Format::Format_NV12:
    case Format::Format_NV21:
      if (!even || frame.planeCount() < 2) return false;
      cv::cvtColorTwoPlane(
          planeOf(frame, 0, height, width, CV_8UC1), planeOf(frame, 1, height / 2, width / 2, CV_8UC2), bgr,
          frame.pixelFormat() == Format::Format_NV12 ? cv::COLOR_YUV2BGR_NV12 : cv::COLOR_YUV2BGR_NV21);
      return true;
    case Format::Format_YUV420P:
    case Format::Format_YV12:
      if (!even || frame.planeCount() < 3) return false;
      cv::cvtColor(joinedPlanes(frame, width, height), bgr,
                   frame.pixelFormat() == Format::Format_YUV420P ? cv::COLOR_YUV2BGR_I420 : cv::COLOR_YUV2BGR_YV12);
      return true;
    case Format::Format_Y8:
      return packed(CV_8UC1, cv::COLOR_GRAY2BGR);
    case Format::Format_BGRA8888:
    case Format::Format_BGRX8888:
      return packed(CV_8UC4, cv::COLOR_BGRA2BGR);
    case Format::Format_RGBA8888:
    case Format::Format_RGBX8888:
      return packed(CV_8UC4, cv::COLOR_RGBA2BGR);
    case Format::Format_ARGB8888:
    case Format::Format_XRGB8888:
      return reordered({3, 0, 2, 1, 1, 2});
    case Format::Format_ABGR8888:
    case Format::Format_XBGR8888:
      return reordered({1, 0, 2, 1, 3, 2});
    default:
      return false;
  }
}

}  // namespace

BgrImage mirroredPicture(const QVideoFrame& source) {
  QVideoFrame frame(source);  // shares the buffer; the caller's stays unmapped
  if (!frame.isValid() || !frame.map(QVideoFrame::ReadOnly)) return {};
  auto picture = std::make_shared<cv::Mat>();
  const bool converted = toBgr(frame, *picture);
  // Unmapped once converted, because the picture no longer reads the frame's memory.
  frame.unmap();
  if (!converted || picture->empty()) return {};
  cv::flip(*picture, *picture, 1);  // in place, as a preview shows the user
  return BgrImage{picture->cols, picture->rows, picture->step[0], picture->data, picture};
}

}  // namespace norv::vision
