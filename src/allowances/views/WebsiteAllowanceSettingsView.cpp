/*
 * Builds the website allowances pane inside a scroll area: a switch bound to the view model, a
 * section of single-website allowances and a section of website lists, and an information box.
 * Each section holds both an empty note and a box of keyed rows, and refresh shows exactly one of
 * the two. refresh runs once at construction and again on every settingsChanged signal. It
 * reconciles rows by entry id, passing a factory for new ids and an updater for rows already
 * shown. The add rows and each list row's edit entry open at most one window-modal dialog at a
 * time, tracked through a guarded pointer. The list dialog works on the model's editingList, which
 * is cleared however the dialog finishes.
 */
#include "allowances/views/WebsiteAllowanceSettingsView.h"

#include "allowances/AddAllowanceListViewModel.h"
#include "allowances/AddWebsiteAllowanceViewModel.h"
#include "allowances/WebsiteAllowanceSettingsViewModel.h"
#include "allowances/views/AllowanceDialogs.h"
#include "allowances/views/AllowanceRows.h"
#include "core/state/AppState.h"
#include "panes/BoxedList.h"
#include "panes/PaneLayout.h"
#include "panes/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/controls/Form.h"
#include "ui/controls/MessageViews.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace norv::allowances {
namespace {

// The note is centred and wrapping, with medium padding above and below. The box is returned
// without a parent, so the caller's layout takes ownership.
QWidget* emptyState(const QString& symbol, const QString& text) {
  auto* box = new QWidget;
  auto* stack = new QVBoxLayout(box);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);
  stack->addWidget(new panes::SymbolView(symbol, 32, panes::secondaryTextColor), 0, Qt::AlignHCenter);
  QLabel* label = panes::textLabel(text, 12);
  label->setAlignment(Qt::AlignHCenter);
  label->setWordWrap(true);
  label->setContentsMargins(0, int(ui::Padding::m), 0, int(ui::Padding::m));
  panes::setTextColor(label, panes::secondaryTextColor);
  stack->addWidget(label);
  return box;
}

// The caller's pointer is an out parameter: it receives a fresh KeyedRows bound to this box's
// layout, replacing any previous one. That pointer must be set before refresh first calls
// reconcile on it.
template <typename Row>
QWidget* rowsBox(std::unique_ptr<panes::KeyedRows<Row>>& rows) {
  auto* box = new QWidget;
  auto* stack = new QVBoxLayout(box);
  rows = std::make_unique<panes::KeyedRows<Row>>(stack);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(int(ui::Padding::m));
  return box;
}

// A header over a box: the empty note or the rows, then the box's add row.
QWidget* section(const QString& header, QWidget* empty, QWidget* rows, panes::AddRow* add) {
  // The empty note and the rows box go into the same stack, so hiding one and showing the other
  // swaps them in place.
  auto* content = new QWidget;
  auto* stack = new QVBoxLayout(content);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->addWidget(empty);
  stack->addWidget(rows);
  auto* group = new QWidget;
  auto* column = new QVBoxLayout(group);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(int(ui::Padding::s));
  column->addWidget(panes::textLabel(header, 13, QFont::DemiBold));
  column->addWidget(new panes::BoxedList(content, add));
  return group;
}

}  // namespace

// The add rows are created before section(), because each section's BoxedList ends in its add row.
// The connection to settingsChanged comes last, followed by one refresh, so the pane shows the
// model's state from the start.
WebsiteAllowanceSettingsView::WebsiteAllowanceSettingsView(WebsiteAllowanceSettingsViewModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  auto* content = new QWidget;
  auto* stack = new QVBoxLayout(content);
  stack->setContentsMargins(0, 0, 0, int(ui::Padding::l));
  stack->setSpacing(int(ui::Padding::xl));

  // bind reads isEnabled and writes setIsEnabled. refresh also sets the checked state directly, to
  // follow changes made elsewhere.
  enable_ = new panes::SwitchRow(QStringLiteral("hourglass"), tr("Limit time on websites"), {});
  enable_->bind([this] { return model_.isEnabled(); }, [this](bool on) { model_.setIsEnabled(on); });
  stack->addWidget(panes::paneBox({enable_}));

  addWebsite_ = new panes::AddRow(tr("Add a website"));
  addWebsite_->setObjectName(QStringLiteral("add-website-allowance"));
  connect(addWebsite_, &QAbstractButton::clicked, this, &WebsiteAllowanceSettingsView::showAddWebsiteDialog);
  addList_ = new panes::AddRow(tr("Add a list"));
  addList_->setObjectName(QStringLiteral("add-allowance-list"));
  connect(addList_, &QAbstractButton::clicked, this, &WebsiteAllowanceSettingsView::showListDialog);

  allowancesEmpty_ = emptyState(QStringLiteral("list-add-circle"),
                                tr("No website allowances yet. Add a website to limit its daily use."));
  allowanceRowsBox_ = rowsBox(allowanceRows_);
  stack->addWidget(
      section(tr("Websites"), allowancesEmpty_, allowanceRowsBox_, static_cast<panes::AddRow*>(addWebsite_)));
  listsEmpty_ = emptyState(QStringLiteral("list-circle"),
                           tr("No website lists yet. A list shares one allowance between its websites."));
  listRowsBox_ = rowsBox(listRows_);
  stack->addWidget(section(tr("Website lists"), listsEmpty_, listRowsBox_, static_cast<panes::AddRow*>(addList_)));

  QLabel* info = panes::textLabel(tr("An allowance is a daily time limit for a website. Once it is spent, the "
                                     "website is blocked until midnight; each day starts afresh."),
                                  13);
  info->setWordWrap(true);
  panes::setTextColor(info, panes::secondaryTextColor);
  stack->addWidget(new ui::InfoView(tr("How allowances work"), info));
  stack->addStretch();

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panes::paneScroll(content, this));

  connect(&model_, &WebsiteAllowanceSettingsViewModel::settingsChanged, this, &WebsiteAllowanceSettingsView::refresh);
  refresh();
}

WebsiteAllowanceSettingsView::~WebsiteAllowanceSettingsView() = default;

void WebsiteAllowanceSettingsView::refresh() {
  enable_->setChecked(model_.isEnabled());

  // Rows are keyed by the entry's id. A renamed allowance or list therefore keeps its row widget,
  // and a list row its expansion, instead of being recreated.
  const auto byId = [](const auto& entry) { return panes::idKey(entry.id()); };
  allowanceRows_->reconcile(
      model_.allowances(), byId,
      [this](const auto& allowance) {
        // Only the id is captured, never the entry, so the delete callback removes whatever entry
        // carries that id when it is clicked.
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
              // The list is looked up again by id at click time, so the newest version of it
              // becomes editingList. If no list has that id, nothing is set and the dialog opens
              // with whatever editingList already holds.
              for (const auto& l : model_.allowanceLists())
                if (l.id() == id) model_.setEditingList(l);
              showListDialog();
            });
      },
      [](AllowanceListRow* row, const auto& list) { row->setList(list); });

  // With zero allowances only the note shows; with one or more only the rows box shows. The lists
  // follow the same rule.
  allowancesEmpty_->setVisible(model_.allowances().empty());
  allowanceRowsBox_->setVisible(!model_.allowances().empty());
  listsEmpty_->setVisible(model_.allowanceLists().empty());
  listRowsBox_->setVisible(!model_.allowanceLists().empty());
}

// WA_DeleteOnClose deletes the dialog on close, together with the view model parented to it. The
// QPointer dialog_ then becomes null, which lets the show methods open a new dialog. open()
// returns at once instead of blocking as exec() would.
void WebsiteAllowanceSettingsView::presentDialog(QDialog* dialog) {
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  dialog_ = dialog;
  dialog->open();
}

void WebsiteAllowanceSettingsView::showAddWebsiteDialog() {
  if (dialog_) return;  // one dialog at a time
  auto* dialogModel = new AddWebsiteAllowanceViewModel(model_.appState(), model_.alerts());
  auto* dialog = new AddWebsiteAllowanceView(*dialogModel, this);
  // The dialog's view model is parented to the dialog, so it lives exactly as long as the dialog.
  dialogModel->setParent(dialog);
  presentDialog(dialog);
}

void WebsiteAllowanceSettingsView::showListDialog() {
  if (dialog_) return;
  auto* dialogModel = new AddAllowanceListViewModel(model_.appState(), model_.alerts(), model_.editingList(),
                                                    [this](const AddAllowanceListViewModel::AllowanceList& list) {
                                                      // A refusal from updateList is passed on as false.
                                                      // editingList is cleared only when the update
                                                      // succeeds.
                                                      if (!model_.updateList(list)) return false;
                                                      model_.setEditingList(std::nullopt);
                                                      return true;
                                                    });
  auto* dialog = new AddAllowanceListView(*dialogModel, this);
  dialogModel->setParent(dialog);
  // However it closes, the edit ends with it.
  connect(dialog, &QDialog::finished, &model_, [this] { model_.setEditingList(std::nullopt); });
  presentDialog(dialog);
}

}  // namespace norv::allowances
