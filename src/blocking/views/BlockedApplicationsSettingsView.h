#pragma once

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/BlockingSettings.h"
#endif

#include "panes/PaneWidgets.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;
class QVBoxLayout;

namespace norv::panes {
class SwitchRow;
}  // namespace norv::panes

namespace norv::blocking {

class BlockedApplicationsSettingsViewModel;

// One blocked application: its icon, name and identifier, and a trash button.
class BlockedAppRow : public QWidget {
  Q_OBJECT
 public:
  BlockedAppRow(const core::BlockedApplicationsSettings::BlockedApp& app, std::function<void()> onRemove,
                QWidget* parent = nullptr);
  QAbstractButton* removeButton() const { return remove_; }
  QLabel* identifierLabel() const { return identifier_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  void elideIdentifier();
  QString fullIdentifier_;
  QLabel* identifier_;
  QAbstractButton* remove_;
};

// The "Application blocking" pane: two switches, then the blocked applications
// in a box that ends in "Add an application".
class BlockedApplicationsSettingsView : public QWidget {
  Q_OBJECT
 public:
  explicit BlockedApplicationsSettingsView(BlockedApplicationsSettingsViewModel& model, QWidget* parent = nullptr);
  ~BlockedApplicationsSettingsView() override;

  panes::SwitchRow* enableRow() const { return enable_; }
  panes::SwitchRow* systemLevelRow() const { return systemLevel_; }
  QAbstractButton* blockAppButton() const { return blockApp_; }
  QWidget* emptyState() const { return empty_; }
  QList<BlockedAppRow*> rows() const { return rows_->ordered(); }

 private:
  void refresh();
  BlockedApplicationsSettingsViewModel& model_;
  panes::SwitchRow* enable_;
  panes::SwitchRow* systemLevel_;
  QAbstractButton* blockApp_;
  QWidget* empty_;
  QWidget* list_;
  std::unique_ptr<panes::KeyedRows<BlockedAppRow>> rows_;
};

}  // namespace norv::blocking
