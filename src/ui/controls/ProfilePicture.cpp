/*
 * Provides widgets for heads-up windows: a flat translucent backdrop, a container that keeps that
 * backdrop under its stretched content, and an account picture. ProfilePicture starts a fresh load
 * on a thread pool each time it is shown. When a load finishes, it hides the placeholder if an
 * image came back and paints that image, either square or with rounded corners.
 */
#include "ui/controls/ProfilePicture.h"

#include <QFutureWatcher>
#include <QPainter>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace norv::ui {

VisualEffectView::VisualEffectView(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void VisualEffectView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kBackdrop);
}

BlurredBackground::BlurredBackground(QWidget* content, QWidget* parent)
    : QWidget(parent), backdrop_(new VisualEffectView(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (content) {
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(content);
  }
  // The backdrop is not in the layout; lowering it keeps it under the content, and resizeEvent
  // stretches it over the whole widget.
  backdrop_->lower();
}

void BlurredBackground::resizeEvent(QResizeEvent*) {
  backdrop_->setGeometry(rect());
  backdrop_->lower();
}

ProfilePicture::ProfilePicture(QWidget* placeholder, QWidget* parent, AccountPictureSource source, QThreadPool* pool)
    : QWidget(parent),
      placeholder_(placeholder),
      source_(std::move(source)),
      pool_(pool ? pool : QThreadPool::globalInstance()) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (placeholder_) layout->addWidget(placeholder_);
}

// Each show starts another load and watcher. If an earlier load is still running, it also
// completes, and results land in picture_ in the order the loads finish.
void ProfilePicture::showEvent(QShowEvent*) {
  // The watcher belongs to this widget: a widget gone by then gets no call.
  auto* watcher = new QFutureWatcher<QImage>(this);
  connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher] {
    picture_ = watcher->result();
    watcher->deleteLater();
    if (placeholder_) placeholder_->setVisible(picture_.isNull());
    update();
    emit lookupFinished();
  });
  // The worker captures a copy of source_, so it never reads the widget from the pool thread.
  watcher->setFuture(QtConcurrent::run(pool_, [source = source_] { return source.load(); }));
}

void ProfilePicture::setCornerRadius(qreal radius) {
  radius_ = radius;
  update();
}

void ProfilePicture::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // A radius of zero or less draws the image stretched to the whole rect, with no clipping.
  if (radius_ <= 0) {
    p.drawImage(rect(), picture_);
    return;
  }
  // Filled with the picture as a brush: a clip path would leave the edge jagged.
  const QImage scaled = picture_.scaled(size() * devicePixelRatioF(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QBrush brush(scaled);
  brush.setTransform(QTransform::fromScale(1 / devicePixelRatioF(), 1 / devicePixelRatioF()));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(brush);
  p.drawRoundedRect(QRectF(rect()), radius_, radius_);
}

}  // namespace norv::ui
