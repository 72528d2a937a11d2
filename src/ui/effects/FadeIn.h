#pragma once

#include "ui/effects/Animation.h"

#include <QWidget>

class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace norv::ui {

struct FadeInAnimation {
  double delay = 0;       // seconds before the fade starts
  double duration = 0.6;  // seconds the fade lasts
};

// Shows its content invisible at first and, each time it comes on screen,
// schedules the reveal `delay` seconds later; the reveal fades the content
// in with an ease-in-out curve and is never undone.
class FadeIn : public QWidget {
  Q_OBJECT
 public:
  FadeIn(QWidget* content, FadeInAnimation configuration, QWidget* parent = nullptr,
         core::ITimerFactory& timers = defaultTimerFactory());

  QWidget* content() const { return content_; }
  const FadeInAnimation& configuration() const { return configuration_; }
  bool isRevealed() const { return reveal_; }
  qreal contentOpacity() const;
  QVariantAnimation& animation() { return *animation_; }

 signals:
  void appeared();
  void revealed();

 protected:
  void showEvent(QShowEvent* event) override;
  // Off screen the pending reveal waits for the next showing.
  void hideEvent(QHideEvent* event) override;

 private:
  void reveal();

  QWidget* content_;
  FadeInAnimation configuration_;
  core::ITimerFactory& timers_;
  core::Timer revealTimer_;
  QGraphicsOpacityEffect* effect_;
  QVariantAnimation* animation_;
  bool reveal_ = false;
};

}  // namespace norv::ui
