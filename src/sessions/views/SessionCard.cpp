/*
 * Draws the cards of the sessions page. SessionRowView lays out a session's name, duration, option
 * pills and a notice about over-long entries beside its edit, delete and start buttons, and while
 * the session runs it swaps those buttons for a countdown and a progress bar along its bottom
 * edge. setSession refreshes the texts from a DeepWorkSession, and setRunning switches between the
 * idle and running look. tick then updates the countdown and bar with the current time; it does
 * nothing until setRunning has given the card a running session. The small button, pill and bar
 * classes paint themselves with QPainter from the theme colours.
 */
#include "sessions/views/SessionCard.h"

#include "core/domain/BlockListLimits.h"

#include "panes/PaneWidgets.h"
#include "sessions/SessionFormats.h"
#include "ui/DesignTokens.h"
#include "ui/controls/FocusRing.h"
#include "ui/layout/FlowLayout.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace norv::sessions {
namespace {

// A round button with one symbol on the accent background.
class CircleSymbolButton : public QAbstractButton {
 public:
  // The name serves as both accessible name and tooltip because the button shows only a symbol.
  // The 32 px square leaves 8 px around the 16 px symbol drawn at (8, 8).
  CircleSymbolButton(const QString& symbol, const QString& name) : symbol_(symbol) {
    setAccessibleName(name);
    panes::setPlainToolTip(this, name);
    ui::clickOnReturn(this);
    setFixedSize(32, 32);
    ui::pointingHandOnHover(this);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = ui::backgroundAccentColor();
    // Hover or press shifts the accent fill by 10 in the dark appearance and by -6 otherwise.
    if (underMouse() || isDown())
      fill = ui::adjustColor(fill, ui::Theme::instance().appearance() == ui::Appearance::Dark ? 10 : -6);
    p.setPen(hasFocus() ? QPen(ui::primaryColor(), 1.5) : Qt::NoPen);
    p.setBrush(fill);
    // Inset by 0.75 px, half the 1.5 px focus pen, so the ring's stroke stays inside the widget's
    // rectangle.
    p.drawEllipse(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
    if (const auto icon = ui::tintedImage(symbol_, QSize(16, 16), ui::foregroundColor()))
      p.drawPixmap(QRect(QPoint(8, 8), QSize(16, 16)), *icon);
  }
  // Hover changes the fill, so entering and leaving both ask for a repaint before the base class
  // handles the event.
  void enterEvent(QEnterEvent* e) override {
    update();
    QAbstractButton::enterEvent(e);
  }
  void leaveEvent(QEvent* e) override {
    update();
    QAbstractButton::leaveEvent(e);
  }

 private:
  QString symbol_;
};

// "Start session": a capsule in the primary colour.
class StartButton : public QAbstractButton {
 public:
  StartButton() {
    setText(QCoreApplication::translate("norv::sessions::SessionRowView", "Start session"));
    setAccessibleName(text());
    ui::clickOnReturn(this);
    setFont(ui::systemFont(ui::FontSize::regular, QFont::Medium));
    ui::pointingHandOnHover(this);
  }
  QSize sizeHint() const override {
    // A text 100 px wide gives a 144 px hint. The height is the font height plus 12 but at least
    // 30, so a 16 px font gives 30 and a 20 px font gives 32.
    return {fontMetrics().horizontalAdvance(text()) + 14 + 6 + 24, std::max(fontMetrics().height() + 12, 30)};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Off, it reads as off: muted text on the plain accent fill.
    QColor fill = isEnabled() ? ui::primaryColor() : ui::backgroundAccentColor();
    if (isDown()) fill = ui::darkerColor(fill, 8);
    p.setPen(hasFocus() ? QPen(ui::foregroundColor(), 1.5) : Qt::NoPen);
    p.setBrush(fill);
    const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    // A corner radius of half the height turns the rounded rectangle into a capsule.
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    const QColor ink = isEnabled() ? ui::primaryForegroundColor() : ui::mutedForegroundColor();
    // The symbol leads and the text follows, mirrored right to left.
    const int x = 12, iconSide = 12;
    const QRect iconArea(x, (height() - iconSide) / 2, iconSide, iconSide);
    if (const auto icon = ui::tintedImage(QStringLiteral("play"), QSize(iconSide, iconSide), ink))
      p.drawPixmap(QStyle::visualRect(layoutDirection(), rect(), iconArea), *icon);
    p.setPen(ink);
    // The text begins 30 px in (12 px margin, 12 px symbol, 6 px gap) and takes the rest of the
    // width, mirrored like the symbol.
    const QRect textArea(x + iconSide + 6, 0, width() - x - iconSide - 6, height());
    p.drawText(QStyle::visualRect(layoutDirection(), rect(), textArea),
               int(QStyle::visualAlignment(layoutDirection(), Qt::AlignVCenter | Qt::AlignLeft)), text());
  }
};

}  // namespace

// The label is kept in text_ so text() returns what the pill shows; setSession compares these
// texts to decide whether to rebuild the pills.
FeaturePill::FeaturePill(const QString& icon, const QString& text, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(6, 2, 6, 2);
  row->setSpacing(3);
  row->addWidget(new panes::SymbolView(icon, 11, [] { return ui::primaryColor(); }));
  text_ = ui::plainTextLabel(text, ui::systemFont(ui::FontSize::small, QFont::Medium));
  panes::setTextColor(text_, [] { return ui::primaryColor(); });
  row->addWidget(text_);
  setAccessibleName(text);
}

QString FeaturePill::text() const { return text_->text(); }

void FeaturePill::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QColor fill = ui::primaryColor();
  // An 8 % primary fill gives the tint, and the symbol and label draw over it in full primary.
  fill.setAlphaF(0.08);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(rect()), 4, 4);
}

SessionRemainingTimeView::SessionRemainingTimeView(QWidget* parent) : QWidget(parent) {
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(4);
  QFont digits = ui::systemFont(ui::FontSize::m, QFont::DemiBold);
  time_ = ui::plainTextLabel(QString(), digits);
  time_->setObjectName(QStringLiteral("remaining-time"));
  time_->setAlignment(Qt::AlignRight);
  panes::setTextColor(time_, [] { return ui::foregroundColor(); });
  auto* caption =
      ui::plainTextLabel(tr("remaining", "the time left of a session"), ui::systemFont(ui::FontSize::small));
  caption->setAlignment(Qt::AlignRight);
  panes::setTextColor(caption, [] { return ui::foregroundColor(); });
  stack->addWidget(time_, 0, Qt::AlignRight);
  stack->addWidget(caption, 0, Qt::AlignRight);
}

// The label is set only when the countdown text changes, so a tick that leaves the shown text as
// it is does not set it again.
void SessionRemainingTimeView::show(const core::RunningSession& running, core::Date now) {
  const QString text = countdownText(remainingSeconds(running.expiresAt, now));
  if (time_->text() != text) time_->setText(text);
}

QString SessionRemainingTimeView::timeText() const { return time_->text(); }

SessionProgressBar::SessionProgressBar(QWidget* parent) : QWidget(parent) {
  setFixedHeight(4);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The fraction comes from the seconds left and the session's total; when it equals the stored one,
// no repaint is asked for.
void SessionProgressBar::show(const core::RunningSession& running, core::Date now) {
  const double progress = progressFraction(remainingSeconds(running.expiresAt, now), running.totalDurationInSeconds);
  if (progress == progress_) return;
  progress_ = progress;
  update();
}

void SessionProgressBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Square on top, rounded below like the card's bottom edge.
  QPainterPath clip;
  // The rounded rectangle starts CornerRadius::s above the top, so its upper corners fall outside
  // the bar and only the lower two clip it.
  clip.addRoundedRect(QRectF(0, -ui::CornerRadius::s, width(), height() + ui::CornerRadius::s), ui::CornerRadius::s,
                      ui::CornerRadius::s);
  p.setClipPath(clip);
  QColor track = ui::foregroundColor();
  track.setAlphaF(0.08);
  p.fillRect(rect(), track);
  // Filled from the leading edge.
  const QRectF done(0, 0, width() * progress_, height());
  p.fillRect(layoutDirection() == Qt::RightToLeft ? done.translated(width() - done.width(), 0) : done,
             ui::primaryColor());
}

// Builds the whole widget tree once; afterwards setSession, setRunning and resizeEvent only change
// texts, visibility and direction. The setSession call at the end fills the first texts.
SessionRowView::SessionRowView(const core::DeepWorkSession& session, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("session-card"));
  // A running card has no buttons: it keeps the keys where Start was, and its border shows it.
  setFocusPolicy(Qt::NoFocus);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(1, 0, 1, 1);  // inside the border
  outer->setSpacing(0);
  auto* top = new QBoxLayout(QBoxLayout::LeftToRight);
  // Kept so resizeEvent can turn this row into a column when the card is too narrow.
  top_ = top;
  top->setContentsMargins(int(ui::Padding::m), int(ui::Padding::m), int(ui::Padding::m), int(ui::Padding::m));
  top->setSpacing(int(ui::Padding::l));

  auto* info = new QVBoxLayout;
  info->setSpacing(4);
  name_ = ui::plainTextLabel(QString(), ui::systemFont(ui::FontSize::regular, QFont::DemiBold));
  name_->setObjectName(QStringLiteral("session-name"));
  name_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // elided, never widening the card
  panes::setTextColor(name_, [] { return ui::foregroundColor(); });
  duration_ = ui::plainTextLabel(QString(), ui::systemFont(ui::FontSize::small));
  panes::setTextColor(duration_, [] { return panes::secondaryTextColor(); });
  pillBox_ = new QWidget;
  // The FlowLayout wraps pills onto new lines and becomes pillBox_'s layout, which setSession adds
  // to through pillBox_->layout().
  new ui::FlowLayout(8, 8, pillBox_);
  pillBox_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  entryNotice_ = ui::plainTextLabel(QString(), ui::systemFont(ui::FontSize::small));
  entryNotice_->setObjectName(QStringLiteral("entry-notice"));
  entryNotice_->setWordWrap(true);
  panes::setTextColor(entryNotice_, panes::systemRed);
  entryNotice_->hide();
  info->addWidget(name_);
  info->addWidget(duration_);
  info->addSpacing(2);
  info->addWidget(pillBox_);
  info->addWidget(entryNotice_);
  top->addLayout(info, 1);

  buttons_ = new QWidget;
  auto* buttonColumn = new QVBoxLayout(buttons_);
  buttonColumn->setContentsMargins(0, 0, 0, 0);
  buttonColumn->setSpacing(int(ui::Padding::xs));
  auto* buttonRow = new QHBoxLayout;
  buttonRow->setSpacing(int(ui::Padding::m));
  buttonColumn->addLayout(buttonRow);
  // Each button only re-emits as the card's own signal below; the card does nothing else with a
  // click.
  edit_ = new CircleSymbolButton(QStringLiteral("settings"), tr("Edit session"));
  delete_ = new CircleSymbolButton(QStringLiteral("user-trash"), tr("Delete session"));
  start_ = new StartButton;
  buttonRow->addWidget(edit_);
  buttonRow->addWidget(delete_);
  buttonRow->addWidget(start_);
  blockedReason_ = ui::plainTextLabel(QString(), ui::systemFont(ui::FontSize::small));
  blockedReason_->setObjectName(QStringLiteral("start-blocked-reason"));
  panes::setTextColor(blockedReason_, [] { return panes::secondaryTextColor(); });
  blockedReason_->hide();
  buttonColumn->addWidget(blockedReason_, 0, Qt::AlignRight);
  remaining_ = new SessionRemainingTimeView;
  remaining_->hide();
  top->addWidget(buttons_, 0, Qt::AlignTop);
  top->addWidget(remaining_, 0, Qt::AlignTop);
  outer->addLayout(top);
  progress_ = new SessionProgressBar;
  progress_->hide();
  outer->addWidget(progress_);

  connect(edit_, &QAbstractButton::clicked, this, &SessionRowView::editRequested);
  connect(delete_, &QAbstractButton::clicked, this, &SessionRowView::deleteRequested);
  connect(start_, &QAbstractButton::clicked, this, &SessionRowView::startRequested);
  setSession(session);
}

void SessionRowView::setSession(const core::DeepWorkSession& session) {
  const QString name = QString::fromStdString(session.name);
  // Only a changed name is handled: the tooltip and accessible name get it in full, the label an
  // elided copy that fits.
  if (name != fullName_) {
    fullName_ = name;
    panes::setPlainToolTip(name_, name);
    setAccessibleName(name);
    elideName();
  }
  duration_->setText(durationText(session.durationInSeconds));
  // An entry the form would refuse came from the file (an older version, a hand edit): kept as
  // written, and said here, where the user looks for the session.
  const auto over = core::entriesOverLength(session.websiteBlockerSettings);
  // With 3 entries over the limit, %n becomes 3 and %1 the limit written in the locale's digits.
  // The count is clamped to INT_MAX because tr takes an int.
  const QString notice =
      over == 0 ? QString()
                : tr("%n entries of this session are longer than %1 characters, more than every browser keeps of an "
                     "address. Edit the session to shorten or remove them.",
                     nullptr, int(std::min<std::size_t>(over, INT_MAX)))
                      .arg(QLocale().toString(qlonglong(core::kMaxEntryLength)));
  if (entryNotice_->text() != notice) entryNotice_->setText(notice);
  // Hidden when there is no notice, so a card without long entries keeps no room for it.
  entryNotice_->setVisible(!notice.isEmpty());
  const auto specs = featurePills(session);
  const auto shown = pills();
  // Pills are rebuilt only when their count or any text differs, compared in order; the same texts
  // in a different order still rebuild.
  bool same = int(specs.size()) == shown.size();
  for (int i = 0; same && i < shown.size(); ++i) same = shown[i]->text() == specs[size_t(i)].text;
  if (same) return;
  // Deleting a child widget also takes it out of its layout, so after these loops the FlowLayout
  // holds only the new pills.
  for (auto* pill : shown) delete pill;
  for (const auto& spec : specs) pillBox_->layout()->addWidget(new FeaturePill(spec.icon, spec.text));
  pillBox_->setVisible(!specs.empty());
}

QList<FeaturePill*> SessionRowView::pills() const {
  // Direct children only, so the symbol and label inside each pill are not counted as pills.
  return pillBox_->findChildren<FeaturePill*>(Qt::FindDirectChildrenOnly);
}

void SessionRowView::setRunning(std::shared_ptr<const core::RunningSession> running, core::Date now) {
  running_ = std::move(running);
  // Read before the buttons are hidden, because hiding them would move the focus elsewhere first.
  // The card takes tab focus only while running: focus on a button that is about to hide moves to
  // the card, and a focused card that stops running hands focus to Start.
  const bool buttonsHadFocus = buttons_->isAncestorOf(QApplication::focusWidget());
  setFocusPolicy(running_ ? Qt::TabFocus : Qt::NoFocus);
  if (running_ && buttonsHadFocus) setFocus(Qt::OtherFocusReason);
  const bool cardHadFocus = hasFocus();
  buttons_->setVisible(!running_);
  if (!running_ && cardHadFocus) start_->setFocus(Qt::OtherFocusReason);
  remaining_->setVisible(running_ != nullptr);
  progress_->setVisible(running_ != nullptr);
  // Draws the countdown and bar at once instead of waiting for the first tick.
  tick(now);
}

void SessionRowView::setStartBlocked(const QString& reason) {
  // An empty reason turns Start on and clears its tooltip; any other text turns it off and shows
  // the text under the buttons.
  start_->setEnabled(reason.isEmpty());
  panes::setPlainToolTip(start_, reason);
  if (blockedReason_->text() != reason) blockedReason_->setText(reason);
  blockedReason_->setVisible(!reason.isEmpty());
}

void SessionRowView::tick(core::Date now) {
  // An idle card has no running session, so a tick leaves it as it is.
  if (!running_) return;
  remaining_->show(*running_, now);
  progress_->show(*running_, now);
}

void SessionRowView::elideName() {
  // A width under 20, as before the first layout, still elides to 20 px.
  const QString shown = name_->fontMetrics().elidedText(fullName_, Qt::ElideRight, std::max(name_->width(), 20));
  if (name_->text() != shown) name_->setText(shown);
}

void SessionRowView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A card too narrow for its widest pill beside the buttons (larger text, a longer language) puts the
  // buttons under its texts, at the trailing edge, rather than cut a pill.
  int widest = 0;
  // With margins of 12, a widest pill of 150, spacing 16 and buttons 200 wide, 390 px are needed,
  // so a card 380 px wide stacks.
  for (const FeaturePill* pill : pills()) widest = std::max(widest, pill->sizeHint().width());
  const QMargins margins = top_->contentsMargins();
  const int needed = margins.left() + widest + top_->spacing() + buttons_->sizeHint().width() + margins.right();
  // A running card hides its buttons and so never stacks. The direction is changed only when it
  // differs, not on every resize.
  const bool stacked = buttons_->isVisible() && width() < needed;
  if (stacked != (top_->direction() == QBoxLayout::TopToBottom)) {
    top_->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    top_->setAlignment(buttons_, stacked ? Qt::AlignTrailing : Qt::AlignTop);
  }
  // Re-elided on each resize, since the label's width follows the card's.
  elideName();
}

void SessionRowView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal radius = ui::CornerRadius::s;
  QPainterPath card;
  card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  // The fill always comes first; a focused card then gets the 2 px primary ring instead of the 1
  // px border, hence the early return.
  p.fillPath(card, ui::cardColor());
  if (hasFocus()) {
    // Inside the card: the list around it leaves no room for a ring outside.
    QPainterPath ring;
    ring.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
    p.strokePath(ring, QPen(ui::primaryColor(), 2));
    return;
  }
  p.setPen(QPen(ui::borderColor(), 1));
  p.drawPath(card);
}

}  // namespace norv::sessions
