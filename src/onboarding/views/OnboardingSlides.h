#pragma once

// The three onboarding slides: welcome, sessions and built for focus.

#include "onboarding/views/OnboardingWidgets.h"
#include "onboarding/views/SessionCells.h"
#include "onboarding/views/Timeline.h"

namespace norv::onboarding {

// Icon, title and subtitle fade in one after the other (0.3 s, 1.0 s, 2.0 s).
class WelcomeSlide final : public QWidget {
  Q_OBJECT
 public:
  explicit WelcomeSlide(Clocks clocks, QWidget* parent = nullptr);
  void startAnimation();
  QList<QWidget*> animatedViews() const { return {icon_, title_, subtitle_}; }

 private:
  Timeline timeline_;
  QWidget* icon_;
  QLabel* title_;
  QLabel* subtitle_;
};

// A header above the four session cards.
class SessionsSlide final : public QWidget {
  Q_OBJECT
 public:
  explicit SessionsSlide(Clocks clocks, QWidget* parent = nullptr);
  void startAnimation();
  BlockingCell* blockingCell() const { return left_; }
  ScheduledBreaksCell* breaksCell() const { return top_; }
  CountdownPanelCell* countdownPanelCell() const { return bottomLeft_; }
  SessionFeaturesCell* featuresCell() const { return bottomRight_; }
  QWidget* grid() const { return grid_; }

 private:
  BlockingCell* left_;
  ScheduledBreaksCell* top_;
  CountdownPanelCell* bottomLeft_;
  SessionFeaturesCell* bottomRight_;
  QWidget* grid_;
};

class HighlightCard final : public Card {
  Q_OBJECT
 public:
  HighlightCard(const QString& symbol, const QColor& accent, const QString& title, const QString& description,
                QWidget* parent = nullptr);

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

// A header above five feature cards, three then two; static.
class MoreSlide final : public QWidget {
  Q_OBJECT
 public:
  explicit MoreSlide(QWidget* parent = nullptr);
  QList<HighlightCard*> cards() const { return cards_; }
  QWidget* grid() const { return grid_; }

 private:
  QList<HighlightCard*> cards_;
  QWidget* grid_;
};

}  // namespace norv::onboarding
