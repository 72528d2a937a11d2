#pragma once

#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <optional>

namespace norv::breaks {

// Thumbnails of break images: each file is decoded once, straight at
// thumbnail size and under an allocation limit, and kept by path and
// modification time, so a replaced file is read again. Only a regular file is
// read, so a FIFO or a device at the path never blocks the interface.
class BreakImageThumbnails {
 public:
  static constexpr QSize kSize{128, 72};
  static constexpr int kAllocationLimitMb = 64;

  // The cropped thumbnail; none when the file no longer loads as an image.
  std::optional<QPixmap> thumbnail(const QString& path);
  int decodes() const { return decodes_; }

 private:
  struct Entry {
    QDateTime modified;
    std::optional<QPixmap> pixmap;
  };
  QHash<QString, Entry> cache_;
  int decodes_ = 0;
};

}  // namespace norv::breaks
