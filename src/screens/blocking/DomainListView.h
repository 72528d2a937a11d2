#pragma once

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/BlockingSettings.h"
#endif

#include "screens/common/PaneWidgets.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLineEdit;

namespace norv::screens {

// The editable rows of a blocked or whitelisted list, one per entry, keyed by
// its id: a refresh adds, removes and reorders rows and never retypes a field
// whose text already matches, so the row being typed in keeps its cursor.
class DomainListView : public QWidget {
  Q_OBJECT
 public:
  explicit DomainListView(QString placeholder, QWidget* parent = nullptr);
  ~DomainListView() override;

  void setDomains(const std::vector<core::WebsiteBlockerSettings::Domain>& domains);
  QLineEdit* field(const core::Uuid& id) const;
  int rowCount() const { return rows_->count(); }

 signals:
  void valueEdited(const core::Uuid& id, const QString& text);
  void removeRequested(const core::Uuid& id);

 private:
  class Row;
  Row* makeRow(const core::Uuid& id);
  QString placeholder_;
  std::unique_ptr<KeyedRows<Row>> rows_;
};

}  // namespace norv::screens
