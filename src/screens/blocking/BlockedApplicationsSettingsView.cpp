/*
 * Builds the blocked-applications pane: two switch rows bound to the view model, a header with a
 * "Block an app" button, an empty-state panel, and a scrolling list with one row per blocked app.
 * The model's settingsChanged signal drives refresh. Refresh re-reads the switches, dims the
 * system-level switch while the blocker is off, and reconciles the rows by entry id. It then shows
 * either the empty state or the list. Each row shows an icon, the name and a middle-elided
 * identifier, and its trash button calls back with that entry's id.
 */
#include "screens/blocking/BlockedApplicationsSettingsView.h"

#include "screens/blocking/BlockedApplicationsSettingsViewModel.h"
#include "screens/common/PaneWidgets.h"
#include "ui/AppIcon.h"
#include "ui/AppKitControls.h"
#include "ui/Buttons.h"
#include "ui/DesignTokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace norv::screens {
// The full identifier is kept apart from the label's text, so each elision starts again from the
// whole string and not from an already shortened one.
BlockedAppRow::BlockedAppRow(const core::BlockedApplicationsSettings::BlockedApp& app, std::function<void()> onRemove,
                             QWidget* parent)
    : QWidget(parent), fullIdentifier_(QString::fromStdString(app.bundleIdentifier)) {
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(int(ui::Padding::m), int(ui::Padding::s), int(ui::Padding::m), int(ui::Padding::s));
  line->setSpacing(int(ui::Padding::l));
  line->addWidget(new ui::AppIcon(fullIdentifier_, QSize(24, 24)));
  auto* text = new QVBoxLayout;
  text->setSpacing(2);
  text->addWidget(textLabel(QString::fromStdString(app.name), 13, QFont::Medium));
  identifier_ = textLabel(fullIdentifier_, 11);
  // The tooltip carries the full identifier because the label may show only an elided part.
  identifier_->setToolTip(plainToolTip(fullIdentifier_));
  identifier_->setMinimumWidth(40);
  // An Ignored horizontal policy lets the label shrink below its text width, so elideIdentifier
  // decides how much shows. The minimum of 40 keeps a little of it visible.
  identifier_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  setTextColor(identifier_, secondaryTextColor);
  text->addWidget(identifier_);
  line->addLayout(text, 1);
  auto* remove = new SymbolButton(QStringLiteral("trash"), 16, systemRed);
  remove->setAccessibleName(QStringLiteral("Remove"));
  // The callback is moved into the click handler, so the row owns it for as long as the button
  // lives.
  connect(remove, &QAbstractButton::clicked, this, [onRemove = std::move(onRemove)] { onRemove(); });
  remove_ = remove;
  line->addWidget(remove_);
}

void BlockedAppRow::elideIdentifier() {
  // Measured against the label's current width, so a long identifier keeps its start and end
  // around an ellipsis. On a wide enough label the text comes back unchanged.
  const QString shown = identifier_->fontMetrics().elidedText(fullIdentifier_, Qt::ElideMiddle, identifier_->width());
  // Skips setText when the shown text is already right, so a resize that changes nothing does not
  // update the label.
  if (identifier_->text() != shown) identifier_->setText(shown);
}

void BlockedAppRow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The identifier label's width follows the row's width, so the elision is redone on every resize
  // of the row.
  elideIdentifier();
}

void BlockedAppRow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  // A rounded 8-pixel card filled with the secondary text colour at 10% opacity. Nothing else is
  // painted, so the child widgets draw over it.
  shape.addRoundedRect(QRectF(rect()), 8, 8);
  QColor fill = secondaryTextColor();
  fill.setAlphaF(0.1);
  p.fillPath(shape, fill);
}

BlockedApplicationsSettingsView::BlockedApplicationsSettingsView(BlockedApplicationsSettingsViewModel& model,
                                                                 QWidget* parent)
    : QWidget(parent), model_(model) {
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, int(ui::Padding::l));
  stack->setSpacing(int(ui::Padding::l));

  enable_ = new SwitchRow(QStringLiteral("togglepower"), QStringLiteral("Enable applications blocker"),
                          QStringLiteral("Norv will start blocking access to those applications."));
  // The switch reads its state from the model and writes each flip back through it.
  enable_->bind([this] { return model_.isEnabled(); }, [this](bool on) { model_.setIsEnabled(on); });
  systemLevel_ =
      new SwitchRow(QStringLiteral("shield.lefthalf.filled"), QStringLiteral("Block applications at system level"),
                    QStringLiteral("When enabled, applications are blocked, even if the application is "
                                   "closed."));
  systemLevel_->bind([this] { return model_.blockAtSystemLevel(); },
                     [this](bool on) { model_.setBlockAtSystemLevel(on); });
  stack->addWidget(enable_);
  stack->addWidget(divider());
  stack->addWidget(systemLevel_);
  stack->addWidget(divider());

  auto* header = new QHBoxLayout;
  header->addWidget(textLabel(QStringLiteral("Blocked Applications"), 13, QFont::DemiBold));
  header->addStretch();
  // selectApplication opens the picker and may add an entry. Any change comes back through
  // settingsChanged, not through this button.
  blockApp_ = new ui::NorvButton(QStringLiteral("Block an app"), [this] { model_.selectApplication(); });
  header->addWidget(blockApp_);
  stack->addLayout(header);

  // Shown instead of the list while no application is blocked.
  empty_ = new QWidget;
  auto* emptyStack = new QVBoxLayout(empty_);
  emptyStack->setContentsMargins(0, int(ui::Padding::xl), 0, int(ui::Padding::xl));
  emptyStack->setSpacing(int(ui::Padding::l));
  emptyStack->addWidget(new SymbolView(QStringLiteral("app.badge.checkmark"), 32, secondaryTextColor), 0,
                        Qt::AlignHCenter);
  QLabel* title = textLabel(QStringLiteral("No blocked applications"), 13, QFont::DemiBold);
  QLabel* hint = textLabel(QStringLiteral("Click \"Block an app\" to add applications to the blocked list"), 12);
  for (QLabel* label : {title, hint}) {
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    setTextColor(label, secondaryTextColor);
    emptyStack->addWidget(label);
  }
  stack->addWidget(empty_);

  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // With no horizontal scrolling, rows shrink to the pane's width and their identifiers elide
  // instead of overflowing.
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The viewport and the content are left unfilled so the pane's background shows behind the rows.
  scroll->viewport()->setAutoFillBackground(false);
  auto* listContent = new QWidget;
  listContent->setAutoFillBackground(false);
  auto* listStack = new QVBoxLayout(listContent);
  listStack->setContentsMargins(0, 0, 0, 0);
  listStack->setSpacing(int(ui::Padding::m));
  listStack->addStretch();
  rows_ = std::make_unique<KeyedRows<BlockedAppRow>>(listStack);
  scroll->setWidget(listContent);
  list_ = scroll;
  // Stretch factor 1 lets the list take the spare height when it is visible.
  stack->addWidget(list_, 1);
  stack->addStretch();

  connect(&model_, &BlockedApplicationsSettingsViewModel::settingsChanged, this,
          &BlockedApplicationsSettingsView::refresh);
  // An initial refresh fills the switches and rows before any change signal arrives.
  refresh();
}

BlockedApplicationsSettingsView::~BlockedApplicationsSettingsView() = default;

void BlockedApplicationsSettingsView::refresh() {
  // Every value is re-read from the model, so refresh is correct whichever setting changed.
  enable_->setChecked(model_.isEnabled());
  systemLevel_->setChecked(model_.blockAtSystemLevel());
  // Turned off, the blocker keeps its system-level choice, dimmed.
  systemLevel_->control()->setEnabled(model_.isEnabled());

  // Used twice: once to reconcile the rows and once to choose between the empty state and the
  // list.
  const auto& apps = model_.blockedApps();
  // An entry never changes once listed: a kept row stays as it is.
  rows_->reconcile(
      apps, [](const auto& app) { return idKey(app.id()); },
      [this](const auto& app) {
        // The id is copied out, so the remove callback captures a value and not the entry inside
        // the settings vector.
        const core::Uuid id = app.id();
        return new BlockedAppRow(app, [this, id] { model_.removeApplication(id); });
      },
      [](BlockedAppRow*, const auto&) {});
  // Exactly one of the two shows: the empty state when there are no apps, otherwise the list.
  empty_->setVisible(apps.empty());
  list_->setVisible(!apps.empty());
}

}  // namespace norv::screens
