/*
 * Blurs images by turning each channel into a w × h float map and spreading it with a sliding box
 * window, first along rows and then along columns, three times over. blurredAlpha takes the alpha
 * out of each scan line into a 0..1 map. blurredImage takes all four premultiplied channels as
 * 0..255 maps, blurs each one the same way and writes them back into the image. Pixels past an
 * edge count as copies of the edge pixel, so the borders keep their weight.
 */
#include "ui/effects/ImageEffects.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace norv::ui {

// Box blur of the alpha channel, three passes (close to a Gaussian).
void blurAlpha(std::vector<float>& a, int w, int h, int radius) {
  // A zero or negative radius leaves the map unchanged. tmp holds the row pass, so the column pass
  // reads values that have been blurred across rows but not yet down columns.
  if (radius <= 0) return;
  std::vector<float> tmp(a.size());
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) {
      float sum = 0;
      // Seeds the window for x = 0. Indices left of the row clamp to its first pixel: with radius
      // 2 the sum is a0+a0+a0+a1+a2.
      for (int x = -radius; x <= radius; ++x) sum += a[y * w + std::clamp(x, 0, w - 1)];
      for (int x = 0; x < w; ++x) {
        tmp[y * w + x] = sum / float(2 * radius + 1);
        // Slides the window one step by adding the pixel that enters on the right and dropping the
        // one that leaves on the left, both clamped to the row. Each output therefore costs the
        // same whatever the radius.
        sum += a[y * w + std::min(x + radius + 1, w - 1)] - a[y * w + std::max(x - radius, 0)];
      }
    }
    for (int x = 0; x < w; ++x) {
      float sum = 0;
      // The same window runs down each column, reading the row-blurred tmp and writing into a, so
      // the next pass starts from this pass's result.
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
    // Pixels are read as 32-bit QRgb values, as the header requires of the image. qAlpha 0..255 is
    // scaled to 0..1.
    for (int x = 0; x < w; ++x) alpha[y * w + x] = qAlpha(line[x]) / 255.0f;
  }
  blurAlpha(alpha, w, h, radius);
  return alpha;
}

QImage blurredImage(const QImage& source, int radius) {
  // Converting first means the early return still yields premultiplied ARGB32, even for radius 0
  // or a null image.
  QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (radius <= 0 || image.isNull()) return image;
  const int w = image.width();
  const int h = image.height();
  // Premultiplied channels blur without dark fringes at transparent edges.
  std::vector<float> channel[4];
  for (auto& c : channel) c.resize(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      const QRgb v = line[x];
      channel[0][y * w + x] = float(qAlpha(v));
      channel[1][y * w + x] = float(qRed(v));
      channel[2][y * w + x] = float(qGreen(v));
      channel[3][y * w + x] = float(qBlue(v));
    }
  }
  for (auto& c : channel) blurAlpha(c, w, h, radius);
  for (int y = 0; y < h; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // Rounds the blurred value and clamps it to the byte range.
      auto at = [&](int i) { return std::clamp(int(std::lround(channel[i][y * w + x])), 0, 255); };
      const int a = at(0);
      // In premultiplied colour no channel may exceed alpha. Channels are rounded separately and
      // can come out one above a, so each is capped at a.
      line[x] = qRgba(std::min(at(1), a), std::min(at(2), a), std::min(at(3), a), a);
    }
  }
  return image;
}

}  // namespace norv::ui
