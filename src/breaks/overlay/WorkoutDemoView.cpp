/*
 * Plays the bundled jumping-jacks clip in a fixed 640 x 360 video widget with rounded corners.
 * clipFile copies the resource into the cache folder as a real file. The constructor wires a
 * muted, endlessly looping player to that file, and show and hide events play and pause it.
 */
#include "breaks/overlay/WorkoutDemoView.h"

#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include "ui/ViewModifiers.h"

namespace norv::breaks {

QString WorkoutDemoView::clipFile() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  const QString path = folder + QStringLiteral("/jumping_jacks_demo_video.mp4");
  QFile resource(kResource);
  // A missing clip is a broken build, never a user's situation.
  if (!resource.exists()) qFatal("The demonstration video is missing from the resources.");
  // The copy is made again whenever the cached file's size differs from the resource's; a missing
  // file has size 0, and an equal-sized file is reused as it is.
  if (QFileInfo(path).size() != resource.size()) {
    QDir().mkpath(folder);
    // QFile::copy does not overwrite an existing file, so the stale copy is removed first.
    QFile::remove(path);
    resource.copy(path);
  }
  return path;
}

WorkoutDemoView::WorkoutDemoView(QWidget* parent) : QWidget(parent) {
  setFixedSize(640, 360);
  player_ = new QMediaPlayer(this);
  audio_ = new QAudioOutput(this);
  audio_->setMuted(true);
  player_->setAudioOutput(audio_);
  player_->setLoops(QMediaPlayer::Infinite);
  video_ = new QVideoWidget;
  video_->setAspectRatioMode(Qt::KeepAspectRatio);
  player_->setVideoOutput(video_);
  player_->setSource(QUrl::fromLocalFile(clipFile()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ui::roundedCorner(video_, 12));
}

// Playback stops before the player and its outputs are destroyed with the widget.
WorkoutDemoView::~WorkoutDemoView() { player_->stop(); }

void WorkoutDemoView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  player_->play();
}

void WorkoutDemoView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  player_->pause();
}

}  // namespace norv::breaks
