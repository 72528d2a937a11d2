#include "screens/blocking/DomainListView.h"

#include "screens/common/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/Input.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace norv::screens {

namespace {
QString key(const core::Uuid& id) { return QString::fromStdString(id.toString()); }
}  // namespace

DomainListView::DomainListView(QString placeholder, QWidget* parent)
    : QWidget(parent), placeholder_(std::move(placeholder)), stack_(new QVBoxLayout(this)) {
  stack_->setContentsMargins(0, 0, 0, 0);
  stack_->setSpacing(int(ui::Padding::s));
}

DomainListView::Row DomainListView::makeRow(const core::Uuid& id) {
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(int(ui::Padding::s));
  auto* field = new QLineEdit;
  field->setPlaceholderText(placeholder_);
  field->setValidator(new NoControlCharacters(field));
  field->setFrame(false);
  auto* frame = new ui::DefaultTextFieldFrame(field);
  line->addWidget(frame, 1);
  auto* remove = new SymbolButton(QStringLiteral("minus.circle"), 16, ui::primaryColor);
  remove->setAccessibleName(QStringLiteral("Remove"));
  line->addWidget(remove);
  connect(field, &QLineEdit::textEdited, this, [this, id](const QString& text) { emit valueEdited(id, text); });
  connect(remove, &QAbstractButton::clicked, this, [this, id] { emit removeRequested(id); });
  return {row, field};
}

void DomainListView::setDomains(const std::vector<core::WebsiteBlockerSettings::Domain>& domains) {
  QHash<QString, Row> kept;
  QList<QWidget*> order;
  for (const auto& domain : domains) {
    const QString k = key(domain.id());
    if (kept.contains(k)) continue;  // a repeated id shows once
    const auto it = rows_.find(k);
    const Row row = it != rows_.end() ? *it : makeRow(domain.id());
    if (it != rows_.end()) rows_.erase(it);
    refreshText(row.field, QString::fromStdString(domain.value));
    kept.insert(k, row);
    order << row.widget;
  }
  for (const Row& gone : std::as_const(rows_)) discard(gone.widget);  // its button may be mid-click
  rows_ = kept;
  // Rows already in place stay put; only moved or new ones are inserted.
  for (int index = 0; index < order.size(); ++index) {
    if (stack_->indexOf(order[index]) == index) continue;
    stack_->removeWidget(order[index]);
    stack_->insertWidget(index, order[index]);
  }
  setVisible(!domains.empty());
}

QLineEdit* DomainListView::field(const core::Uuid& id) const {
  const auto it = rows_.find(key(id));
  return it == rows_.end() ? nullptr : it->field;
}

}  // namespace norv::screens
