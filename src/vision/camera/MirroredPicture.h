#pragma once

#include "vision/VideoFrame.h"

class QVideoFrame;

namespace norv::vision {

// The frame's picture as mirrored BGR, converted straight from the camera's own pixels (YUYV,
// UYVY, NV12, NV21, I420, YV12, grey and the 32-bit RGB orders) into one picture of the frame's
// size: one conversion and one mirroring, no picture in between. Empty for another format, or a
// frame that cannot be read.
BgrImage mirroredPicture(const QVideoFrame& frame);

}  // namespace norv::vision
