/*
 * Builds the three onboarding slides from Qt widgets. The welcome slide starts fully transparent
 * and fades in its icon, title and subtitle on a timeline. The sessions slide places its four
 * cells with the geometry rules, inside a widget whose resize recomputes every cell rectangle and
 * its own least height. The more-features slide puts five highlight cards in a 700-wide grid of
 * two rows. The shared helpers build a centred header and keep each subtitle line whole where it
 * fits; a slide moves only once startAnimation() is called.
 */
#include "onboarding/views/OnboardingSlides.h"

#include <QCoreApplication>

#include "onboarding/OnboardingGeometry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace norv::onboarding {

using namespace std::chrono_literals;

namespace {

// A centred subtitle: each of its lines whole where it fits in `widest`, wrapped beyond. Centred
// by stretches, not by the column's alignment: an aligned item gets the height its text takes at
// the column's whole width, one line short once it wraps.
QHBoxLayout* fitOnOneLine(QLabel* label, int widest) {
  // The widest line of the text in the label's own font: lines of 300 and 420 pixels give 420,
  // hence a minimum width of 422, capped at `widest`.
  int natural = 0;
  for (const QString& line : label->text().split(u'\n'))
    natural = std::max(natural, label->fontMetrics().horizontalAdvance(line));
  label->setMinimumWidth(std::min(natural + 2, widest));
  label->setMaximumWidth(widest);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // Equal stretches on both sides keep the label centred at whatever width it gets.
  row->addStretch(1);
  row->addWidget(label);
  row->addStretch(1);
  return row;
}

// Badge, title and subtitle, centred.
QVBoxLayout* header(const QString& symbol, const QColor& color, int symbolSide, const QString& title,
                    const QString& subtitle, int titleGap, int subtitleGap) {
  auto* column = new QVBoxLayout;
  column->setSpacing(0);
  column->setContentsMargins(0, 0, 0, 0);
  auto* badge = new SymbolBadge(symbol, color, 72, symbolSide, 20, Qt::white);
  column->addWidget(badge, 0, Qt::AlignHCenter);
  column->addSpacing(titleGap - 10);  // the badge's glow takes 10 of the gap
  column->addWidget(makeLabel(title, 32, QFont::Bold, primaryText(), Qt::AlignHCenter), 0, Qt::AlignHCenter);
  column->addSpacing(subtitleGap);
  QLabel* sub = makeLabel(subtitle, 14, QFont::Normal, secondaryText(), Qt::AlignHCenter, 3);
  column->addLayout(fitOnOneLine(sub, 500));
  return column;
}

// Places the sessions slide's cards by the grid rule.
class SessionsGridView final : public QWidget {
 public:
  using QWidget::QWidget;
  // Order matters: resizeEvent gives index 0 to 3 the blocking, breaks, countdown and features
  // rectangles, and casts index 1 and 3 to their cell types.
  QList<QWidget*> cells;

 protected:
  // There is no layout here: every resize places each cell again, and visualRect mirrors the
  // rectangles under a right-to-left direction.
  void resizeEvent(QResizeEvent*) override {
    const SessionsGrid g = sessionsGrid(size());
    const QRectF rects[] = {g.blocking, g.breaks, g.countdownPanel, g.features};
    for (int i = 0; i < cells.size() && i < 4; ++i)
      cells[i]->setGeometry(QStyle::visualRect(layoutDirection(), rect(), rects[i].toRect()));
    // Tall enough for every feature's description (larger text wraps it onto more lines); the
    // slide scrolls when the window is shorter.
    // The breaks card, the grid's upper half, keeps its whole notification the same way.
    int least = 0;
    // cells.value returns null for a missing index, so the cast fails and that term is skipped.
    if (auto* features = qobject_cast<SessionFeaturesCell*>(cells.value(3)))
      least = int(std::ceil(sessionsGridHeightFor(featuresCardHeightFor(features->leastRowHeight()))));
    if (auto* breaks = qobject_cast<ScheduledBreaksCell*>(cells.value(1)))
      least = std::max(least, 2 * breaks->leastHeight(int(g.breaks.width())));
    // The minimum is set only when it differs, so a resize that leaves it unchanged does not
    // change it again.
    if (least != minimumHeight()) setMinimumHeight(least);
  }
};

}  // namespace

// Every animated view starts transparent below, so the slide shows only its background until
// startAnimation().
WelcomeSlide::WelcomeSlide(Clocks clocks, QWidget* parent) : QWidget(parent), timeline_(clocks) {
  icon_ = new AppIconView(120, 18);
  title_ = makeLabel(QCoreApplication::translate("norv::onboarding::OnboardingSlides", "Welcome to Norv"), 32,
                     QFont::Bold, primaryText(), Qt::AlignHCenter);
  subtitle_ = makeLabel(QCoreApplication::translate("norv::onboarding::OnboardingSlides",
                                                    "Stay focused. Work better.\nYour new productivity companion."),
                        14, QFont::Normal, secondaryText(), Qt::AlignHCenter, 4);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(48, 0, 48, 0);
  column->setSpacing(0);
  column->addStretch(1);
  column->addWidget(icon_, 0, Qt::AlignHCenter);
  column->addSpacing(32);
  column->addWidget(title_, 0, Qt::AlignHCenter);
  column->addSpacing(16);
  column->addLayout(fitOnOneLine(subtitle_, 500));
  column->addStretch(1);
  for (QWidget* view : animatedViews()) setOpacity(view, 0);
}

void WelcomeSlide::startAnimation() {
  // Delays of 300, 1000 and 2000 ms with 600 ms fades leave the subtitle fully shown at 2600 ms. A
  // QPointer means a view deleted before its delay is skipped.
  const std::pair<std::chrono::milliseconds, QPointer<QWidget>> steps[] = {
      {300ms, icon_}, {1000ms, title_}, {2000ms, subtitle_}};
  for (const auto& [delay, view] : steps)
    // By init capture: clang 14 does not capture a structured binding.
    timeline_.after(delay, [this, view = view] {
      if (view) fadeIn(timeline_, view, 600ms, QEasingCurve::InQuad);
    });
}

SessionsSlide::SessionsSlide(Clocks clocks, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 16 - 10, 0, 0);  // the badge's glow takes 10 of the top inset
  column->setSpacing(0);
  column->addLayout(header(QStringLiteral("stack"), accentBlue(), 48,
                           QCoreApplication::translate("norv::onboarding::OnboardingSlides", "Sessions"),
                           QCoreApplication::translate("norv::onboarding::OnboardingSlides",
                                                       "Focused work blocks with all distractions removed."),
                           12, 8));
  column->addSpacing(24);
  // The grid has no layout manager; its children are placed only by its resizeEvent.
  auto* grid = new SessionsGridView;
  grid_ = grid;
  left_ = new BlockingCell(grid);
  top_ = new ScheduledBreaksCell(clocks, grid);
  bottomLeft_ = new CountdownPanelCell(clocks, grid);
  bottomRight_ = new SessionFeaturesCell(grid);
  // The same order as the rectangles in SessionsGridView::resizeEvent.
  grid->cells = {left_, top_, bottomLeft_, bottomRight_};
  // Stretch 1: the grid takes the slide's height left below the header.
  column->addWidget(grid, 1);
}

// Of the four cells, only the scheduled-breaks cell is animated.
void SessionsSlide::startAnimation() { top_->startAnimation(); }

HighlightCard::HighlightCard(const QString& symbol, const QColor& accent, const QString& title,
                             const QString& description, QWidget* parent)
    : Card(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16 - 10, 16 - 10, 16, 16);  // the icon's glow takes 10 of the inset
  column->setSpacing(0);
  column->addWidget(new SymbolBadge(symbol, accent, 34, 18, 8, Qt::white), 0, Qt::AlignLeft);
  column->addSpacing(12 - 10);
  auto* texts = new QVBoxLayout;
  // This inset of 10 offsets the column's reduced left margin, so the texts sit 16 from the card's
  // edge.
  texts->setContentsMargins(10, 0, 0, 0);
  texts->setSpacing(4);
  texts->addWidget(makeLabel(title, 14, QFont::DemiBold, primaryText(), Qt::AlignLeft, 2));
  texts->addWidget(makeLabel(description, 12, QFont::Normal, secondaryText(), Qt::AlignLeft, 3));
  column->addLayout(texts);
  column->addStretch(1);
}

// After the base resize, each label asks for the height its text takes at its current width. A row
// of cards is then laid out with the wrapped text's full height.
void HighlightCard::resizeEvent(QResizeEvent* event) {
  Card::resizeEvent(event);
  // The row lays the cards out by their least height: ask for the lines each text takes at this width.
  for (QLabel* label : findChildren<QLabel*>()) {
    const int needed = label->heightForWidth(label->width());
    // A label without height-for-width returns a non-positive value and keeps its minimum; an
    // unchanged height is left alone.
    if (needed > 0 && needed != label->minimumHeight()) label->setMinimumHeight(needed);
  }
}

MoreSlide::MoreSlide(QWidget* parent) : QWidget(parent) {
  // Five cards: the first three fill the top row and the last two the second row.
  cards_ = {new HighlightCard(QStringLiteral("cup-filled"), systemGreen(),
                              QCoreApplication::translate("norv::onboarding::OnboardingSlides", "Scheduled breaks"),
                              QCoreApplication::translate("norv::onboarding::OnboardingSlides",
                                                          "Automatic reminders to rest your eyes and stretch.")),
            new HighlightCard(QStringLiteral("moon"), systemIndigo(),
                              QCoreApplication::translate("norv::onboarding::OnboardingSlides", "Curfew"),
                              QCoreApplication::translate("norv::onboarding::OnboardingSlides",
                                                          "Set a shutdown time to disconnect and recharge.")),
            new HighlightCard(QStringLiteral("standing-figure"), accentBlue(),
                              QCoreApplication::translate("norv::onboarding::OnboardingSlides", "Posture monitoring"),
                              QCoreApplication::translate("norv::onboarding::OnboardingSlides",
                                                          "Camera alerts when you slouch or push your head forward.")),
            new HighlightCard(QStringLiteral("timer"), systemPink(),
                              QCoreApplication::translate("norv::onboarding::OnboardingSlides", "Allowances"),
                              QCoreApplication::translate("norv::onboarding::OnboardingSlides",
                                                          "Give yourself limited time on distracting websites.")),
            new HighlightCard(QStringLiteral("sliders"), systemOrange(),
                              QCoreApplication::translate("norv::onboarding::OnboardingSlides", "Highly configurable"),
                              QCoreApplication::translate("norv::onboarding::OnboardingSlides",
                                                          "Tailor every detail to match the way you work."))};
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 16, 0, 16);
  column->setSpacing(0);
  column->addStretch(1);
  column->addLayout(header(QStringLiteral("sparkles"), systemOrange(), 36,
                           QCoreApplication::translate("norv::onboarding::OnboardingSlides", "Built for focus"),
                           QCoreApplication::translate("norv::onboarding::OnboardingSlides",
                                                       "Everything you need to build healthier work habits."),
                           24, 16));
  column->addSpacing(32);
  grid_ = new QWidget;
  // A fixed 700 with gaps of 12 gives the top cards about 225 each and the lower ones about 344
  // each, where their least sizes allow.
  grid_->setFixedWidth(700);
  auto* rows = new QVBoxLayout(grid_);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(12);
  auto* first = new QHBoxLayout;
  auto* second = new QHBoxLayout;
  first->setSpacing(12);
  second->setSpacing(12);
  // Stretch 1 for every card shares each row's width equally.
  for (int i = 0; i < cards_.size(); ++i) (i < 3 ? first : second)->addWidget(cards_[i], 1);
  rows->addLayout(first);
  rows->addLayout(second);
  // Centred across the slide, with the stretches above and below centring the header and grid
  // vertically.
  column->addWidget(grid_, 0, Qt::AlignHCenter);
  column->addStretch(1);
}

}  // namespace norv::onboarding
