/*
 * Builds the four cards of the sessions slide, each laying out its children by hand in resizeEvent
 * from the card's current size. ScheduledBreaksCell runs a loop: startAnimation slides a fresh
 * 45-second reminder in; its close button or the end of its countdown slides it out; a new
 * reminder then replaces it and slides in a second later. Delays run on timeline_ and slides on
 * motion_, so cancelling a slide never drops a pending delay. leastHeight and leastRowHeight
 * report the heights the cards need, measured from text widths.
 */
#include "onboarding/views/SessionCells.h"

#include <QCoreApplication>

#include "onboarding/OnboardingGeometry.h"
#include "panes/PaneWidgets.h"
#include "shell/countdown/RemainingTimeCountdownPanelView.h"
#include "ui/DesignTokens.h"
#include "ui/controls/MessageViews.h"
#include "ui/panel/CountdownPanelView.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace norv::onboarding {

namespace {
// Used both to lay out a feature row and to measure its text width in heightWithDescription, so
// the two agree: a 200-wide row leaves 200 - 32 - 8 = 160 for its texts.
constexpr int kFeatureBadge = 32, kFeatureGap = 8;  // a feature row's badge and the gap after it
}  // namespace

using namespace std::chrono_literals;

namespace {

// A black pill with white text, whatever the appearance.
class CountdownPill final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // Fills the widget's whole rect with the panel shape in black, with no border.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(ui::CountdownPanelShape{5.5, 10}.path(QRectF(rect())), Qt::black);
  }
};

}  // namespace

// Stacks the preview over a title and a description inside 16-point margins.
BlockingCell::BlockingCell(QWidget* parent) : Card(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->setSpacing(0);
  preview_ = new PictureView(QStringLiteral("onboarding-session-websites-apps-blocking"), PictureView::Mode::fill, 10);
  preview_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Lets the preview shrink below its picture's size; with its stretch of 1 it takes every spare
  // pixel and gives them up first.
  preview_->setMinimumSize(0, 0);
  layout->addWidget(preview_, 1);
  layout->addSpacing(16);
  // Wrapped where the text is longer than the card: the preview above gives up the room.
  layout->addWidget(makeLabel(QCoreApplication::translate("norv::onboarding::SessionCells", "Website and app blocking"),
                              14, QFont::DemiBold, primaryText(), Qt::AlignLeft, 2));
  layout->addSpacing(4);
  layout->addWidget(makeLabel(
      QCoreApplication::translate("norv::onboarding::SessionCells", "Block any website or app during your session."),
      12, QFont::Normal, secondaryText(), Qt::AlignLeft, 3));
}

// The countdown does not start here but on the first showing, so a card that is built but never
// shown never ticks.
BreakReminderDemoNotification::BreakReminderDemoNotification(int remainingTimeInSeconds, core::ITimerFactory& timers,
                                                             std::function<void()> onCloseButtonClick, QWidget* parent)
    : QWidget(parent), remaining_(remainingTimeInSeconds), timers_(timers) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  card_ = new ui::NotificationWithActionButtons(
      QCoreApplication::translate("norv::onboarding::SessionCells", "It's time to take a break soon"),
      descriptionText(), {}, std::move(onCloseButtonClick));
  layout->addWidget(card_, 0, Qt::AlignTop);
  // The card's description label is found by matching its text; when nothing matches, description_
  // stays null and ticks change no text.
  for (QLabel* label : card_->findChildren<QLabel*>())
    if (label->text() == descriptionText()) description_ = label;
}

QString BreakReminderDemoNotification::descriptionText() const {
  // The %n form picks the plural for the current remaining_.
  return QCoreApplication::translate("norv::onboarding::SessionCells", "Your break will start in %n second(s).",
                                     nullptr, remaining_);
}

void BreakReminderDemoNotification::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Repeated show events leave a running countdown alone instead of restarting it.
  if (!countdown_.isActive()) countdown_ = timers_.repeating(1s, [this] { tick(); });
}

// Counting from 45, the first tick gives 44; after 44 ticks remaining_ is 1, and the 45th tick
// emits countdownFinished instead of counting on.
void BreakReminderDemoNotification::tick() {
  if (remaining_ <= 1) {
    emit countdownFinished();
    return;
  }
  --remaining_;
  if (description_) description_->setText(descriptionText());
}

// Builds the first reminder at once, parked at the hidden offset and nearly transparent until
// startAnimation.
ScheduledBreaksCell::ScheduledBreaksCell(Clocks clocks, QWidget* parent)
    : Card(parent), timeline_(clocks), motion_(clocks) {
  title_ = makeLabel(QCoreApplication::translate("norv::onboarding::SessionCells", "Breaks"), 14, QFont::DemiBold,
                     primaryText(), Qt::AlignLeft, 0, this);
  description_ = makeLabel(
      QCoreApplication::translate("norv::onboarding::SessionCells",
                                  "Automatic breaks built into your session. Get reminded before your breaks start."),
      12, QFont::Normal, secondaryText(), Qt::AlignLeft, 2, this);
  resetNotification();
}

void ScheduledBreaksCell::startAnimation() {
  timeline_.after(300ms, [this] { showNotification(); });
}

// A card that is already sliding out is not brought back; it waits for resetNotification.
void ScheduledBreaksCell::showNotification() {
  if (hiding_) return;
  motion_.cancelAll();
  // Starts from the current offset and opacity, so an interrupted slide goes on from where it
  // stood: from 100 to 80 over 0.6 s, progress 0.5 puts it at 90.
  const double from = offset_;
  // Held as a QPointer so steps after the card is deleted move nothing but the offset.
  QPointer<QWidget> card = notification_.data();
  const double startOpacity = card ? opacity(card) : 0;
  motion_.tween(600ms, QEasingCurve::OutQuad, [this, from, card, startOpacity](double p) {
    offset_ = from + (kShownOffset - from) * p;
    if (card) setOpacity(card, startOpacity + (1 - startOpacity) * p);
    placeNotification();
  });
}

void ScheduledBreaksCell::hideNotification() {
  // Both the close button and countdownFinished call this; the flag makes the second call do
  // nothing until resetNotification clears it.
  if (hiding_) return;
  hiding_ = true;
  motion_.cancelAll();
  const double from = offset_;
  QPointer<QWidget> card = notification_.data();
  const double startOpacity = card ? opacity(card) : 1;
  motion_.tween(400ms, QEasingCurve::OutQuad, [this, from, card, startOpacity](double p) {
    offset_ = from + (kHiddenOffset - from) * p;
    if (card) setOpacity(card, startOpacity * (1 - p));
    placeNotification();
    // Runs once, since the tween's last step is exactly 1. The follow-ups go on timeline_, not
    // motion_, so the cancelAll of a later slide cannot drop them.
    if (p >= 1) {
      // Replacing the card deletes the one whose callback runs, so it waits for the next turn.
      timeline_.after(0ms, [this] { resetNotification(); });
      timeline_.after(1000ms, [this] { showNotification(); });
    }
  });
}

void ScheduledBreaksCell::resetNotification() {
  // deleteLater, not delete: this may run from within the old card's own callbacks.
  if (notification_) notification_->deleteLater();
  notification_ = new BreakReminderDemoNotification(
      45, timeline_.clocks().timers, [this] { hideNotification(); }, this);
  connect(notification_, &BreakReminderDemoNotification::countdownFinished, this,
          &ScheduledBreaksCell::hideNotification);
  offset_ = kHiddenOffset;
  hiding_ = false;
  setOpacity(notification_, 0.001);  // transparent, yet displayed: its countdown runs
  notification_->show();
  placeNotification();
}

// Places the card between the top margin and 12 points above the title, which resizeEvent must
// already have placed.
void ScheduledBreaksCell::placeNotification() {
  if (!notification_) return;
  const int top = 16;
  const int bottom = title_->geometry().top() - 12;
  // Slides in from the trailing side and comes to rest inside the card, as wide as its texts:
  // longer texts never run past the card's edge.
  const int x = 16 + int(offset_) - kShownOffset;
  notification_->setGeometry(QStyle::visualRect(layoutDirection(), rect(),
                                                QRect(x, top, std::max(0, width() - 32), std::max(0, bottom - top))));
}

// Sums top margin 16, card, gap 12, title, gap 4, description and bottom margin 16, each label at
// the inner width of width minus 32 (at least 1).
int ScheduledBreaksCell::leastHeight(int width) const {
  const int inner = std::max(1, width - 32);
  // heightForWidth returns no positive value for a label that does not wrap, so its size hint
  // stands in.
  const int description =
      description_->heightForWidth(inner) > 0 ? description_->heightForWidth(inner) : description_->sizeHint().height();
  const int card = notification_ && notification_->hasHeightForWidth() ? notification_->heightForWidth(inner)
                   : notification_                                     ? notification_->sizeHint().height()
                                                                       : 0;
  return 16 + card + 12 + title_->height() + 4 + description + 16;
}

// Places from the bottom up: description on the bottom margin, the title 4 above it, then the card
// in what is left; placeNotification reads the title's position, so it comes last.
void ScheduledBreaksCell::resizeEvent(QResizeEvent* event) {
  Card::resizeEvent(event);
  const int inner = width() - 32;
  const int descriptionHeight = description_->heightForWidth(inner) > 0
                                    ? std::min(description_->heightForWidth(inner), description_->maximumHeight())
                                    : description_->sizeHint().height();
  description_->setGeometry(16, height() - 16 - descriptionHeight, inner, descriptionHeight);
  title_->setGeometry(16, description_->y() - 4 - title_->height(), inner, title_->height());
  placeNotification();
}

// The panel view's labels are turned white because the pill behind them is always black.
CountdownPanelCell::CountdownPanelCell(Clocks clocks, QWidget* parent) : Card(parent) {
  pill_ = new CountdownPill(this);
  auto* pillLayout = new QHBoxLayout(pill_);
  pillLayout->setContentsMargins(12 + 5, 4, 12 + 5, 4);
  remaining_ = new shell::RemainingTimeCountdownPanelView(shell::kSessionEndsIn, 2700, 2700, clocks.timers);
  for (QLabel* label : remaining_->findChildren<QLabel*>()) ui::setTextColor(label, Qt::white);
  pillLayout->addWidget(remaining_);
  // Larger text widens the pill; a card narrower than that keeps the time and lets the caption go.
  for (QLabel* label : remaining_->findChildren<QLabel*>())
    if (label->text() == remaining_->caption()) caption_ = label;
  // The whole pill is at least 180 × 32, or the panel's own hint where that is larger.
  wholePill_ = QSize(180, 32).expandedTo(pill_->sizeHint());
  timeOnlyPill_ = wholePill_;
  // Drops the caption and the layout's gap before the time: a 200-wide pill with a 90-wide caption
  // and spacing 6 leaves 104 for the time alone.
  if (caption_) timeOnlyPill_.rwidth() -= caption_->sizeHint().width() + remaining_->layout()->spacing();
  pill_->setFixedSize(wholePill_);
  description_ = makeLabel(QCoreApplication::translate("norv::onboarding::SessionCells",
                                                       "See the remaining time at a glance at the edge of the screen."),
                           12, QFont::Normal, Qt::white, Qt::AlignLeft, 6, this);
  arrow_ = new PictureView(QStringLiteral("hand-arrow"), PictureView::Mode::fit, 0, this);
  arrow_->setMirroredRightToLeft(true);
  arrow_->resize(arrow_->sizeHint());
}

void CountdownPanelCell::resizeEvent(QResizeEvent* event) {
  Card::resizeEvent(event);
  // The caption shows only where the card is at least as wide as the whole pill; otherwise the
  // narrower pill holds the time alone.
  const bool whole = wholePill_.width() <= width();
  if (caption_) caption_->setVisible(whole);
  pill_->setFixedSize(whole ? wholePill_ : timeOnlyPill_);
  // Centred across the card's top edge.
  pill_->move((width() - pill_->width()) / 2, 0);
  const int inner = std::max(0, width() - 64);
  const int h = description_->heightForWidth(inner);
  // The description sits 32 in from each side and 40 above the bottom, as tall as its wrapped
  // text.
  description_->setGeometry(32, height() - 40 - h, inner, h);
  // Beside the pill, pointing up at it; kept clear of the text below, smaller where the card is short.
  constexpr int kBelowPill = 36, kAboveText = 4;
  const int room = std::max(1, description_->y() - kAboveText - kBelowPill);
  QSize arrow = arrow_->sizeHint();
  // Fits the arrow into its width and the room left, keeping its shape: 60 × 80 with 40 of room
  // becomes 30 × 40.
  if (arrow.height() > room) arrow = arrow.scaled(arrow.width(), room, Qt::KeepAspectRatio);
  // Aimed 10 above the card's middle (height 300, arrow 60: 110), kept between 36 below the top
  // and 4 above the text. The max keeps the upper bound at or above the lower one, which
  // std::clamp requires.
  const int top = std::clamp(height() / 2 - arrow.height() / 2 - 10, kBelowPill,
                             std::max(kBelowPill, description_->y() - kAboveText - arrow.height()));
  arrow_->setGeometry(QStyle::visualRect(
      layoutDirection(), rect(), QRect(width() / 2 + 42 - arrow.width() / 2, top, arrow.width(), arrow.height())));
}

SessionFeatureRow::SessionFeatureRow(const QString& symbol, const QColor& color, const QString& title,
                                     const QString& description, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kFeatureGap);
  // The badge's fill is the row's colour at 15 % with no glow, its symbol 16 points in a 32-point
  // square.
  auto* badge = new SymbolBadge(symbol, color, kFeatureBadge, 16, 8, color, 0.15, false);
  layout->addWidget(badge, 0, Qt::AlignVCenter);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  title_ = makeLabel(title, 12, QFont::DemiBold, primaryText(), Qt::AlignLeft, 2);  // wraps in a narrow card
  texts->addWidget(title_);
  description_ = makeLabel(description, 10, QFont::Normal, secondaryText(), Qt::AlignLeft, 3);
  texts->addWidget(description_);
  layout->addLayout(texts, 1);
  setMinimumHeight(0);
}

int SessionFeatureRow::heightWithDescription(int rowWidth) const {
  const int textWidth = std::max(1, rowWidth - kFeatureBadge - kFeatureGap);
  // Word-wraps the label's text into textWidth; the tall bound of 10000 only keeps the height from
  // being cut.
  const auto wrapped = [textWidth](const QLabel* label) {
    return QFontMetrics(label->font())
        .boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, label->text())
        .height();
  };
  // The 2 matches the spacing between title and description in the row's layout.
  return wrapped(title_) + 2 + wrapped(description_);
}

void SessionFeatureRow::setDescriptionShown(bool shown) { description_->setVisible(shown); }
// Asks isHidden, not isVisible, so the answer is the choice made even while the cell itself is not
// shown.
bool SessionFeatureRow::isDescriptionShown() const { return !description_->isHidden(); }

// Three rows with a hairline between each pair.
SessionFeaturesCell::SessionFeaturesCell(QWidget* parent) : Card(parent) {
  rows_ = {new SessionFeatureRow(
               QStringLiteral("moon"), accentBlue(),
               QCoreApplication::translate("norv::onboarding::SessionCells", "Focus mode"),
               QCoreApplication::translate("norv::onboarding::SessionCells", "Locked in until it ends."), this),
           new SessionFeatureRow(QStringLiteral("clock-repeat"), systemGreen(),
                                 QCoreApplication::translate("norv::onboarding::SessionCells", "Auto-start"),
                                 QCoreApplication::translate("norv::onboarding::SessionCells", "Starts on a schedule."),
                                 this),
           new SessionFeatureRow(
               QStringLiteral("gear"), systemOrange(),
               QCoreApplication::translate("norv::onboarding::SessionCells", "Configurable"),
               QCoreApplication::translate("norv::onboarding::SessionCells", "Each session your way."), this)};
  // Two separators: one fewer than the three rows.
  for (int i = 0; i < 2; ++i) {
    auto* separator = new QWidget(this);
    separator->setAutoFillBackground(true);
    QPalette palette = separator->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 255, 20));
    separator->setPalette(palette);
    separators_.append(separator);
  }
}

// The tallest of the three rows, each measured at the cell's inner width.
int SessionFeaturesCell::leastRowHeight() const {
  int least = 0;
  for (const SessionFeatureRow* row : rows_) least = std::max(least, row->heightWithDescription(rowWidth()));
  return least;
}

void SessionFeaturesCell::resizeEvent(QResizeEvent* event) {
  Card::resizeEvent(event);
  const double rowHeight = featureRowHeight(height());
  const int inner = rowWidth();
  // y stays fractional and is rounded per row, so rounding errors do not add up down the stack.
  double y = 16;
  for (int i = 0; i < rows_.size(); ++i) {
    const int height = int(std::lround(rowHeight));
    rows_[i]->setGeometry(16, int(std::lround(y)), inner, height);
    rows_[i]->layout()->activate();
    // A description shows only where title and whole description fit the rounded row height; it is
    // never cut.
    rows_[i]->setDescriptionShown(rows_[i]->heightWithDescription(inner) <= height);
    y += rowHeight;
    if (i < separators_.size()) {
      // After each row but the last: 8 of gap, a 1-point line, then 8 more before the next row.
      separators_[i]->setGeometry(16, int(std::lround(y + 8)), inner, 1);
      y += 8 + 1 + 8;
    }
  }
}

}  // namespace norv::onboarding
