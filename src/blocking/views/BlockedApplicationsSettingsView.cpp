/*
 * Builds the application-blocking pane: two switch rows bound to the view model, then one box
 * holding either an empty note or the blocked applications, and ending in "Add an application".
 * Each BlockedAppRow shows one application's icon, name and identifier, and calls the remove
 * closure it was given. The row never holds the entry's id. The model's settingsChanged signal
 * runs refresh, which re-reads both switches and reconciles the rows by each entry's id. Adding or
 * removing only asks the model, so rows appear or disappear only when the model signals back.
 */
#include "blocking/views/BlockedApplicationsSettingsView.h"

#include "blocking/BlockedApplicationsSettingsViewModel.h"
#include "panes/BoxedList.h"
#include "panes/PaneLayout.h"
#include "panes/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/controls/AppIcon.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace norv::blocking {
BlockedAppRow::BlockedAppRow(const core::BlockedApplicationsSettings::BlockedApp& app, std::function<void()> onRemove,
                             QWidget* parent)
    : QWidget(parent), fullIdentifier_(QString::fromStdString(app.desktopId)) {
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(int(ui::Padding::m), int(ui::Padding::s), int(ui::Padding::m), int(ui::Padding::s));
  line->setSpacing(int(ui::Padding::l));
  // The icon is looked up by the desktop id, the same text the identifier label shows.
  line->addWidget(new ui::AppIcon(fullIdentifier_, QSize(24, 24)));
  auto* text = new QVBoxLayout;
  text->setSpacing(2);
  text->addWidget(panes::textLabel(QString::fromStdString(app.name), 13, QFont::Medium));
  identifier_ = panes::textLabel(fullIdentifier_, 11);
  // The tooltip keeps the whole identifier readable once elideIdentifier has shortened the label.
  panes::setPlainToolTip(identifier_, fullIdentifier_);
  identifier_->setMinimumWidth(40);
  // An Ignored horizontal policy lets the layout give the label less than its text width, down to
  // the 40 px minimum, so a long desktop id never widens the row.
  identifier_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  panes::setTextColor(identifier_, panes::secondaryTextColor);
  text->addWidget(identifier_);
  line->addLayout(text, 1);
  auto* remove = new panes::SymbolButton(QStringLiteral("user-trash"), 16, panes::systemRed);
  remove->setAccessibleName(tr("Remove"));
  // The callback is moved into the lambda, so the connection owns it for as long as the button
  // lives.
  connect(remove, &QAbstractButton::clicked, this, [onRemove = std::move(onRemove)] { onRemove(); });
  remove_ = remove;
  line->addWidget(remove_);
}

void BlockedAppRow::elideIdentifier() {
  // ElideMiddle keeps the start and the end of the identifier and puts the ellipsis in the middle,
  // fitted to the label's current width in its own font.
  const QString shown = identifier_->fontMetrics().elidedText(fullIdentifier_, Qt::ElideMiddle, identifier_->width());
  // Setting the text only when it differs spares a label update on resizes that leave the elided
  // text unchanged.
  if (identifier_->text() != shown) identifier_->setText(shown);
}

void BlockedAppRow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Each resize of the row re-fits the identifier, so the label always shows as much of it as its
  // width allows.
  elideIdentifier();
}

void BlockedAppRow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  // An 8 px rounded card behind the row's contents; its tint is the secondary text colour at 10%
  // opacity, so it follows that colour.
  shape.addRoundedRect(QRectF(rect()), 8, 8);
  QColor fill = panes::secondaryTextColor();
  fill.setAlphaF(0.1);
  p.fillPath(shape, fill);
}

BlockedApplicationsSettingsView::BlockedApplicationsSettingsView(BlockedApplicationsSettingsViewModel& model,
                                                                 QWidget* parent)
    : QWidget(parent), model_(model) {
  // Everything but the scroll area goes into this widget, which paneScroll wraps further down.
  auto* content = new QWidget;
  auto* stack = new QVBoxLayout(content);
  stack->setContentsMargins(0, 0, 0, int(ui::Padding::l));
  stack->setSpacing(int(ui::Padding::l));

  enable_ = new panes::SwitchRow(QStringLiteral("power-toggle"), tr("Block applications"),
                                 tr("Norv ends the applications below whenever they start."));
  // bind gives the switch a getter and a setter: it reads its state from the model and writes the
  // user's toggles straight back.
  enable_->bind([this] { return model_.isEnabled(); }, [this](bool on) { model_.setIsEnabled(on); });
  systemLevel_ = new panes::SwitchRow(QStringLiteral("shield-half"), tr("Block applications at system level"),
                                      tr("Applications stay blocked even when Norv is closed."));
  systemLevel_->bind([this] { return model_.blockAtSystemLevel(); },
                     [this](bool on) { model_.setBlockAtSystemLevel(on); });
  // Both switches share one box, so the system-level option sits right under the switch it depends
  // on.
  stack->addWidget(panes::paneBox({enable_, systemLevel_}));
  stack->addWidget(panes::textLabel(tr("Blocked applications"), 13, QFont::DemiBold));

  // One box: the rows (or the empty note), then "Add an application".
  auto* rowsArea = new QWidget;
  auto* rowsStack = new QVBoxLayout(rowsArea);
  rowsStack->setContentsMargins(0, 0, 0, 0);
  rowsStack->setSpacing(int(ui::Padding::s));
  // The note stands in for the list while the model has no blocked applications; refresh swaps the
  // two.
  empty_ = new QWidget;
  auto* emptyStack = new QVBoxLayout(empty_);
  emptyStack->setContentsMargins(0, int(ui::Padding::m), 0, int(ui::Padding::m));
  emptyStack->setSpacing(int(ui::Padding::s));
  emptyStack->addWidget(new panes::SymbolView(QStringLiteral("application-allowed"), 28, panes::secondaryTextColor), 0,
                        Qt::AlignHCenter);
  QLabel* title = panes::textLabel(tr("No blocked applications"), 13, QFont::DemiBold);
  title->setAlignment(Qt::AlignHCenter);
  panes::setTextColor(title, panes::secondaryTextColor);
  emptyStack->addWidget(title);
  rowsStack->addWidget(empty_);
  list_ = new QWidget;
  list_->setObjectName(QStringLiteral("blocked-apps"));
  auto* listStack = new QVBoxLayout(list_);
  listStack->setContentsMargins(0, 0, 0, 0);
  listStack->setSpacing(int(ui::Padding::s));
  // KeyedRows owns the placement of the rows inside listStack; only refresh changes them, through
  // reconcile.
  rows_ = std::make_unique<panes::KeyedRows<BlockedAppRow>>(listStack);
  rowsStack->addWidget(list_);
  auto* add = new panes::AddRow(tr("Add an application"));
  add->setObjectName(QStringLiteral("add-app"));
  // The model picks the application. A new row appears only when the model then emits
  // settingsChanged.
  connect(add, &QAbstractButton::clicked, this, [this] { model_.selectApplication(); });
  blockApp_ = add;
  stack->addWidget(new panes::BoxedList(rowsArea, add));
  stack->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panes::paneScroll(content, this));
  // Connecting before the first refresh means no change from the model is missed between
  // construction and display.
  connect(&model_, &BlockedApplicationsSettingsViewModel::settingsChanged, this,
          &BlockedApplicationsSettingsView::refresh);
  refresh();
}

BlockedApplicationsSettingsView::~BlockedApplicationsSettingsView() = default;

void BlockedApplicationsSettingsView::refresh() {
  enable_->setChecked(model_.isEnabled());
  systemLevel_->setChecked(model_.blockAtSystemLevel());
  // Turned off, the blocker keeps its system-level choice, dimmed.
  systemLevel_->setEnabled(model_.isEnabled());

  const auto& apps = model_.blockedApps();
  // An entry never changes once listed: a kept row stays as it is.
  rows_->reconcile(
      apps, [](const auto& app) { return panes::idKey(app.id()); },
      [this](const auto& app) {
        // The id is copied into the closure, so each row removes its own entry even after other
        // rows are added, removed or reordered.
        const core::Uuid id = app.id();
        return new BlockedAppRow(app, [this, id] { model_.removeApplication(id); });
      },
      [](BlockedAppRow*, const auto&) {});
  // Exactly one of the note and the list is visible. With zero entries only the note shows, with
  // one or more only the list.
  empty_->setVisible(apps.empty());
  list_->setVisible(!apps.empty());
}

}  // namespace norv::blocking
