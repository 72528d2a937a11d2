#pragma once

#include <opencv2/core/mat.hpp>

namespace norv::breaks {

// One camera picture: 8-bit BGR, already mirrored like a preview. An empty image
// stands for a frame that carried no picture; the pipelines skip it.
struct VideoFrame {
  cv::Mat image;
};

}  // namespace norv::breaks
