/*
 * Blurs an image's alpha channel. blurredAlpha copies each pixel's alpha into a float map scaled
 * to 0..1 and hands it to blurAlpha. blurAlpha runs three rounds of a horizontal then a vertical
 * box pass, each with a sliding window sum.
 */
#include "ui/ImageEffects.h"

#include <QImage>

#include <algorithm>

namespace norv::ui {

// Box blur of the alpha channel, three passes (close to a Gaussian).
void blurAlpha(std::vector<float>& a, int w, int h, int radius) {
  // A radius of zero or less leaves the map unchanged.
  if (radius <= 0) return;
  std::vector<float> tmp(a.size());
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) {
      float sum = 0;
      // Indices before the start are clamped, so the first pixel repeats beyond the edge. With
      // radius 2 each output is the mean of 5 samples.
      for (int x = -radius; x <= radius; ++x) sum += a[y * w + std::clamp(x, 0, w - 1)];
      for (int x = 0; x < w; ++x) {
        tmp[y * w + x] = sum / float(2 * radius + 1);
        // The window slides by adding the sample that enters and subtracting the one that leaves,
        // clamped at the far edge, so each pass costs the same whatever the radius.
        sum += a[y * w + std::min(x + radius + 1, w - 1)] - a[y * w + std::max(x - radius, 0)];
      }
    }
    for (int x = 0; x < w; ++x) {
      float sum = 0;
      // The vertical pass reads the horizontal result from tmp and writes back into `a`, ready for
      // the next round.
      for (int y = -radius; y <= radius; ++y) sum += tmp[std::clamp(y, 0, h - 1) * w + x];
      for (int y = 0; y < h; ++y) {
        a[y * w + x] = sum / float(2 * radius + 1);
        sum += tmp[std::min(y + radius + 1, h - 1) * w + x] - tmp[std::max(y - radius, 0) * w + x];
      }
    }
  }
}

std::vector<float> blurredAlpha(const QImage& image, int radius) {
  const int w = image.width();
  const int h = image.height();
  std::vector<float> alpha(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) alpha[y * w + x] = qAlpha(line[x]) / 255.0f;
  }
  blurAlpha(alpha, w, h, radius);
  return alpha;
}

}  // namespace norv::ui
