#pragma once

#include <vector>

class QImage;

namespace norv::ui {

// Blurs an alpha map (w × h floats, 0..1) in place with three box passes of
// the given radius, which comes close to a Gaussian blur.
void blurAlpha(std::vector<float>& alpha, int w, int h, int radius);

// The alpha channel of an ARGB32 image (premultiplied or not) as a w × h map
// of 0..1, blurred as blurAlpha does: the soft silhouette shadows and strokes
// are drawn from.
std::vector<float> blurredAlpha(const QImage& image, int radius);

// The image (any format) blurred on all four channels the same way, as a
// premultiplied ARGB32 image of the same size.
QImage blurredImage(const QImage& image, int radius);

}  // namespace norv::ui
