#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace norv::vision {

// The pixels of one picture: rows of 8-bit blue, green, red, `stride` bytes apart.
// `owner` keeps `data` alive; an image without data stands for no picture.
struct BgrImage {
  int width = 0;
  int height = 0;
  std::size_t stride = 0;
  const std::uint8_t* data = nullptr;
  std::shared_ptr<const void> owner;

  bool empty() const { return data == nullptr || width <= 0 || height <= 0; }
};

// One camera picture, already mirrored like a preview. An empty image stands for a
// frame that carried no picture; the pipelines skip it. The type says nothing of
// the library that made or reads the pixels, so the app can hand frames on without
// loading the vision libraries.
//
// The camera hands its frames on as they come and converts one only when a user
// asks for its picture: most frames are dropped or replaced unseen (posture looks
// at one every five seconds), and converting every frame would cost for nothing.
// Copies share the picture; it is converted once, by whichever thread asks first.
class VideoFrame {
 public:
  VideoFrame() = default;
  // A picture already in memory.
  explicit VideoFrame(BgrImage image) : image_(std::make_shared<Picture>()) { image_->image = std::move(image); }
  // A picture made by `convert` when it is first asked for.
  static VideoFrame deferred(std::function<BgrImage()> convert) {
    VideoFrame frame;
    frame.image_ = std::make_shared<Picture>();
    frame.image_->convert = std::move(convert);
    return frame;
  }

  const BgrImage& image() const {
    static const BgrImage none;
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
    std::function<BgrImage()> convert;
    BgrImage image;
  };
  std::shared_ptr<Picture> image_;
};

}  // namespace norv::vision
