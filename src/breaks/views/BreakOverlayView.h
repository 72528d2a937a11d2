#pragma once

#include <QWidget>
#include <functional>

namespace norv::core {
class ITimerFactory;
}

namespace norv::breaks {

class BreakOverlayViewModel;

// The root view of one overlay window: black, filling the window, with the content
// of the break's mode, refreshed whenever the model changes. Any number of windows
// show the same model.
class BreakOverlayView final : public QWidget {
  Q_OBJECT
 public:
  // `makeDemonstration` gives an exercise break its demonstration clip (none when empty).
  BreakOverlayView(BreakOverlayViewModel& model, core::ITimerFactory& timers,
                   std::function<QWidget*(QWidget* parent)> makeDemonstration = {}, QWidget* parent = nullptr);
  QWidget* content() const { return content_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();

  BreakOverlayViewModel& model_;
  std::function<QWidget*(QWidget* parent)> makeDemonstration_;
  QWidget* content_ = nullptr;
};

}  // namespace norv::breaks
