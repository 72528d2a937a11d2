#include "breaks/views/BreakImageThumbnail.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norv::breaks {
namespace {

// Opens a regular file for reading without ever waiting: a FIFO, a device or
// a socket at the path (even one swapped in after the check) is refused.
bool openRegularFile(const QString& path, QFile& file) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return false;
  }
  return file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

}  // namespace

std::optional<QPixmap> BreakImageThumbnails::thumbnail(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) {
    cache_.remove(path);
    return std::nullopt;
  }
  const QDateTime modified = info.lastModified();
  if (auto it = cache_.find(path); it != cache_.end() && it->modified == modified) return it->pixmap;

  ++decodes_;
  std::optional<QPixmap> result;
  QFile file;
  if (openRegularFile(path, file)) {
    QImageReader reader(&file);
    reader.setAllocationLimit(kAllocationLimitMb);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && !full.isEmpty()) {
      // Fill the frame (crop, not letterbox), decoding no more pixels than that needs.
      const QSize scaled = full.scaled(kSize, Qt::KeepAspectRatioByExpanding);
      if (reader.supportsOption(QImageIOHandler::ScaledSize)) reader.setScaledSize(scaled);
      QImage image = reader.read();
      if (!image.isNull()) {
        if (image.size() != scaled) image = image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QRect crop(QPoint((scaled.width() - kSize.width()) / 2, (scaled.height() - kSize.height()) / 2), kSize);
        result = QPixmap::fromImage(image.copy(crop));
      }
    }
  }
  cache_.insert(path, {modified, result});
  return result;
}

}  // namespace norv::breaks
