#include <gtest/gtest.h>

#include <QImage>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <functional>

#include "vision/MatFrames.h"
#include "vision/camera/CameraFormat.h"
#include "vision/camera/MirroredPicture.h"
#include "vision/camera/QtCameraFrameSource.h"

namespace norv::vision {
namespace {

constexpr auto raw = CameraFormat::Encoding::raw;
constexpr auto jpeg = CameraFormat::Encoding::compressed;

// A common 720p USB camera's list: Motion-JPEG at every size at 30 frames/s, raw pixels at 30
// up to 640x480 and slower above (what USB 2 carries).
const std::vector<CameraFormat> kWebcam720p = {
    {1280, 720, jpeg, 30}, {960, 540, jpeg, 30}, {848, 480, jpeg, 30}, {640, 480, jpeg, 30}, {640, 360, jpeg, 30},
    {320, 240, jpeg, 30},  {1280, 720, raw, 10}, {960, 540, raw, 15},  {848, 480, raw, 20},  {640, 480, raw, 30},
    {640, 360, raw, 30},   {424, 240, raw, 30},  {320, 240, raw, 30},  {160, 120, raw, 30},
};

TEST(CameraFormatTest, TheSmallestPictureTheModelCanReadAtTheCamerasRate) {
  struct Case {
    const char* camera;
    std::vector<CameraFormat> formats;
    CameraFormat chosen;
  };
  const Case cases[] = {
      // Qt alone takes Motion-JPEG 1280x720, decoded and shrunk at every frame.
      {"a 720p webcam", kWebcam720p, {640, 360, raw, 30}},
      {"a 4:3 camera",
       {{1280, 960, jpeg, 30}, {640, 480, jpeg, 30}, {640, 480, raw, 30}, {320, 240, raw, 30}, {160, 120, raw, 30}},
       {640, 480, raw, 30}},
      {"raw pixels only below the camera's rate",
       {{1920, 1080, jpeg, 30}, {1280, 720, jpeg, 30}, {640, 480, jpeg, 30}, {640, 480, raw, 15}},
       {640, 480, jpeg, 30}},
      {"no small picture of the camera's shape",
       {{1280, 720, jpeg, 30}, {640, 480, raw, 30}, {320, 240, raw, 30}},
       {640, 480, raw, 30}},
      {"only large pictures",
       {{1920, 1080, jpeg, 30}, {1280, 720, jpeg, 30}, {2560, 1440, jpeg, 30}},
       {1280, 720, jpeg, 30}},
      {"only pictures too small", {{160, 120, raw, 30}, {320, 240, raw, 30}, {176, 144, raw, 30}}, {320, 240, raw, 30}},
      {"a slow camera", {{1280, 720, raw, 10}, {640, 480, raw, 15}, {640, 360, raw, 15}}, {640, 360, raw, 15}},
  };
  for (const auto& [camera, formats, chosen] : cases) {
    const auto got = chooseCameraFormat(formats);
    ASSERT_TRUE(got) << camera;
    EXPECT_EQ(*got, chosen) << camera << ": " << got->width << "x" << got->height << " "
                            << (got->encoding == raw ? "raw" : "jpeg") << " at " << got->maxFrameRate;
  }
  EXPECT_FALSE(chooseCameraFormat({}));
  EXPECT_FALSE(chooseCameraFormat({{0, 0, raw, 30}}));
}

// Two colours in the camera's own pixels: red on the left half, blue on the right (ITU-R BT.601,
// video range); every 2x2 block is of one colour, as 4:2:0 needs.
struct Yuv {
  int y, u, v;
};
constexpr Yuv kRed{81, 90, 240};
constexpr Yuv kBlue{41, 240, 110};
constexpr int kWidth = 8, kHeight = 4;
Yuv colourAt(int x) { return x < kWidth / 2 ? kRed : kBlue; }

// The largest difference of one channel.
int apart(const cv::Vec3b& a, const cv::Vec3b& b) {
  int most = 0;
  for (int i = 0; i < 3; ++i) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
  return most;
}

std::string text(const cv::Vec3b& bgr) {
  return "BGR " + std::to_string(bgr[0]) + "," + std::to_string(bgr[1]) + "," + std::to_string(bgr[2]);
}

using Writer = std::function<void(QVideoFrame&)>;

// One plane of rows, each the bytes `unit` gives for every `pixelsPerUnit` pixels from x.
Writer packed(int pixelsPerUnit, std::function<std::vector<uchar>(int x)> unit) {
  return [pixelsPerUnit, unit](QVideoFrame& frame) {
    for (int y = 0; y < kHeight; ++y) {
      uchar* row = frame.bits(0) + y * frame.bytesPerLine(0);
      for (int x = 0; x < kWidth; x += pixelsPerUnit)
        for (const uchar byte : unit(x)) *row++ = byte;
    }
  };
}

// A Y plane, then the chroma of each 2x2 block: interleaved in one plane (`interleaved`, U first
// or not), or in two planes (U first or not).
Writer planar(bool interleaved, bool uFirst) {
  return [=](QVideoFrame& frame) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) frame.bits(0)[y * frame.bytesPerLine(0) + x] = uchar(colourAt(x).y);
    for (int y = 0; y < kHeight / 2; ++y)
      for (int x = 0; x < kWidth / 2; ++x) {
        const Yuv c = colourAt(x * 2);
        const uchar first = uchar(uFirst ? c.u : c.v), second = uchar(uFirst ? c.v : c.u);
        if (interleaved) {
          uchar* at = frame.bits(1) + y * frame.bytesPerLine(1) + x * 2;
          at[0] = first;
          at[1] = second;
        } else {
          frame.bits(1)[y * frame.bytesPerLine(1) + x] = first;
          frame.bits(2)[y * frame.bytesPerLine(2) + x] = second;
        }
      }
  };
}

// Red on the left, blue on the right, in a 32-bit order given as the places of R, G, B and the
// fourth byte.
Writer rgb32(int r, int g, int b, int other) {
  return packed(1, [=](int x) {
    std::vector<uchar> bytes(4);
    const bool red = x < kWidth / 2;
    bytes[std::size_t(r)] = red ? 255 : 0;
    bytes[std::size_t(g)] = 0;
    bytes[std::size_t(b)] = red ? 0 : 255;
    bytes[std::size_t(other)] = 255;
    return bytes;
  });
}

TEST(MirroredPictureTest, EachFormatACameraSendsBecomesTheMirroredPictureInOnePass) {
  using F = QVideoFrameFormat;
  const auto yuyv = [](bool yFirst) {
    return packed(2, [yFirst](int x) {
      const Yuv c = colourAt(x);
      return yFirst ? std::vector<uchar>{uchar(c.y), uchar(c.u), uchar(c.y), uchar(c.v)}
                    : std::vector<uchar>{uchar(c.u), uchar(c.y), uchar(c.v), uchar(c.y)};
    });
  };
  const std::pair<F::PixelFormat, Writer> formats[] = {
      {F::Format_YUYV, yuyv(true)},
      {F::Format_UYVY, yuyv(false)},
      {F::Format_NV12, planar(true, true)},
      {F::Format_NV21, planar(true, false)},
      {F::Format_YUV420P, planar(false, true)},
      {F::Format_YV12, planar(false, false)},
      {F::Format_BGRA8888, rgb32(2, 1, 0, 3)},
      {F::Format_BGRX8888, rgb32(2, 1, 0, 3)},
      {F::Format_RGBA8888, rgb32(0, 1, 2, 3)},
      {F::Format_RGBX8888, rgb32(0, 1, 2, 3)},
      {F::Format_ARGB8888, rgb32(1, 2, 3, 0)},
      {F::Format_XRGB8888, rgb32(1, 2, 3, 0)},
      {F::Format_ABGR8888, rgb32(3, 2, 1, 0)},
      {F::Format_XBGR8888, rgb32(3, 2, 1, 0)},
  };
  for (const auto& [format, write] : formats) {
    const auto name = F::pixelFormatToString(format).toStdString();
    QVideoFrame frame(F(QSize(kWidth, kHeight), format));
    ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly)) << name;
    write(frame);
    frame.unmap();

    const VideoFrame ours(mirroredPicture(frame));
    const cv::Mat picture = matOf(ours);
    ASSERT_EQ(picture.type(), CV_8UC3) << name;
    ASSERT_EQ(picture.size(), cv::Size(kWidth, kHeight)) << name;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        // Mirrored: blue now on the left, red on the right.
        const cv::Vec3b want = x < kWidth / 2 ? cv::Vec3b(255, 0, 0) : cv::Vec3b(0, 0, 255);
        EXPECT_LE(apart(picture.at<cv::Vec3b>(y, x), want), 3)
            << name << " at " << x << "," << y << ": " << text(picture.at<cv::Vec3b>(y, x));
      }
    // Qt's own conversion of the frame reads the planes as ours does.
    const QImage qt = frame.toImage().convertToFormat(QImage::Format_BGR888).mirrored(true, false);
    ASSERT_EQ(qt.size(), QSize(kWidth, kHeight)) << name;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const uchar* theirs = qt.constScanLine(y) + x * 3;
        EXPECT_LE(apart(picture.at<cv::Vec3b>(y, x), cv::Vec3b(theirs[0], theirs[1], theirs[2])), 6)
            << name << " against Qt at " << x << "," << y;
      }
  }
}

TEST(MirroredPictureTest, OtherFormatsGoThroughQtsConversion) {
  QVideoFrame frame(QVideoFrameFormat(QSize(4, 2), QVideoFrameFormat::Format_Y16));
  ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
  std::fill_n(frame.bits(0), frame.mappedBytes(0), uchar(81));  // grey 81 in 16 bits
  frame.unmap();
  EXPECT_TRUE(mirroredPicture(frame).empty());
  const VideoFrame converted(QtCameraFrameSource::toPicture(frame));
  const cv::Mat picture = matOf(converted);
  ASSERT_EQ(picture.size(), cv::Size(4, 2));
  EXPECT_LE(apart(picture.at<cv::Vec3b>(1, 2), cv::Vec3b(81, 81, 81)), 2) << text(picture.at<cv::Vec3b>(1, 2));
}

}  // namespace
}  // namespace norv::vision
