#pragma once

// The four cards of the sessions slide: website and app blocking, scheduled
// breaks (a live reminder card that cycles), the countdown panel and
// the list of session features.

#include "onboarding/views/OnboardingWidgets.h"
#include "onboarding/views/Timeline.h"

#include <QPointer>

#include <algorithm>
#include <functional>

class QLabel;

namespace norv::shell {
class RemainingTimeCountdownPanelView;
}

namespace norv::onboarding {

class BlockingCell final : public Card {
  Q_OBJECT
 public:
  explicit BlockingCell(QWidget* parent = nullptr);
  PictureView* preview() const { return preview_; }

 private:
  PictureView* preview_;
};

// The reminder card that counts down from 45 once a second from its first
// showing; at 1 or below a tick reports the end instead of counting on.
class BreakReminderDemoNotification final : public QWidget {
  Q_OBJECT
 public:
  BreakReminderDemoNotification(int remainingTimeInSeconds, core::ITimerFactory& timers,
                                std::function<void()> onCloseButtonClick, QWidget* parent = nullptr);
  int remainingTimeInSeconds() const { return remaining_; }
  QString descriptionText() const;
  QWidget* card() const { return card_; }

 signals:
  // A tick at 1 or below: the demo break would start.
  void countdownFinished();

 protected:
  void showEvent(QShowEvent*) override;

 private:
  void tick();
  int remaining_;
  core::ITimerFactory& timers_;
  core::Timer countdown_;
  QWidget* card_;
  QLabel* description_ = nullptr;
};

class ScheduledBreaksCell final : public Card {
  Q_OBJECT
 public:
  static constexpr int kHiddenOffset = 100;
  static constexpr int kShownOffset = 80;

  ScheduledBreaksCell(Clocks clocks, QWidget* parent = nullptr);
  // Slides the card in 0.3 s from now.
  void startAnimation();
  BreakReminderDemoNotification* notification() const { return notification_; }
  double notificationOffset() const { return offset_; }
  void hideNotification();
  // The height at `width` that shows the whole notification above the title and description.
  int leastHeight(int width) const;

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  void showNotification();
  void resetNotification();
  void placeNotification();

  Timeline timeline_;
  Timeline motion_;  // the one slide in or out under way
  bool hiding_ = false;
  double offset_ = kHiddenOffset;
  QPointer<BreakReminderDemoNotification> notification_;
  QLabel* title_;
  QLabel* description_;
};

class CountdownPanelCell final : public Card {
  Q_OBJECT
 public:
  CountdownPanelCell(Clocks clocks, QWidget* parent = nullptr);
  shell::RemainingTimeCountdownPanelView* remainingTime() const { return remaining_; }
  QWidget* pill() const { return pill_; }

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  QWidget* pill_;
  shell::RemainingTimeCountdownPanelView* remaining_;
  QLabel* caption_ = nullptr;  // the pill's "Session ends in"
  QSize wholePill_;            // the pill with its caption
  QSize timeOnlyPill_;         // the pill with the time alone
  QLabel* description_;
  PictureView* arrow_;
};

class SessionFeatureRow final : public QWidget {
  Q_OBJECT
 public:
  SessionFeatureRow(const QString& symbol, const QColor& color, const QString& title, const QString& description,
                    QWidget* parent = nullptr);
  // The height the row needs at `rowWidth` with its description whole. From the width rather than the
  // laid-out title: a hidden slide lays its rows out only when shown, after its grid has sized itself.
  int heightWithDescription(int rowWidth) const;
  // A description that does not fit whole is not shown at all, never cut mid-sentence.
  void setDescriptionShown(bool shown);
  bool isDescriptionShown() const;
  QLabel* descriptionLabel() const { return description_; }

 private:
  QLabel* title_;
  QLabel* description_;
};

class SessionFeaturesCell final : public Card {
  Q_OBJECT
 public:
  explicit SessionFeaturesCell(QWidget* parent = nullptr);
  QList<SessionFeatureRow*> rows() const { return rows_; }
  // The tallest row's height with its description whole, at this cell's width.
  int leastRowHeight() const;

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  int rowWidth() const { return std::max(0, width() - 32); }

  QList<SessionFeatureRow*> rows_;
  QList<QWidget*> separators_;
};

}  // namespace norv::onboarding
