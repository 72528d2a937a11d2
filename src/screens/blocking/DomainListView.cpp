/*
 * Builds the DomainListView rows. Each Row holds a line edit in a default text-field frame and a
 * remove button, and both report the entry's Uuid through signals instead of changing any data.
 * setDomains reconciles the rows against the given list, using one callback both to fill new rows
 * and to refresh kept ones, and hides the whole view when the list is empty.
 */
#include "screens/blocking/DomainListView.h"

#include "screens/common/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/Input.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace norv::screens {

// One entry: its field and its remove button.
class DomainListView::Row : public QWidget {
 public:
  QLineEdit* field = nullptr;
};

DomainListView::DomainListView(QString placeholder, QWidget* parent)
    : QWidget(parent), placeholder_(std::move(placeholder)) {
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(int(ui::Padding::s));
  rows_ = std::make_unique<KeyedRows<Row>>(stack);
}

DomainListView::~DomainListView() = default;

DomainListView::Row* DomainListView::makeRow(const core::Uuid& id) {
  auto* row = new Row;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(int(ui::Padding::s));
  auto* field = new QLineEdit;
  field->setPlaceholderText(placeholder_);
  // The validator is parented to the field, so it is deleted with it.
  field->setValidator(new NoControlCharacters(field));
  field->setFrame(false);
  line->addWidget(new ui::DefaultTextFieldFrame(field), 1);
  auto* remove = new SymbolButton(QStringLiteral("minus.circle"), 16, ui::primaryColor);
  remove->setAccessibleName(QStringLiteral("Remove"));
  line->addWidget(remove);
  // textEdited fires only for user edits and not for text set from code, so refreshing a field in
  // setDomains never echoes back as an edit.
  connect(field, &QLineEdit::textEdited, this, [this, id](const QString& text) { emit valueEdited(id, text); });
  connect(remove, &QAbstractButton::clicked, this, [this, id] { emit removeRequested(id); });
  row->field = field;
  return row;
}

void DomainListView::setDomains(const std::vector<core::WebsiteBlockerSettings::Domain>& domains) {
  // The same callback serves new and kept rows, so a new row gets its text as it is created.
  const auto show = [](Row* row, const auto& domain) { refreshText(row->field, QString::fromStdString(domain.value)); };
  rows_->reconcile(
      domains, [](const auto& domain) { return idKey(domain.id()); },
      [&](const auto& domain) {
        Row* row = makeRow(domain.id());
        show(row, domain);
        return row;
      },
      show);
  // An empty list hides the view, so its section shows only the title, description and add button.
  setVisible(!domains.empty());
}

QLineEdit* DomainListView::field(const core::Uuid& id) const {
  Row* row = rows_->row(idKey(id));
  // An id with no row gives nullptr.
  return row ? row->field : nullptr;
}

}  // namespace norv::screens
