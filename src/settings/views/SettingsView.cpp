/*
 * Builds the settings sidebar and the pane area beside it. SettingsView makes one SidebarRow per
 * tab, with the non-bottom tabs first, then a stretch, then troubleshooting, feedback and account
 * at the bottom. Rows report clicks and activation keys to select() and arrow keys to step().
 * select() moves the highlight, swaps the pane for a new one from the factory and retitles the one
 * shared title label. Keyboard focus is roving: makeCurrent gives only one row StrongFocus, so Tab
 * stops once in the sidebar, and step() moves that stop without changing the selection. TabTile
 * paints each tab's glyph, on a round accent backdrop for the account.
 */
#include "settings/views/SettingsView.h"

#include <QCoreApplication>

#include "panes/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/controls/AccessibleTraits.h"
#include "ui/controls/FocusRing.h"
#include "ui/controls/ProfilePicture.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace norv::settings {
namespace {

constexpr int kTile = 24;

// The tab's symbolic glyph in the text colour, as the desktop's own settings
// draw their sidebars: no coloured tile, so it reads in both looks.
class TabTile : public QWidget {
 public:
  explicit TabTile(TabType tab, QWidget* parent = nullptr) : QWidget(parent), tab_(tab) {
    setFixedSize(kTile, kTile);
    // Colours are read at paint time, so a repaint on each appearance change is enough to follow
    // the theme.
    connect(&ui::Theme::instance(), &ui::Theme::appearanceChanged, this, qOverload<>(&QWidget::update));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // A 16-pixel glyph centred in the 24-pixel tile: (24 - 16) / 2 = 4 pixels of margin on each
    // side.
    const int side = 16;
    // The account's stand-in (until its picture is found) keeps its round shape.
    if (tab_ == TabType::account) {
      painter.setRenderHint(QPainter::Antialiasing);
      QPainterPath round;
      round.addEllipse(QRectF(rect()));
      painter.fillPath(round, ui::backgroundAccentColor());
    }
    // When no tinted image comes back, only the account's circle (or nothing) is drawn.
    if (auto symbol = ui::tintedImage(icon(tab_), QSize(side, side), ui::foregroundColor()))
      painter.drawPixmap(QRect((kTile - side) / 2, (kTile - side) / 2, side, side), *symbol);
  }

 private:
  TabType tab_;
};

}  // namespace

SidebarRow::SidebarRow(TabType tab, const ui::AccountPictureSource& accountPicture, QWidget* parent)
    : QWidget(parent), tab_(tab) {
  setFixedHeight(kHeight);
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(title(tab));
  // One row of the list takes Tab at a time; the arrows move between them.
  setFocusPolicy(Qt::ClickFocus);
  // 12 matches the corner radius of the selection highlight drawn in paintEvent.
  ui::FocusRing::attach(this, 12);
  // A screen reader reads selection from selected_ at query time, and its press action emits the
  // same clicked signal as the mouse.
  ui::setAccessibleTraits(this, {.role = QAccessible::PageTab,
                                 .state =
                                     [this](QAccessible::State& state) {
                                       state.selectable = true;
                                       state.selected = selected_;
                                     },
                                 .press = [this] { emit clicked(tab_); }});
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(int(ui::Padding::m), 0, int(ui::Padding::m), 0);
  layout->setSpacing(int(ui::Padding::m));
  if (tab == TabType::account) {
    // The red person tile until the account's picture is found; either one round.
    auto* picture = new ui::ProfilePicture(new TabTile(tab), nullptr, accountPicture);
    picture->setObjectName(QStringLiteral("account-picture"));
    // Half of 24 as the corner radius turns the square picture into a circle.
    picture->setFixedSize(kTile, kTile);
    picture->setCornerRadius(kTile / 2.0);
    layout->addWidget(picture);
  } else {
    layout->addWidget(new TabTile(tab, this));
  }
  // The name beside its symbol whichever way the row runs (a label aligns by its text's own direction).
  auto* label = panes::textLabel(title(tab), 13);
  layout->addWidget(label);
  layout->addStretch(1);
}

void SidebarRow::setSelected(bool selected) {
  // Returns early so an unchanged state causes no repaint; select() calls this on every row.
  if (selected_ == selected) return;
  selected_ = selected;
  update();
}

void SidebarRow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Any modifier besides the keypad one (Shift, Ctrl and so on) skips activation and passes
      // the key to the base class; keypad Enter still carries only KeypadModifier and activates.
      if (event->modifiers() & ~Qt::KeypadModifier) break;
      emit clicked(tab_);
      return;
    case Qt::Key_Up:
      emit stepped(tab_, -1);
      return;
    case Qt::Key_Down:
      emit stepped(tab_, 1);
      return;
    case Qt::Key_Home:
      // INT_MIN and INT_MAX are offsets far past either end; step() clamps them to the first and
      // last row.
      emit stepped(tab_, INT_MIN);
      return;
    case Qt::Key_End:
      emit stepped(tab_, INT_MAX);
      return;
    default:
      break;
  }
  // Keys not handled here go to QWidget's handler, so the event can still reach the parent.
  QWidget::keyPressEvent(event);
}

void SidebarRow::paintEvent(QPaintEvent*) {
  // Unselected rows paint nothing and show the sidebar behind them.
  if (!selected_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), 12, 12);
  painter.fillPath(shape, ui::backgroundAccentColor());
}

void SidebarRow::mouseReleaseEvent(QMouseEvent* event) {
  // Counting only releases inside the row lets a press dragged off the row cancel the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(tab_);
}

SettingsView::SettingsView(PaneFactory makePane, ui::AccountPictureSource accountPicture, QWidget* parent)
    : QWidget(parent), makePane_(std::move(makePane)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* sidebar = new QWidget(this);
  sidebar->setObjectName(QStringLiteral("settingsSidebar"));
  sidebar->setFixedWidth(kSidebarWidth);
  sidebar->setAccessibleName(QCoreApplication::translate("norv::settings::SettingsView", "Settings sections"));
  ui::setAccessibleTraits(sidebar, {.role = QAccessible::PageTabList});
  auto* rows = new QVBoxLayout(sidebar);
  rows->setContentsMargins(int(ui::Padding::m), int(ui::Padding::m), int(ui::Padding::m), int(ui::Padding::m));
  rows->setSpacing(0);
  auto add = [&](TabType tab) {
    auto* row = new SidebarRow(tab, accountPicture, sidebar);
    // selected_ still holds its default, generalSettings, here, so only that row starts
    // highlighted.
    row->setSelected(tab == selected_);
    connect(row, &SidebarRow::clicked, this, &SettingsView::select);
    connect(row, &SidebarRow::stepped, this, &SettingsView::step);
    // rows_ finds a row by tab; order_ keeps the top-to-bottom order that step() walks.
    rows_[tab] = row;
    order_.push_back(row);
    rows->addWidget(row);
  };
  // Bottom tabs are skipped here and added after the stretch, which pins them to the sidebar's
  // foot.
  for (TabType tab : kAllTabs)
    if (!isBottomTab(tab)) add(tab);
  rows->addStretch(1);
  for (TabType tab : {TabType::troubleshooting, TabType::feedback, TabType::account}) add(tab);
  // As wide as the longest section's name needs: larger text widens it rather than cutting a name.
  int widest = 0;
  for (SidebarRow* row : order_) widest = std::max(widest, row->sizeHint().width());
  // The width is max(250, widest row hint + both side margins), so it never shrinks below
  // kSidebarWidth but grows to fit a long name.
  sidebar->setFixedWidth(std::max(kSidebarWidth, widest + 2 * int(ui::Padding::m)));
  layout->addWidget(sidebar);
  auto* line = new QWidget(this);
  line->setFixedWidth(1);
  line->setAutoFillBackground(true);
  // The divider's window colour is set from the theme's border colour through followAppearance, so
  // it follows the light and dark looks.
  ui::followAppearance(line, [line] {
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, ui::borderColor());
    line->setPalette(palette);
  });
  layout->addWidget(line);

  auto* detail = new QWidget(this);
  content_ = new QVBoxLayout(detail);
  // Every pane starts at this one inset; the panes add none of their own.
  content_->setContentsMargins(kPaneInset, kPaneInset, kPaneInset, int(ui::Padding::l));
  // Stretch factor 1 gives all spare width to the pane area; the sidebar and divider have fixed
  // widths.
  layout->addWidget(detail, 1);

  // One title, one size, above every pane; the panes carry none of their own.
  paneTitle_ = panes::textLabel(title(selected_), 20, QFont::DemiBold);
  paneTitle_->setObjectName(QStringLiteral("pane-title"));
  content_->addWidget(paneTitle_);
  content_->addSpacing(int(ui::Padding::l));
  // The first pane is built here rather than through select(), so pane_ is set once construction
  // ends.
  pane_ = makePane_(selected_);
  content_->addWidget(pane_);
  // Gives the selected row the sidebar's single Tab stop from the start.
  makeCurrent(rows_.at(selected_));
}

void SettingsView::makeCurrent(SidebarRow* row) {
  // Exactly one row ends up with StrongFocus; all the others keep ClickFocus.
  for (SidebarRow* other : order_) other->setFocusPolicy(other == row ? Qt::StrongFocus : Qt::ClickFocus);
}

void SettingsView::step(TabType from, int by) {
  // rows_.at throws for an unknown tab; every row in rows_ is also in order_, so find succeeds.
  const auto at = std::find(order_.begin(), order_.end(), rows_.at(from));
  // Computed in long so INT_MIN or INT_MAX plus an index cannot overflow int. For example, from
  // index 3 Up gives 2, Home gives 0, and End gives the last index, order_.size() - 1.
  const long index = std::clamp(long(at - order_.begin()) + long(by), 0L, long(order_.size()) - 1);
  SidebarRow* row = order_[std::size_t(index)];
  makeCurrent(row);
  // Only focus moves; the pane changes when the row is activated by Return, Space or a click.
  row->setFocus(Qt::OtherFocusReason);
}

void SettingsView::select(TabType tab) {
  // Selecting the shown tab again keeps its pane and state instead of rebuilding it.
  if (tab == selected_ && pane_) return;
  selected_ = tab;
  for (auto& [rowTab, row] : rows_) row->setSelected(rowTab == tab);
  makeCurrent(rows_.at(tab));
  if (pane_) {
    // Taking the pane out of the layout and hiding it right away keeps it off screen while its
    // deletion waits.
    content_->removeWidget(pane_);
    pane_->hide();
    pane_->deleteLater();  // its button may be mid-click
  }
  paneTitle_->setText(title(tab));
  // The old pane has left the layout, so the new one lands below the title and its spacing.
  pane_ = makePane_(tab);
  content_->addWidget(pane_);
}

}  // namespace norv::settings
