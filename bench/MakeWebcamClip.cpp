// Writes what a webcam sends over USB: a clip of a photo at 30 frames/s, a little noise in each
// frame so that every one is decoded anew, either as Motion-JPEG or as raw YUYV pixels (what a
// camera sends uncompressed). posture_bench plays it as its camera; it is written by this program
// of its own so that the bench maps no video encoder.
//   make_webcam_clip PHOTO OUT.avi [WIDTH HEIGHT [raw|jpeg]]     (default 1280 720 jpeg)
#include <cstdio>
#include <cstdlib>
#include <string>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5 && argc != 6) {
    std::fprintf(stderr, "usage: make_webcam_clip PHOTO OUT.avi [WIDTH HEIGHT [raw|jpeg]]\n");
    return 2;
  }
  const cv::Size size = argc >= 5 ? cv::Size(std::atoi(argv[3]), std::atoi(argv[4])) : cv::Size(1280, 720);
  const bool raw = argc == 6 && std::string(argv[5]) == "raw";
  cv::Mat picture = cv::imread(argv[1]);
  if (picture.empty()) {
    picture = cv::Mat(size, CV_8UC3);
    cv::randu(picture, 0, 255);
  }
  cv::resize(picture, picture, size, 0, 0, cv::INTER_AREA);
  // Raw frames through GStreamer's muxer: the FFmpeg writer keeps only 4:2:0 in a raw stream.
  cv::VideoWriter writer = raw ? cv::VideoWriter(
                                     "appsrc ! videoconvert ! video/x-raw,format=YUY2 ! avimux ! filesink "
                                     "location=\"" +
                                         std::string(argv[2]) + "\"",
                                     cv::CAP_GSTREAMER, 0, 30, size)
                               : cv::VideoWriter(argv[2], cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 30, size);
  if (!writer.isOpened()) return 1;
  cv::Mat frame, noise(picture.size(), CV_8UC3);
  for (int i = 0; i < 90; ++i) {
    cv::randu(noise, 0, 8);
    cv::add(picture, noise, frame);
    writer.write(frame);
  }
  return 0;
}
