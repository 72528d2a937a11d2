#pragma once

#include <vector>

namespace norv::ui {

// Blurs an alpha map (w × h floats, 0..1) in place with three box passes of
// the given radius, which comes close to a Gaussian blur.
void blurAlpha(std::vector<float>& alpha, int w, int h, int radius);

}  // namespace norv::ui
