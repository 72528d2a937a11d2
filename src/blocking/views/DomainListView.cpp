/*
 * Shows an editable list of domain entries, one Row per entry, reconciled by entry id through
 * KeyedRows each time setDomains is called. Each row reports typing, leaving the field and removal
 * as signals carrying the entry's id, and the view keeps no entry text of its own. An entry's
 * error comes from the optional check, but shows only once its row is marked checked, either by
 * editingFinished or by revealError. After every reconcile, followTabOrder places the rows in the
 * Tab order right after the last focusable control before the list.
 */
#include "blocking/views/DomainListView.h"

#include "panes/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/controls/Input.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace norv::blocking {

// One entry: its field and its remove button.
class DomainListView::Row : public QWidget {
 public:
  // The row's parts, filled in by makeRow: the entry's text field, its remove button, the error
  // line under them, and the frame that draws the field and its error state.
  QLineEdit* field = nullptr;
  QWidget* remove = nullptr;
  QLabel* error = nullptr;
  ui::DefaultTextFieldFrame* frame = nullptr;
  // Left once by the user (or revealed): its error shows from then on.
  bool checked = false;
};

DomainListView::DomainListView(QString placeholder, EntryCheck check, QWidget* parent)
    : QWidget(parent), placeholder_(std::move(placeholder)), check_(std::move(check)) {
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(int(ui::Padding::s));
  // The rows go straight into this view's own layout, spaced like the rest of the pane.
  rows_ = std::make_unique<panes::KeyedRows<Row>>(stack);
}

DomainListView::~DomainListView() = default;

DomainListView::Row* DomainListView::makeRow(const core::Uuid& id) {
  auto* row = new Row;
  auto* column = new QVBoxLayout(row);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(int(ui::Padding::xs));
  auto* line = new QHBoxLayout;
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(int(ui::Padding::s));
  auto* field = new QLineEdit;
  field->setPlaceholderText(placeholder_);
  field->setAccessibleName(fieldName_);
  field->setValidator(new panes::NoControlCharacters(field));
  field->setFrame(false);
  // The field is drawn without its own frame inside this one, which is what showError turns red
  // through setError.
  row->frame = new ui::DefaultTextFieldFrame(field);
  line->addWidget(row->frame, 1);
  auto* remove = new panes::SymbolButton(QStringLiteral("list-remove"), 16, ui::primaryColor);
  remove->setAccessibleName(tr("Remove"));
  line->addWidget(remove);
  column->addLayout(line);
  // Under the field it is about, hidden until there is something to say.
  row->error = panes::textLabel({}, 12);
  row->error->setObjectName(QStringLiteral("entry-error"));
  panes::setTextColor(row->error, panes::systemRed);
  row->error->setWordWrap(true);
  row->error->setVisible(false);
  column->addWidget(row->error);
  // textEdited fires only on user edits, not on setText, so refreshText writing the model's value
  // back never echoes into valueEdited.
  connect(field, &QLineEdit::textEdited, this, [this, id](const QString& text) { emit valueEdited(id, text); });
  connect(field, &QLineEdit::editingFinished, this, [this, row, id] {
    // From the first time the field is left onwards, the row's error stays live and follows each
    // later check.
    row->checked = true;
    showError(row);
    emit editFinished(id);
  });
  connect(remove, &QAbstractButton::clicked, this, [this, id] { emit removeRequested(id); });
  row->field = field;
  row->remove = remove;
  return row;
}

void DomainListView::showError(Row* row) {
  // Without a check the error is always empty, so no row ever shows one.
  const QString error = check_ ? check_(row->field->text().toStdString()) : QString();
  // For example, a first entry typed as "exa" may fail the check, but stays quiet until the field
  // is left; the same text then shows its error.
  const bool shown = row->checked && !error.isEmpty();
  if (row->error->text() != error) row->error->setText(error);
  row->error->setVisible(shown);
  row->field->setAccessibleDescription(shown ? error : QString());
  // The frame, the label and the screen reader's description all follow the same shown flag, so
  // they never disagree.
  row->frame->setError(shown);
}

QLabel* DomainListView::errorLabel(const core::Uuid& id) const {
  Row* row = rows_->row(panes::idKey(id));
  return row ? row->error : nullptr;
}

QWidget* DomainListView::revealError(const core::Uuid& id) {
  Row* row = rows_->row(panes::idKey(id));
  if (!row) return nullptr;
  row->checked = true;
  showError(row);
  return row;
}

void DomainListView::setDomains(const std::vector<core::WebsiteBlockerSettings::Domain>& domains) {
  const auto show = [this](Row* row, const auto& domain) {
    panes::refreshText(row->field, QString::fromStdString(domain.value));
    showError(row);
  };
  rows_->reconcile(
      domains, [](const auto& domain) { return panes::idKey(domain.id()); },
      [&](const auto& domain) {
        // A new row gets its text and its error state before it is placed, the same way an
        // existing row is refreshed.
        Row* row = makeRow(domain.id());
        show(row, domain);
        return row;
      },
      show);
  // With no entries the whole view hides, leaving only the surrounding box and its add row.
  setVisible(!domains.empty());
  followTabOrder();
}

void DomainListView::followTabOrder() {
  // A row made later would join the Tab order at the window's end: put the rows where they stand,
  // after the last control before the list.
  QWidget* anchor = previousInFocusChain();
  // Walks backwards from the list, skipping its own rows and anything Tab cannot reach; coming
  // back round to the view itself means nothing precedes it.
  while (anchor != this && (isAncestorOf(anchor) || !(anchor->focusPolicy() & Qt::TabFocus)))
    anchor = anchor->previousInFocusChain();
  if (anchor == this) anchor = nullptr;
  for (Row* row : rows_->ordered()) {
    // The chain runs anchor, field, remove, then the next row's field, so Tab visits each row's
    // field before its remove button, in row order.
    if (anchor) QWidget::setTabOrder(anchor, row->field);
    QWidget::setTabOrder(row->field, row->remove);
    anchor = row->remove;
  }
}

void DomainListView::focusLastField() {
  const QList<Row*> rows = rows_->ordered();
  if (rows.isEmpty()) return;
  Row* row = rows.last();
  // Shown at once when the list is visible, so the field can take focus in this same turn.
  if (isVisible()) row->show();  // a row just added shows on a later turn otherwise
  row->field->setFocus(Qt::OtherFocusReason);
  for (QWidget* up = parentWidget(); up; up = up->parentWidget())
    if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
      // Activating the scroll content's layout first gives the new row its real geometry, which
      // ensureWidgetVisible needs in order to scroll to the right place.
      if (scroll->widget() && scroll->widget()->layout()) scroll->widget()->layout()->activate();
      scroll->ensureWidgetVisible(row);
      break;
    }
}

QLineEdit* DomainListView::field(const core::Uuid& id) const {
  Row* row = rows_->row(panes::idKey(id));
  return row ? row->field : nullptr;
}

}  // namespace norv::blocking
