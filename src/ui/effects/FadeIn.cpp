/*
 * Wraps content in an opacity effect that starts at 0 and fades it to 1 once. showEvent schedules
 * the reveal after the configured delay on the injected timer factory. hideEvent cancels a pending
 * reveal and jumps a running fade to its end. The reveal_ flag ensures the fade happens only once.
 */
#include "ui/effects/FadeIn.h"

#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace norv::ui {

FadeIn::FadeIn(QWidget* content, FadeInAnimation configuration, QWidget* parent, core::ITimerFactory& timers)
    : QWidget(parent),
      content_(content),
      configuration_(configuration),
      timers_(timers),
      effect_(new QGraphicsOpacityEffect(this)),
      animation_(new QVariantAnimation(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (content_) layout->addWidget(content_);
  effect_->setOpacity(0);
  setGraphicsEffect(effect_);

  animation_->setStartValue(0.0);
  animation_->setEndValue(1.0);
  // Seconds become milliseconds, so the default 0.6 gives 600 ms.
  animation_->setDuration(static_cast<int>(std::lround(configuration_.duration * 1000)));
  animation_->setEasingCurve(easeInOutCurve());
  connect(animation_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& v) { effect_->setOpacity(v.toReal()); });
  // Once fully shown the content paints directly again, without the effect.
  connect(animation_, &QVariantAnimation::finished, this, [this] { effect_->setEnabled(false); });
}

// After the fade the effect is disabled, so the content counts as fully opaque.
qreal FadeIn::contentOpacity() const { return effect_->isEnabled() ? effect_->opacity() : 1.0; }

void FadeIn::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  emit appeared();
  // Once revealed, later showings still emit appeared but schedule nothing.
  if (reveal_) return;
  const auto delay = std::chrono::milliseconds(std::lround(configuration_.delay * 1000));
  revealTimer_ = timers_.singleShot(delay, [this] { reveal(); });
}

void FadeIn::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  revealTimer_.cancel();
  finishNow(animation_);
}

void FadeIn::reveal() {
  if (reveal_) return;
  reveal_ = true;
  // A zero duration skips the animation and shows the content at once.
  if (animation_->duration() <= 0) {
    effect_->setOpacity(1);
    effect_->setEnabled(false);
  } else {
    animation_->start();
  }
  emit revealed();
}

}  // namespace norv::ui
