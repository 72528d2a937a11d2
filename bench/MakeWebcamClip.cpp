// Writes what a webcam sends over USB: a Motion-JPEG clip of a photo at 30 frames/s, 1280x720, a
// little noise in each frame so that every one is decoded anew. posture_bench plays it as its
// camera; it is written by this program of its own so that the bench maps no video encoder.
//   make_webcam_clip PHOTO OUT.avi
#include <cstdio>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_webcam_clip PHOTO OUT.avi\n");
    return 2;
  }
  cv::Mat picture = cv::imread(argv[1]);
  if (picture.empty()) {
    picture = cv::Mat(720, 1280, CV_8UC3);
    cv::randu(picture, 0, 255);
  }
  cv::resize(picture, picture, cv::Size(1280, 720));
  cv::VideoWriter writer(argv[2], cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 30, picture.size());
  if (!writer.isOpened()) return 1;
  cv::Mat frame, noise(picture.size(), CV_8UC3);
  for (int i = 0; i < 90; ++i) {
    cv::randu(noise, 0, 8);
    cv::add(picture, noise, frame);
    writer.write(frame);
  }
  return 0;
}
