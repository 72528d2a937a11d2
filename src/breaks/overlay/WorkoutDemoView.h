#pragma once

#include <QWidget>

class QMediaPlayer;
class QAudioOutput;
class QVideoWidget;

namespace norv::breaks {

// The exercise break's demonstration clip (our own animation, in the app's
// resources), 640 x 360, playing muted and looping while the view is on screen.
class WorkoutDemoView final : public QWidget {
  Q_OBJECT
 public:
  static inline const QString kResource = QStringLiteral(":/norv/breaks/jumping_jacks_demo_video.mp4");
  explicit WorkoutDemoView(QWidget* parent = nullptr);
  ~WorkoutDemoView() override;

  QMediaPlayer* player() const { return player_; }
  // The clip as a file the media back ends can open (copied out of the resources once).
  static QString clipFile();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QMediaPlayer* player_;
  QAudioOutput* audio_;
  QVideoWidget* video_;
};

}  // namespace norv::breaks
