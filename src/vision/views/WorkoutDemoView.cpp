#include "vision/views/WorkoutDemoView.h"

#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "core/logging/Logging.h"

namespace norv::vision {

QString WorkoutDemoView::clipFile() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  QString path = folder + QStringLiteral("/jumping_jacks_demo_video.mp4");
  QFile resource(kResource);
  // A missing clip is a broken build, never a user's situation.
  if (!resource.exists()) qFatal("The demonstration video is missing from the resources.");
  if (QFileInfo(path).size() != resource.size()) {
    QDir().mkpath(folder);
    QFile::remove(path);
    resource.copy(path);
  }
  return path;
}

WorkoutDemoView::WorkoutDemoView(QWidget* parent, const QUrl& clip) : QWidget(parent) {
  setFixedSize(640, 360);
  player_ = new QMediaPlayer(this);
  audio_ = new QAudioOutput(this);
  audio_->setMuted(true);
  player_->setAudioOutput(audio_);
  player_->setLoops(QMediaPlayer::Infinite);
  sink_ = new QVideoSink(this);
  player_->setVideoOutput(sink_);
  // A small clip (640 x 360, 24 frames a second): converting it here costs little.
  connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
    frame_ = frame.toImage();
    update();
  });
  connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString& text) {
    if (error == QMediaPlayer::NoError) return;
    qCWarning(lcNorvExercise, "The demonstration clip cannot be played: %s", qPrintable(text));
    canPlay_ = false;
    hide();
  });
  player_->setSource(clip.isEmpty() ? QUrl::fromLocalFile(clipFile()) : clip);
}

WorkoutDemoView::~WorkoutDemoView() {
  // The player goes with the children, after this view's members: it must not reach them.
  sink_->disconnect(this);
  player_->stop();
}

void WorkoutDemoView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  player_->play();
}

void WorkoutDemoView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  player_->pause();
}

void WorkoutDemoView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QPainterPath corners;
  corners.addRoundedRect(QRectF(rect()), 12, 12);
  painter.setClipPath(corners);
  painter.fillRect(rect(), Qt::black);
  if (frame_.isNull()) return;
  // Fitted, centred: at the clip's own size, one pixel for one.
  const QSizeF fitted = QSizeF(frame_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
  painter.drawImage(QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted), frame_);
}

}  // namespace norv::vision
