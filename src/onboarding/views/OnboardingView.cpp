/*
 * Implements the onboarding pager's widgets and behaviour. PagerButton paints itself, tracks hover
 * and press, and emits clicked on a release inside the button, on Return, Enter or Space, or on an
 * accessibility press. OnboardingView stacks a backdrop, an inset container whose clip shows one
 * page of a horizontal strip of scrolling pages, and a bar holding Back, the dots and Next. Every
 * page turn goes through the view model first; then updateSlidePosition tweens stripX_,
 * updateButtons relabels and refits the buttons, and updateDots tweens dotAlpha_, which Dots reads
 * by reference. stripX_ is a reading-order offset that visualStripX mirrors for right-to-left
 * layouts.
 */
#include "onboarding/views/OnboardingView.h"

#include <QCoreApplication>

#include "onboarding/OnboardingGeometry.h"
#include "onboarding/OnboardingViewModel.h"
#include "onboarding/views/OnboardingSlides.h"
#include "ui/DesignTokens.h"
#include "ui/controls/AccessibleTraits.h"
#include "ui/controls/FocusRing.h"
#include "ui/controls/ProfilePicture.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>

#include <cmath>

namespace norv::onboarding {

using namespace std::chrono_literals;

namespace {

// Height of the bar and of both buttons; resizeEvent also subtracts it from the content height.
constexpr int kBarHeight = 40;
constexpr int kIconSide = 18;

QFont buttonFont() { return ui::systemFont(ui::FontSize::regular, QFont::Medium); }

// The pager's dots, painted from the alphas the pager keeps.
class Dots final : public QWidget {
 public:
  Dots(const QList<double>& alphas, QWidget* parent) : QWidget(parent), alphas_(alphas) {
    // Room for four 8 px dots with 8 px gaps (4·8 + 3·8 = 56 px), matching the 16 px pitch used in
    // paintEvent.
    setFixedSize(4 * 8 + 3 * 8, 8);
    // Read as a line of text, "Page 2 of 3": painted dots say nothing to a screen reader.
    ui::setAccessibleTraits(this, {.role = QAccessible::StaticText});
  }

  // index is zero-based and shown one-based: index 1 of 3 reads "Page 2 of 3", with the numbers in
  // the default locale.
  void setPage(int index, int count) {
    const QLocale locale;
    setAccessibleName(QCoreApplication::translate("norv::onboarding::OnboardingView", "Page %1 of %2")
                          .arg(locale.toString(index + 1), locale.toString(count)));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < alphas_.size(); ++i) {
      QColor c(Qt::white);
      c.setAlphaF(alphas_[i]);
      p.setBrush(c);
      // The first page's dot leads.
      const int slot = layoutDirection() == Qt::RightToLeft ? int(alphas_.size()) - 1 - i : i;
      // A 16 px pitch per slot: slot 2 is drawn at x 32.
      p.drawEllipse(QRectF(slot * 16, 0, 8, 8));
    }
  }

 private:
  // A reference to the view's dotAlpha_, so each repaint shows the values the view's tweens have
  // written so far.
  const QList<double>& alphas_;
};

}  // namespace

PagerButton::PagerButton(Kind kind, const QString& label, QWidget* parent)
    : QWidget(parent), kind_(kind), label_(label), showsIcon_(kind == Kind::primary) {
  // An accessibility press emits the same clicked signal as the mouse and the keys.
  ui::setAccessibleTraits(this, {.role = QAccessible::Button, .press = [this] { emit clicked(); }});
  setAccessibleName(label);
  setFocusPolicy(Qt::StrongFocus);
  ui::FocusRing::attach(this, 10)->setColor(accentBlue());  // the window is always dark
  setFixedHeight(kBarHeight);
  // The width is fixed from sizeHint, so setLabel and setShowsIcon must refit it whenever the text
  // or the icon changes.
  setFixedWidth(sizeHint().width());
}

void PagerButton::setLabel(const QString& label) {
  label_ = label;
  setAccessibleName(label);
  setFixedWidth(sizeHint().width());
  update();
}

void PagerButton::setShowsIcon(bool shows) {
  showsIcon_ = shows;
  setFixedWidth(sizeHint().width());
  update();
}

QSize PagerButton::sizeHint() const {
  const int text = QFontMetrics(buttonFont()).horizontalAdvance(label_);
  // 24 px padding on each side, plus an 8 px gap and an 18 px icon: a 40 px label gives 24 + 40 +
  // 26 + 24 = 114 px, or 88 px without the icon.
  const int width = 24 + text + (showsIcon_ ? 8 + kIconSide : 0) + 24;
  return {width, kBarHeight};
}

double PagerButton::stateOpacity() const {
  // Press wins over hover. The secondary kind dims only when pressed; its hover shows through
  // backgroundAlpha instead.
  if (kind_ == Kind::primary) return pressed_ ? 0.8 : hovered_ ? 0.9 : 1.0;
  return pressed_ ? 0.7 : 1.0;
}

double PagerButton::backgroundAlpha() const {
  // The primary fill is opaque white; the secondary fill is faint white at 0.08, or 0.12 when
  // hovered.
  if (kind_ == Kind::primary) return 1.0;
  return hovered_ ? 0.12 : 0.08;
}

void PagerButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setOpacity(stateOpacity());
  QColor fill(Qt::white);
  fill.setAlphaF(backgroundAlpha());
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(rect()), 10, 10);
  // Black ink on the white primary fill, white ink on the translucent secondary fill.
  const QColor ink = kind_ == Kind::primary ? QColor(Qt::black) : QColor(Qt::white);
  p.setPen(ink);
  p.setFont(buttonFont());
  // Text, then the arrow pointing onwards: both mirrored right to left.
  const Qt::LayoutDirection direction = layoutDirection();
  const int textWidth = QFontMetrics(buttonFont()).horizontalAdvance(label_);
  // The text rect is laid out left to right from x 24, and visualRect flips it for right-to-left
  // layouts.
  p.drawText(QStyle::visualRect(direction, rect(), QRect(24, 0, textWidth + 1, height())),
             int(QStyle::visualAlignment(direction, Qt::AlignVCenter | Qt::AlignLeft)), label_);
  if (showsIcon_)
    if (auto icon = ui::symbolImage(QStringLiteral("go-next"), QSize(kIconSide, kIconSide), ink, direction)) {
      // The icon starts 8 px after the text, the same spacing sizeHint reserves, so it fits the
      // fixed width.
      const QRect at(24 + textWidth + 8, 0, kIconSide, height());
      p.drawPixmap(QPointF(QStyle::visualRect(direction, rect(), at).x(), (height() - kIconSide) / 2.0 + 0.6), *icon);
    }
}

void PagerButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Only these keys with no modifier other than the keypad one click (Enter on the keypad carries
  // KeypadModifier).
  if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
      !(event->modifiers() & ~Qt::KeypadModifier)) {
    emit clicked();
    return;
  }
  // Other keys go to the base class, which lets them reach the parent, for example the view's
  // arrow keys.
  QWidget::keyPressEvent(event);
}

void PagerButton::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  hovered_ = true;
  setCursor(Qt::PointingHandCursor);
  update();
}

void PagerButton::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  hovered_ = false;
  // Clearing pressed_ here means mouseReleaseEvent ignores a release that follows a leave.
  pressed_ = false;
  unsetCursor();
  update();
}

void PagerButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = true;
  update();
}

void PagerButton::mouseReleaseEvent(QMouseEvent* event) {
  // A release with no press recorded here does nothing.
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  update();
  // A click counts only when the release lands inside the button.
  if (rect().contains(event->position().toPoint())) emit clicked();
}

OnboardingView::OnboardingView(OnboardingViewModel& viewModel, Clocks clocks, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), timeline_(clocks), stripMotion_(clocks) {
  setFocusPolicy(Qt::NoFocus);
  auto* backdrop = new ui::VisualEffectView(this);
  // resizeEvent finds the backdrop again by this object name.
  backdrop->setObjectName(QStringLiteral("backdrop"));
  container_ = new QWidget(this);
  clip_ = new QWidget(container_);
  // container_ is the inset content, clip_ is the visible window onto one page, and strip_ holds
  // every page side by side and moves horizontally.
  strip_ = new QWidget(clip_);
  auto* welcome = new WelcomeSlide(clocks, strip_);
  auto* sessions = new SessionsSlide(clocks, strip_);
  auto* more = new MoreSlide(strip_);
  welcome_ = welcome;
  sessions_ = sessions;
  // slides_ and pages_ are in page order, so their indices match the view model's
  // currentSlideIndex.
  slides_ = {welcome, sessions, more};
  for (QWidget* slide : slides_) {
    // A slide taller than the window (larger text, a small screen) scrolls; the buttons stay.
    auto* page = new QScrollArea(strip_);
    page->setFrameShape(QFrame::NoFrame);
    page->setFocusPolicy(Qt::NoFocus);  // the keys go to the slide's controls and the buttons
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->setWidgetResizable(true);
    // The scroll area takes the slide, and setWidgetResizable makes the slide follow the page's
    // width.
    page->setWidget(slide);
    slide->setAutoFillBackground(false);
    pages_.append(page);
  }
  bar_ = new QWidget(container_);
  back_ = new PagerButton(PagerButton::Kind::secondary,
                          QCoreApplication::translate("norv::onboarding::OnboardingView", "Back"), bar_);
  // One alpha per slide: 1.0 for the first slide and 0.3 for the rest, the same targets updateDots
  // uses.
  for (int i = 0; i < viewModel_.slideCount(); ++i) dotAlpha_.append(i == 0 ? 1.0 : 0.3);
  auto* dots = new Dots(dotAlpha_, bar_);
  dots->setPage(viewModel_.currentSlideIndex(), viewModel_.slideCount());
  dots_ = dots;
  next_ = new PagerButton(PagerButton::Kind::primary,
                          QCoreApplication::translate("norv::onboarding::OnboardingView", "Next"), bar_);
  // Next and the dots start invisible; startWelcomeAnimation fades them in.
  setOpacity(dots_, 0);
  setOpacity(next_, 0);
  connect(back_, &PagerButton::clicked, this, &OnboardingView::handleBack);
  connect(next_, &PagerButton::clicked, this, &OnboardingView::handleNext);
  updateButtons();
  // updateButtons hides Back on the first slide; showCurrentSlideOnly hides every other page.
  showCurrentSlideOnly();
}

void OnboardingView::keyPressEvent(QKeyEvent* event) {
  // The arrows turn the pages (mirrored right to left); the last page is left by its button only.
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  const int key = event->key();
  if (event->modifiers() == Qt::NoModifier && (key == Qt::Key_Right || key == Qt::Key_Left)) {
    // Forward is Right in left-to-right layouts and Left in right-to-left ones: in a right-to-left
    // layout, Left gives true != false, which is forward.
    const bool forward = (key == Qt::Key_Right) != rtl;
    if (forward && !viewModel_.isLastSlide()) handleNext();
    if (!forward && !viewModel_.isFirstSlide()) handleBack();
    return;
  }
  QWidget::keyPressEvent(event);
}

void OnboardingView::showCurrentSlideOnly() {
  // Slides beside the current one are hidden, so a screen reader does not read them.
  for (int i = 0; i < slides_.size(); ++i) {
    pages_[i]->setVisible(i == viewModel_.currentSlideIndex());
    slides_[i]->setVisible(i == viewModel_.currentSlideIndex());
  }
}

bool OnboardingView::event(QEvent* event) {
  // The base class handles the event first; the extra work below never changes what is returned.
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::LayoutDirectionChange) {
    // A direction change swaps the buttons' sides and reverses the page order in the strip.
    placeButtons();
    layoutStrip();
  }
  // Entering a window: the current slide's event, then the entrance animation.
  if (event->type() == QEvent::ParentChange && parentWidget()) {
    viewModel_.trackSlide();
    startWelcomeAnimation();
  }
  return handled;
}

void OnboardingView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (auto* backdrop = findChild<QWidget*>(QStringLiteral("backdrop"), Qt::FindDirectChildrenOnly))
    backdrop->setGeometry(rect());
  const QRect content = rect().adjusted(32, 32, -32, -32);
  container_->setGeometry(content);
  // Content minus a 24 px gap and the bar: a 600 px tall view gives content 536, clip 472 and the
  // bar at y 496. The clip height is clamped at 0 for tiny windows.
  const int clipHeight = std::max(0, content.height() - 24 - kBarHeight);
  clip_->setGeometry(0, 0, content.width(), clipHeight);
  bar_->setGeometry(0, clipHeight + 24, content.width(), kBarHeight);
  placeButtons();
  // The dots are centred in the bar.
  dots_->move((bar_->width() - dots_->width()) / 2, (kBarHeight - dots_->height()) / 2);
  layoutStrip();
}

void OnboardingView::placeButtons() {
  // Back at the leading edge, Next at the trailing one.
  const Qt::LayoutDirection direction = layoutDirection();
  // In a left-to-right layout Back sits at x 0; visualRect mirrors it to the right edge in a
  // right-to-left layout.
  back_->setGeometry(QStyle::visualRect(direction, bar_->rect(), QRect(QPoint(0, 0), back_->size())));
  next_->setGeometry(
      QStyle::visualRect(direction, bar_->rect(), QRect(QPoint(bar_->width() - next_->width(), 0), next_->size())));
}

int OnboardingView::visualStripX() const {
  // The pages follow each other in reading order: right to left, the first is the rightmost.
  const int x = int(std::lround(stripX_));
  if (layoutDirection() != Qt::RightToLeft) return x;
  // With three 800 px pages and stripX_ at 0, a right-to-left layout puts the strip at -1600,
  // which shows page 0 from its slot at x 1600.
  return -(int(slides_.size()) - 1) * clip_->width() - x;
}

void OnboardingView::layoutStrip() {
  const int w = clip_->width();
  const int h = clip_->height();
  const int count = int(slides_.size());
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  strip_->setGeometry(visualStripX(), 0, w * count, h);
  // Page i takes slot i, or slot count-1-i in a right-to-left layout, consistent with
  // visualStripX.
  for (int i = 0; i < pages_.size(); ++i) pages_[i]->setGeometry((rtl ? count - 1 - i : i) * w, 0, w, h);
}

void OnboardingView::startWelcomeAnimation() {
  if (welcome_) welcome_->startAnimation();
  // The delayed fade-in does nothing if the view is destroyed before the 3 s have passed.
  QPointer<OnboardingView> self(this);
  timeline_.after(3000ms, [self] {
    if (!self) return;
    fadeIn(self->timeline_, self->next_, 600ms, QEasingCurve::InQuad);
    fadeIn(self->timeline_, self->dots_, 600ms, QEasingCurve::InQuad);
  });
}

void OnboardingView::updateButtons() {
  back_->setVisible(!viewModel_.isFirstSlide());
  if (viewModel_.isLastSlide()) {
    next_->setLabel(QCoreApplication::translate("norv::onboarding::OnboardingView", "Get started"));
    next_->setShowsIcon(false);
  } else {
    next_->setLabel(QCoreApplication::translate("norv::onboarding::OnboardingView", "Next"));
    next_->setShowsIcon(true);
  }
  // Relabelling changes Next's width, so the buttons are placed again to keep Next at the trailing
  // edge.
  placeButtons();
}

void OnboardingView::updateSlidePosition() {
  const auto target = stripOffset(viewModel_.currentSlideIndex(), clip_->width());
  // When stripOffset yields no target, the strip stays where it is.
  if (!target) return;
  const double from = stripX_;
  const double to = *target;
  // from is the current, possibly mid-tween position, so a second quick turn starts from where the
  // strip is now instead of jumping.
  stripMotion_.cancelAll();
  for (int i = 0; i < slides_.size(); ++i) {  // the strip slides past them
    pages_[i]->show();
    slides_[i]->show();
  }
  stripMotion_.tween(350ms, QEasingCurve::InOutQuad, [this, from, to](double p) {
    stripX_ = from + (to - from) * p;
    strip_->move(visualStripX(), 0);
    // Once the tween ends, the pages beside the current one are hidden again.
    if (p >= 1) showCurrentSlideOnly();
  });
}

void OnboardingView::updateDots() {
  // dots_ is always built as a Dots in the constructor, which makes this cast valid.
  static_cast<Dots*>(dots_)->setPage(viewModel_.currentSlideIndex(), viewModel_.slideCount());
  for (int i = 0; i < dotAlpha_.size(); ++i) {
    // Each tween starts from the dot's current alpha, so an interrupted fade carries on smoothly.
    const double from = dotAlpha_[i];
    const double to = i == viewModel_.currentSlideIndex() ? 1.0 : 0.3;
    timeline_.tween(250ms, QEasingCurve::InOutQuad, [this, i, from, to](double p) {
      dotAlpha_[i] = from + (to - from) * p;
      dots_->update();
    });
  }
}

void OnboardingView::handleBack() {
  viewModel_.previous();
  updateSlidePosition();
  // Focus is read before updateButtons, because hiding Back takes focus away from it.
  const bool backHadFocus = back_->hasFocus();
  updateButtons();
  // Back hides on the first page: the keys go on to Next.
  if (backHadFocus && !back_->isVisible()) next_->setFocus(Qt::OtherFocusReason);
  updateDots();
}

void OnboardingView::handleNext() {
  // On the last slide Next completes the onboarding instead of advancing, and finished tells the
  // owner.
  if (viewModel_.isLastSlide()) {
    viewModel_.complete();
    emit finished();
    return;
  }
  viewModel_.next();
  updateSlidePosition();
  updateButtons();
  updateDots();
  const int index = viewModel_.currentSlideIndex();
  // The sessions animation restarts each time Next reaches index 1; going Back to it does not
  // restart it.
  if (index == 1 && sessions_) sessions_->startAnimation();
}

}  // namespace norv::onboarding
