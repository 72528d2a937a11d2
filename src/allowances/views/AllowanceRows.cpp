/*
 * Builds the rows of the allowances pane: one row per website allowance, and one per allowance
 * list with a list of websites that can be shown or hidden. Each constructor lays out its labels
 * and a MoreButton menu whose entries call the callbacks it was given. It then fills the labels
 * through setAllowance or setList, which can be called again later to update a row in place.
 * Allowances show as minutes formatted for the current locale, and website counts use a translated
 * plural form.
 */
#include "allowances/views/AllowanceRows.h"

#include "panes/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/controls/Buttons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace norv::allowances {

// Minutes are formatted for the current locale; in an English locale, 1500 becomes "Allowance:
// 1,500 min".
QString allowanceText(std::int64_t allowanceInMinutes) {
  return QCoreApplication::translate("norv::allowances::AllowanceRows", "Allowance: %1 min")
      .arg(QLocale().toString(qlonglong(allowanceInMinutes)));
}

QString websiteCountText(std::size_t count) {
  // Passing the count as n chooses the plural form from the translation, with %n replaced by the
  // count. The count is narrowed to int for this.
  return QCoreApplication::translate("norv::allowances::AllowanceRows", "%n website(s)", nullptr, int(count));
}

AllowanceRow::AllowanceRow(const core::WebsiteAllowanceSettings::WebsiteAllowance& allowance,
                           std::function<void()> onDelete, QWidget* parent)
    : QWidget(parent) {
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(0, int(ui::Padding::s), 0, int(ui::Padding::s));
  line->setSpacing(int(ui::Padding::m));
  auto* text = new QVBoxLayout;
  text->setSpacing(int(ui::Padding::xs));
  url_ = panes::textLabel({}, 14);
  amount_ = panes::textLabel({}, 12);
  panes::setTextColor(amount_, panes::secondaryTextColor);
  text->addWidget(url_);
  text->addWidget(amount_);
  line->addLayout(text, 1);
  // The menu's only entry runs onDelete; the row itself never removes anything.
  line->addWidget(new ui::MoreButton({{tr("Delete"), std::move(onDelete)}}));
  setAllowance(allowance);
}

void AllowanceRow::setAllowance(const core::WebsiteAllowanceSettings::WebsiteAllowance& allowance) {
  url_->setText(QString::fromStdString(allowance.url));
  amount_->setText(allowanceText(allowance.allowanceInMinutes()));
}

AllowanceListRow::AllowanceListRow(const core::WebsiteAllowanceSettings::AllowanceList& list,
                                   std::function<void()> onDelete, std::function<void()> onEdit, QWidget* parent)
    : QWidget(parent) {
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, int(ui::Padding::s), 0, int(ui::Padding::s));
  stack->setSpacing(int(ui::Padding::s));
  auto* header = new QHBoxLayout;
  header->setSpacing(int(ui::Padding::m));
  expand_ = new panes::SymbolButton(QStringLiteral("chevron-right"), 12, panes::secondaryTextColor);
  expand_->setAccessibleName(tr("Show websites"));
  // The button toggles the state, and setExpanded keeps the icon, the accessible name and the
  // visibility in step with it.
  connect(expand_, &QAbstractButton::clicked, this, [this] { setExpanded(!expanded_); });
  header->addWidget(expand_);
  auto* text = new QVBoxLayout;
  text->setSpacing(int(ui::Padding::xs));
  name_ = panes::textLabel({}, 14, QFont::Medium);
  text->addWidget(name_);
  auto* counts = new QHBoxLayout;
  counts->setSpacing(int(ui::Padding::s));
  count_ = panes::textLabel({}, 12);
  QLabel* bar = panes::textLabel(QStringLiteral("|"), 12);
  amount_ = panes::textLabel({}, 12);
  for (QLabel* label : {count_, bar, amount_}) {
    panes::setTextColor(label, panes::secondaryTextColor);
    counts->addWidget(label);
  }
  counts->addStretch();
  text->addLayout(counts);
  header->addLayout(text, 1);
  header->addWidget(new ui::MoreButton({{tr("Edit"), std::move(onEdit)}, {tr("Delete"), std::move(onDelete)}}));
  stack->addLayout(header);

  websites_ = new QWidget;
  websiteStack_ = new QVBoxLayout(websites_);
  websiteStack_->setContentsMargins(int(ui::Padding::l), int(ui::Padding::xs), 0, 0);
  websiteStack_->setSpacing(int(ui::Padding::xs));
  // Starts collapsed; the chevron's first click shows the websites.
  websites_->setVisible(false);
  stack->addWidget(websites_);
  setList(list);
}

void AllowanceListRow::setList(const core::WebsiteAllowanceSettings::AllowanceList& list) {
  name_->setText(QString::fromStdString(list.name));
  count_->setText(websiteCountText(list.websites.size()));
  amount_->setText(allowanceText(list.allowanceInMinutes()));
  QStringList wanted;
  // Each website gets the same bullet prefix that the shown labels carry, so the two lists compare
  // as equal text.
  for (const auto& website : list.websites) wanted << QStringLiteral("•  ") + QString::fromStdString(website);
  // The name, count and amount are updated on every call, but the website labels are rebuilt only
  // when the websites changed.
  if (wanted == shownWebsites()) return;
  while (QLayoutItem* item = websiteStack_->takeAt(0)) {
    panes::discard(item->widget());
    delete item;
  }
  for (const QString& website : wanted) {
    QLabel* label = panes::textLabel(website, 12);
    panes::setTextColor(label, panes::secondaryTextColor);
    websiteStack_->addWidget(label);
  }
}

QStringList AllowanceListRow::shownWebsites() const {
  QStringList shown;
  for (int i = 0; i < websiteStack_->count(); ++i)
    if (auto* label = qobject_cast<QLabel*>(websiteStack_->itemAt(i)->widget())) shown << label->text();
  return shown;
}

void AllowanceListRow::setExpanded(bool expanded) {
  expanded_ = expanded;
  expand_->setAccessibleName(expanded ? tr("Hide websites") : tr("Show websites"));
  websites_->setVisible(expanded);
  expand_->setName(expanded ? QStringLiteral("chevron-down") : QStringLiteral("chevron-right"));
}

}  // namespace norv::allowances
