#pragma once

#include <QUrl>
#include <QWidget>

#include <QImage>

class QMediaPlayer;
class QAudioOutput;
class QVideoSink;

namespace norv::vision {

// The exercise break's demonstration clip (our own animation, in the app's
// resources), 640 x 360, playing muted and looping while the view is on screen.
// The view paints the clip's frames itself (corners rounded 12), so it shows
// wherever the window is drawn. A clip the media back end cannot play hides the
// view, so that it leaves no empty slot in the layout.
class WorkoutDemoView final : public QWidget {
  Q_OBJECT
 public:
  static inline const QString kResource = QStringLiteral(":/norv/breaks/jumping_jacks_demo_video.mp4");
  // `clip`: our demonstration when empty.
  explicit WorkoutDemoView(QWidget* parent = nullptr, const QUrl& clip = {});
  // False once the clip turned out unplayable.
  bool canPlay() const { return canPlay_; }
  // The clip's frame shown now; null before the first.
  QImage currentFrame() const { return frame_; }
  ~WorkoutDemoView() override;

  QMediaPlayer* player() const { return player_; }
  // The clip as a file the media back ends can open (copied out of the resources once).
  static QString clipFile();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QMediaPlayer* player_;
  QAudioOutput* audio_;
  QVideoSink* sink_;
  QImage frame_;
  bool canPlay_ = true;
};

}  // namespace norv::vision
