/*
 * Builds the website allowances pane. It has an enable switch and two sections of rows, one for
 * single-site allowances and one for website lists, each with an empty-state placeholder. A
 * floating plus button opens a menu that leads to the add-website sheet or the list sheet. refresh
 * updates the switch and both row sets from the view model on every settingsChanged, giving
 * reconcile a key by id, a function that makes a row and one that updates it. Sheets are
 * window-modal dialogs made on demand, one at a time, and each owns its own view model.
 */
#include "screens/allowances/WebsiteAllowanceSettingsView.h"

#include "core/state/AppState.h"
#include "screens/allowances/AddAllowanceListViewModel.h"
#include "screens/allowances/AddWebsiteAllowanceViewModel.h"
#include "screens/allowances/AllowanceRows.h"
#include "screens/allowances/AllowanceSheets.h"
#include "screens/allowances/WebsiteAllowanceSettingsViewModel.h"
#include "screens/common/PaneWidgets.h"
#include "screens/common/PlusButton.h"
#include "ui/Animation.h"
#include "ui/DesignTokens.h"
#include "ui/Form.h"
#include "ui/MessageViews.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace norv::screens {
namespace {

// The menu over the plus button: the accent background, rounded, outlined so it stands off the pane.
class AccentBox : public QWidget {
 protected:
  // The half-pixel inset puts the 1-pixel outline on pixel centres, so the stroke lies inside the
  // widget. For example, a 120-pixel-wide box draws its rectangle from 0.5 to 119.5.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ui::borderColor(), 1));
    p.setBrush(ui::backgroundAccentColor());
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
  }
};

QWidget* emptyState(const QString& symbol, const QString& text) {
  auto* box = new QWidget;
  auto* stack = new QVBoxLayout(box);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);
  stack->addWidget(new SymbolView(symbol, 32, secondaryTextColor), 0, Qt::AlignHCenter);
  QLabel* label = textLabel(text, 12);
  label->setAlignment(Qt::AlignHCenter);
  label->setWordWrap(true);
  label->setContentsMargins(0, int(ui::Padding::m), 0, int(ui::Padding::m));
  setTextColor(label, secondaryTextColor);
  stack->addWidget(label);
  return box;
}

// Creates the row set over the box's layout and hands it back through the reference. The caller
// thus keeps the row set, for refresh, and the box, to show or hide.
template <typename Row>
QWidget* rowsBox(std::unique_ptr<KeyedRows<Row>>& rows) {
  auto* box = new QWidget;
  auto* stack = new QVBoxLayout(box);
  rows = std::make_unique<KeyedRows<Row>>(stack);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(int(ui::Padding::m));
  return box;
}

// Puts the placeholder above the rows box in one column under the header; refresh shows exactly
// one of the two.
QWidget* section(const QString& header, QWidget* empty, QWidget* rows) {
  auto* content = new QWidget;
  auto* stack = new QVBoxLayout(content);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->addWidget(empty);
  stack->addWidget(rows);
  return new ui::FormSection(textLabel(header, 13, QFont::DemiBold), content);
}

}  // namespace

WebsiteAllowanceSettingsView::WebsiteAllowanceSettingsView(WebsiteAllowanceSettingsViewModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->viewport()->setAutoFillBackground(false);
  outer->addWidget(scroll);

  auto* content = new QWidget;
  content->setAutoFillBackground(false);
  auto* stack = new QVBoxLayout(content);
  const int xl = int(ui::Padding::xl);
  stack->setContentsMargins(0, 0, 0, PlusButton::kSide + int(ui::Padding::l));  // room for the plus button
  stack->setSpacing(xl);

  enable_ = new SwitchRow(QStringLiteral("hourglass"), QStringLiteral("Enable Website Allowances"), {});
  enable_->bind([this] { return model_.isEnabled(); }, [this](bool on) { model_.setIsEnabled(on); });
  stack->addWidget(enable_);

  allowancesEmpty_ = emptyState(QStringLiteral("plus.circle"),
                                QStringLiteral("No website allowances configured. Add websites to limit daily usage."));
  allowanceRowsBox_ = rowsBox(allowanceRows_);
  stack->addWidget(section(QStringLiteral("Website Allowances"), allowancesEmpty_, allowanceRowsBox_));
  listsEmpty_ =
      emptyState(QStringLiteral("list.bullet.circle"),
                 QStringLiteral("No website lists configured. Create lists to group websites with shared allowances."));
  listRowsBox_ = rowsBox(listRows_);
  stack->addWidget(section(QStringLiteral("Website Lists"), listsEmpty_, listRowsBox_));

  QLabel* info = textLabel(QStringLiteral("Website Allowances let you set daily time limits for specific websites. "
                                          "Once the time limit is reached, the website will be blocked until "
                                          "midnight. The allowance automatically resets at the start of each day."),
                           13);
  info->setWordWrap(true);
  setTextColor(info, secondaryTextColor);
  stack->addWidget(new ui::InfoView(QStringLiteral("Information"), info));
  stack->addStretch();
  scroll->setWidget(content);

  // The floating plus button and its menu, over the scrolling content.
  floating_ = new QWidget(this);
  auto* floatingStack = new QVBoxLayout(floating_);
  floatingStack->setContentsMargins(0, 0, 0, 0);
  floatingStack->setSpacing(int(ui::Padding::s));
  menu_ = new AccentBox;
  menu_->setFixedWidth(120);
  auto* menuStack = new QVBoxLayout(menu_);
  menuStack->setContentsMargins(0, int(ui::Padding::xs), 0, int(ui::Padding::xs));
  menuStack->setSpacing(0);
  // target points at the addList_ or addWebsite_ member, so both buttons are set before the
  // connections below use them.
  for (auto [title, target] :
       {std::pair{QStringLiteral("Add list"), &addList_}, std::pair{QStringLiteral("Add website"), &addWebsite_}}) {
    auto* entry = new QPushButton(title);
    entry->setFlat(true);
    entry->setCursor(Qt::PointingHandCursor);
    // The text colour is taken from ui::foregroundColor() each time this callback runs.
    ui::followAppearance(entry, [entry] {
      entry->setStyleSheet(QStringLiteral("QPushButton { color: %1; padding: 8px; text-align: right; border: 0; }")
                               .arg(ui::foregroundColor().name()));
    });
    menuStack->addWidget(entry);
    *target = entry;
  }
  connect(addList_, &QAbstractButton::clicked, this, [this] {
    setMenuShown(false);
    showListSheet();
  });
  connect(addWebsite_, &QAbstractButton::clicked, this, [this] {
    setMenuShown(false);
    showAddWebsiteSheet();
  });
  floatingStack->addWidget(menu_, 0, Qt::AlignRight);
  plus_ = new PlusButton(QStringLiteral("Add"));
  connect(plus_, &QAbstractButton::clicked, this, [this] { setMenuShown(!menuShown_); });
  floatingStack->addWidget(plus_, 0, Qt::AlignRight);
  // The menu starts hidden and fully transparent; only setMenuShown changes either.
  menu_->setVisible(false);
  // The menu fades in and out over 0.15 s, linearly.
  auto* opacity = new QGraphicsOpacityEffect(menu_);
  opacity->setOpacity(0);
  menu_->setGraphicsEffect(opacity);
  menuFade_ = new QVariantAnimation(this);
  menuFade_->setDuration(kMenuFadeMs);
  menuFade_->setEasingCurve(QEasingCurve::Linear);
  connect(menuFade_, &QVariantAnimation::valueChanged, opacity, [opacity](const QVariant& value) {
    opacity->setOpacity(value.toReal());
    opacity->setEnabled(value.toReal() < 1.0);  // fully shown, the menu draws as it is
  });
  // At the end of a fade-out the menu is hidden so its buttons take no clicks. If it was reopened
  // during the fade, menuShown_ is true and it stays shown.
  connect(menuFade_, &QVariantAnimation::finished, this, [this] {
    if (!menuShown_) menu_->hide();
  });

  connect(&model_, &WebsiteAllowanceSettingsViewModel::settingsChanged, this, &WebsiteAllowanceSettingsView::refresh);
  refresh();
}

void WebsiteAllowanceSettingsView::setMenuShown(bool shown) {
  // Asking for the state the menu is already in does nothing, so the fade is not restarted.
  if (shown == menuShown_) return;
  menuShown_ = shown;
  auto* opacity = static_cast<QGraphicsOpacityEffect*>(menu_->graphicsEffect());
  // Restarting from the effect's current opacity lets a toggle in mid-fade reverse smoothly. For
  // example, closing at 0.6 fades from 0.6 to 0 without jumping.
  menuFade_->stop();
  menuFade_->setStartValue(opacity->opacity());
  menuFade_->setEndValue(shown ? 1.0 : 0.0);
  // The menu is shown before a fade-in so the fade can be seen. Hiding waits for the finished
  // handler.
  if (shown) menu_->show();
  // This runs after show because adjustSize counts only visible children; the floating block then
  // grows to include the menu's height.
  placeFloatingButtons();
  menuFade_->start();
}

void WebsiteAllowanceSettingsView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  ui::finishNow(menuFade_);  // nothing keeps running off screen
}

void WebsiteAllowanceSettingsView::placeFloatingButtons() {
  floating_->adjustSize();
  // In the pane's bottom-trailing corner, where the sessions pane has its plus button.
  const QRect area = contentsRect();
  // right() + 1 and bottom() + 1 are the area's outer edges, so the block sits flush in the
  // corner. For example, a 400×300 area and a 150×100 block place it at (250, 200).
  floating_->move(area.right() + 1 - floating_->width(), area.bottom() + 1 - floating_->height());
  // The scroll area was added earlier, so raising keeps the floating block drawn above it.
  floating_->raise();
}

void WebsiteAllowanceSettingsView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeFloatingButtons();
}

WebsiteAllowanceSettingsView::~WebsiteAllowanceSettingsView() = default;

void WebsiteAllowanceSettingsView::refresh() {
  enable_->setChecked(model_.isEnabled());

  const auto byId = [](const auto& entry) { return idKey(entry.id()); };
  allowanceRows_->reconcile(
      model_.allowances(), byId,
      [this](const auto& allowance) {
        // The remove callback captures the id by value, not the entry, so it still names the right
        // allowance after the model's list changes.
        const core::Uuid id = allowance.id();
        return new AllowanceRow(allowance, [this, id] { model_.removeAllowance(id); });
      },
      [](AllowanceRow* row, const auto& allowance) { row->setAllowance(allowance); });
  listRows_->reconcile(
      model_.allowanceLists(), byId,
      [this](const auto& list) {
        const core::Uuid id = list.id();
        return new AllowanceListRow(
            list, [this, id] { model_.removeList(id); },
            [this, id] {
              // The list to edit is looked up by id when the button is clicked, not taken from the
              // copy the row was made with. If no list has the id, the editing list is left as it
              // was.
              for (const auto& l : model_.allowanceLists())
                if (l.id() == id) model_.setEditingList(l);
              showListSheet();
            });
      },
      [](AllowanceListRow* row, const auto& list) { row->setList(list); });

  // Each section shows either its placeholder or its rows, never both.
  allowancesEmpty_->setVisible(model_.allowances().empty());
  allowanceRowsBox_->setVisible(!model_.allowances().empty());
  listsEmpty_->setVisible(model_.allowanceLists().empty());
  listRowsBox_->setVisible(!model_.allowanceLists().empty());
}

void WebsiteAllowanceSettingsView::presentSheet(QDialog* sheet) {
  // The sheet is deleted when it closes. Its view model is its child, so the model goes with it.
  sheet->setAttribute(Qt::WA_DeleteOnClose);
  // open() returns at once; the dialog blocks input to this window only.
  sheet->setWindowModality(Qt::WindowModal);
  sheet_ = sheet;
  sheet->open();
}

void WebsiteAllowanceSettingsView::showAddWebsiteSheet() {
  if (sheet_) return;  // one sheet at a time
  // The model's parent is set to the sheet after the sheet exists, which ties the model's lifetime
  // to the sheet.
  auto* sheetModel = new AddWebsiteAllowanceViewModel(model_.appState(), model_.alerts());
  auto* sheet = new AddWebsiteAllowanceView(*sheetModel, this);
  sheetModel->setParent(sheet);
  presentSheet(sheet);
}

void WebsiteAllowanceSettingsView::showListSheet() {
  if (sheet_) return;
  auto* sheetModel = new AddAllowanceListViewModel(model_.appState(), model_.alerts(), model_.editingList(),
                                                   [this](const AddAllowanceListViewModel::AllowanceList& list) {
                                                     // The sheet may close only when the model accepts
                                                     // the update, and the edit is cleared only in that
                                                     // case.
                                                     if (!model_.updateList(list)) return false;
                                                     model_.setEditingList(std::nullopt);
                                                     return true;
                                                   });
  auto* sheet = new AddAllowanceListView(*sheetModel, this);
  sheetModel->setParent(sheet);
  // However it closes, the edit ends with it.
  connect(sheet, &QDialog::finished, &model_, [this] { model_.setEditingList(std::nullopt); });
  presentSheet(sheet);
}

}  // namespace norv::screens
