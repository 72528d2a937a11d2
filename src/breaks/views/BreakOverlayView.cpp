/*
 * Hosts one overlay window's content. The constructor picks the content widget once from the mode
 * in the model's settings and keeps it for the view's lifetime. On each change signal from the
 * model, refresh finds the content's concrete type with qobject_cast and pushes the current values
 * into it. A mode change after construction therefore never swaps the content. The root paints
 * black beneath whichever content it holds.
 */
#include "breaks/views/BreakOverlayView.h"

#include <QPainter>
#include <QVBoxLayout>

#include "breaks/BreakOverlayViewModel.h"
#include "breaks/views/BreakOverlayContents.h"

namespace norv::breaks {

using core::BreakMode;

namespace {
ExerciseBreakModeOverlayView::Values exerciseValues(const BreakOverlayViewModel& model) {
  // Brace initialisation fills Values in field order, so this list must follow the order of the
  // fields declared in ExerciseBreakModeOverlayView::Values.
  return {model.isCameraOn(), model.numberOfRepetitionsLeft(), model.breakTimeLeftInSeconds(),
          model.isBodyFullyVisible(), model.areFeetOutOfView()};
}
}  // namespace

BreakOverlayView::BreakOverlayView(BreakOverlayViewModel& model, core::ITimerFactory& timers,
                                   std::function<QWidget*(QWidget* parent)> makeDemonstration, QWidget* parent)
    : QWidget(parent), model_(model), makeDemonstration_(std::move(makeDemonstration)) {
  // The overlay's window has no title bar; a screen reader still names it.
  if (parent && parent->isWindow() && parent->windowTitle().isEmpty()) parent->setWindowTitle(tr("Break"));
  auto* layout = new QVBoxLayout(this);
  // The system's safe margins around a content that takes all the room.
  layout->setContentsMargins(20, 20, 20, 20);
  const qint64 left = model.breakTimeLeftInSeconds();
  switch (model.settings().mode) {
    case BreakMode::afk:
      content_ = new AFKBreakModeOverlayView(left, model.isUserOnCamera(), timers, this);
      break;
    case BreakMode::normal:
      content_ = new NormalBreakModeOverlayView(left, this);
      break;
    case BreakMode::exercise:
      content_ =
          new ExerciseBreakModeOverlayView(exerciseValues(model), model.cameraFrames(), makeDemonstration_, this);
      break;
    case BreakMode::eyeReliever:
      content_ = new EyeRelieverBreakModeOverlayView(left, model.settings(), this);
      layout->setContentsMargins(0, 0, 0, 0);  // the picture reaches every edge
      break;
  }
  layout->addWidget(content_);
  // Connected only after content_ exists, since refresh reads it on every signal.
  connect(&model, &BreakOverlayViewModel::changed, this, &BreakOverlayView::refresh);
}

void BreakOverlayView::refresh() {
  const qint64 left = model_.breakTimeLeftInSeconds();
  // The away view receives both the time and the camera state, so its card follows the model on
  // each change.
  if (auto* afk = qobject_cast<AFKBreakModeOverlayView*>(content_)) {
    afk->setBreakTimeLeft(left);
    afk->setUserOnCamera(model_.isUserOnCamera());
  } else if (auto* normal = qobject_cast<NormalBreakModeOverlayView*>(content_)) {
    normal->setBreakTimeLeft(left);
  } else if (auto* exercise = qobject_cast<ExerciseBreakModeOverlayView*>(content_)) {
    exercise->setValues(exerciseValues(model_));
  } else if (auto* eye = qobject_cast<EyeRelieverBreakModeOverlayView*>(content_)) {
    eye->setBreakTimeLeft(left);
  }
}

// Black fills the 20 px margins around the content.
void BreakOverlayView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Qt::black); }

}  // namespace norv::breaks
