#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include <opencv2/core/mat.hpp>

namespace norv::breaks {

// One camera picture: 8-bit BGR, already mirrored like a preview. An empty image
// stands for a frame that carried no picture; the pipelines skip it.
//
// The camera hands its frames on as they come and converts one only when a user
// asks for its picture: most frames are dropped or replaced unseen (posture looks
// at one every five seconds), and converting every frame would cost for nothing.
// Copies share the picture; it is converted once, by whichever thread asks first.
class VideoFrame {
 public:
  VideoFrame() = default;
  // A picture already in memory.
  VideoFrame(cv::Mat image) : image_(std::make_shared<Picture>()) { image_->image = std::move(image); }
  // A picture made by `convert` when it is first asked for.
  static VideoFrame deferred(std::function<cv::Mat()> convert) {
    VideoFrame frame;
    frame.image_ = std::make_shared<Picture>();
    frame.image_->convert = std::move(convert);
    return frame;
  }

  const cv::Mat& image() const {
    static const cv::Mat none;
    if (!image_) return none;
    std::call_once(image_->once, [picture = image_.get()] {
      if (picture->convert) picture->image = picture->convert();
      picture->convert = nullptr;  // lets go of the camera's buffer
    });
    return image_->image;
  }

 private:
  struct Picture {
    std::once_flag once;
    std::function<cv::Mat()> convert;
    cv::Mat image;
  };
  std::shared_ptr<Picture> image_;
};

}  // namespace norv::breaks
