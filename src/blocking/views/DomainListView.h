#pragma once

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/BlockingSettings.h"
#endif

#include "panes/PaneWidgets.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;

namespace norv::blocking {

// The editable rows of a blocked or whitelisted list, one per entry, keyed by
// its id: a refresh adds, removes and reorders rows and never retypes a field
// whose text already matches, so the row being typed in keeps its cursor.
// An entry the check refuses says why under its field, once the user has left
// the field (or asked to reveal it): not while the first letters are typed.
class DomainListView : public QWidget {
  Q_OBJECT
 public:
  // What is wrong with an entry; empty when nothing is.
  using EntryCheck = std::function<QString(const std::string&)>;

  explicit DomainListView(QString placeholder, EntryCheck check = {}, QWidget* parent = nullptr);
  ~DomainListView() override;

  // What a screen reader calls each row's field ("Blocked domain or URL").
  void setFieldName(const QString& name) { fieldName_ = name; }
  void setDomains(const std::vector<core::WebsiteBlockerSettings::Domain>& domains);
  QLineEdit* field(const core::Uuid& id) const;
  // The row's error line, null for no such row.
  QLabel* errorLabel(const core::Uuid& id) const;
  // Shows the row's error now; returns the row to scroll to, null for no such row.
  QWidget* revealError(const core::Uuid& id);
  int rowCount() const { return rows_->count(); }
  // The last row's field takes the keys and is scrolled into view: what the user types after
  // adding a row goes there.
  void focusLastField();

 signals:
  void valueEdited(const core::Uuid& id, const QString& text);
  // The user left the field or pressed Return.
  void editFinished(const core::Uuid& id);
  void removeRequested(const core::Uuid& id);

 private:
  class Row;
  Row* makeRow(const core::Uuid& id);
  void showError(Row* row);
  void followTabOrder();
  QString placeholder_;
  QString fieldName_;
  EntryCheck check_;
  std::unique_ptr<panes::KeyedRows<Row>> rows_;
};

}  // namespace norv::blocking
