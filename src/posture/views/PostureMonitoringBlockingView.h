#pragma once

#include <QWidget>

namespace norv::posture {

// What the posture blocking window shows: a title and one line, centred on black.
class PostureMonitoringBlockingView : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kTitle = QT_TR_NOOP("Poor posture detected");
  static constexpr const char* kMessage =
      QT_TR_NOOP("Please sit up straight and adjust your posture to dismiss this window.");
  explicit PostureMonitoringBlockingView(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace norv::posture
