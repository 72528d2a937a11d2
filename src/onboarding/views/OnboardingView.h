#pragma once

// The onboarding pager: a strip of the three slides, one visible at a time,
// over a dark backdrop; below it Back, one dot per slide, and Next (which reads
// "Get started" on the last slide). The buttons take Tab, Return and Space;
// the arrow keys turn the pages.

#include "onboarding/views/OnboardingSlides.h"
#include "onboarding/views/Timeline.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;

namespace norv::onboarding {
class OnboardingViewModel;
}  // namespace norv::onboarding

namespace norv::onboarding {

// Hand-made button: clicks on release inside, on Return or Space; hover and press feedback.
class PagerButton final : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { primary, secondary };
  PagerButton(Kind kind, const QString& label, QWidget* parent = nullptr);

  void setLabel(const QString& label);
  QString label() const { return label_; }
  void setShowsIcon(bool shows);
  bool showsIcon() const { return showsIcon_; }
  bool isHovered() const { return hovered_; }
  bool isPressed() const { return pressed_; }
  // The layer opacity the button is drawn at for its state.
  double stateOpacity() const;
  // The background's white alpha of the secondary button for its state.
  double backgroundAlpha() const;
  QSize sizeHint() const override;

 signals:
  // A left press released inside the button.
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;

 private:
  Kind kind_;
  QString label_;
  bool showsIcon_ = false;
  bool hovered_ = false;
  bool pressed_ = false;
};

class OnboardingView final : public QWidget {
  Q_OBJECT
 public:
  OnboardingView(OnboardingViewModel& viewModel, Clocks clocks, QWidget* parent = nullptr);

  OnboardingViewModel& viewModel() const { return viewModel_; }
  PagerButton* backButton() const { return back_; }
  PagerButton* nextButton() const { return next_; }
  QWidget* dotsContainer() const { return dots_; }
  // White alpha of each dot as drawn now.
  QList<double> dotAlphas() const { return dotAlpha_; }
  QWidget* slidesClip() const { return clip_; }
  QWidget* strip() const { return strip_; }
  QList<QWidget*> slides() const { return slides_; }
  WelcomeSlide* welcomeSlide() const { return welcome_; }
  SessionsSlide* sessionsSlide() const { return sessions_; }

 signals:
  // "Next" on the last slide: the onboarding is complete.
  void finished();

 protected:
  bool event(QEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void keyPressEvent(QKeyEvent*) override;

 private:
  void showCurrentSlideOnly();
  void handleBack();
  void handleNext();
  void updateButtons();
  void updateSlidePosition();
  void updateDots();
  void startWelcomeAnimation();
  void layoutStrip();
  void placeButtons();
  int visualStripX() const;

  OnboardingViewModel& viewModel_;
  Timeline timeline_;
  Timeline stripMotion_;
  QWidget* container_;
  QWidget* clip_;
  QWidget* strip_;
  QList<QWidget*> slides_;
  QList<QWidget*> pages_;  // the scrolling page of each slide
  QPointer<WelcomeSlide> welcome_;
  QPointer<SessionsSlide> sessions_;
  QWidget* bar_;
  PagerButton* back_;
  QWidget* dots_;
  QList<double> dotAlpha_;
  PagerButton* next_;
  double stripX_ = 0;
};

}  // namespace norv::onboarding
