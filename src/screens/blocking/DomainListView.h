#pragma once

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/BlockingSettings.h"
#endif

#include <QHash>
#include <QString>
#include <QWidget>

class QLineEdit;
class QVBoxLayout;

namespace norv::screens {

// The editable rows of a blocked or whitelisted list, one per entry, keyed by
// its id: a refresh adds, removes and reorders rows and never retypes a field
// whose text already matches, so the row being typed in keeps its cursor.
class DomainListView : public QWidget {
  Q_OBJECT
 public:
  explicit DomainListView(QString placeholder, QWidget* parent = nullptr);

  void setDomains(const std::vector<core::WebsiteBlockerSettings::Domain>& domains);
  QLineEdit* field(const core::Uuid& id) const;
  int rowCount() const { return int(rows_.size()); }

 signals:
  void valueEdited(const core::Uuid& id, const QString& text);
  void removeRequested(const core::Uuid& id);

 private:
  struct Row {
    QWidget* widget;
    QLineEdit* field;
  };
  Row makeRow(const core::Uuid& id);
  QString placeholder_;
  QVBoxLayout* stack_;
  QHash<QString, Row> rows_;  // by id text
};

}  // namespace norv::screens
