/*
 * Produces cropped, fixed-size thumbnails of image files and caches each by path with the file's
 * modification time, so a file is decoded again only after it changes. Failed decodes are cached
 * as empty results too, and a path that is no longer a file loses its entry.
 */
#include "screens/breaks/BreakImageThumbnail.h"

#include <QFileInfo>
#include <QImageReader>

namespace norv::screens {

std::optional<QPixmap> BreakImageThumbnails::thumbnail(const QString& path) {
  const QFileInfo file(path);
  if (!file.isFile()) {
    cache_.remove(path);
    return std::nullopt;
  }
  const QDateTime modified = file.lastModified();
  if (auto it = cache_.find(path); it != cache_.end() && it->modified == modified) return it->pixmap;

  ++decodes_;
  QImageReader reader(path);
  reader.setAllocationLimit(kAllocationLimitMb);
  reader.setAutoTransform(true);
  std::optional<QPixmap> result;
  const QSize full = reader.size();
  if (full.isValid() && !full.isEmpty()) {
    // Fill the frame (crop, not letterbox), decoding no more pixels than that needs.
    const QSize scaled = full.scaled(kSize, Qt::KeepAspectRatioByExpanding);
    if (reader.supportsOption(QImageIOHandler::ScaledSize)) reader.setScaledSize(scaled);
    QImage image = reader.read();
    if (!image.isNull()) {
      if (image.size() != scaled) image = image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      // Centres a kSize window in the scaled image: for a kSize of 100x100, a 400x200 image scales
      // to 200x100 and the crop starts at (50, 0).
      const QRect crop(QPoint((scaled.width() - kSize.width()) / 2, (scaled.height() - kSize.height()) / 2), kSize);
      result = QPixmap::fromImage(image.copy(crop));
    }
  }
  cache_.insert(path, {modified, result});
  return result;
}

}  // namespace norv::screens
