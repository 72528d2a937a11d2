#pragma once

#include "curfew/CurfewSettingsViewModel.h"

#include <QWidget>

#include <map>

class QComboBox;

namespace norv::panes {
class SwitchRow;
}  // namespace norv::panes

namespace norv::curfew {

// The "Curfew" pane: the switch, the two times, the reminder options and the warning.
class CurfewSettingsView : public QWidget {
  Q_OBJECT
 public:
  explicit CurfewSettingsView(CurfewSettingsViewModel& model, QWidget* parent = nullptr);

  panes::SwitchRow* enableRow() const { return enable_; }
  QComboBox* timePicker(CurfewSettingsViewModel::Time part) const { return pickers_.at(part); }
  panes::SwitchRow* optionRow(CurfewSettingsViewModel::Field field) const { return options_.at(field); }

 private:
  void refresh();

  CurfewSettingsViewModel& model_;
  panes::SwitchRow* enable_ = nullptr;
  std::map<CurfewSettingsViewModel::Time, QComboBox*> pickers_;
  std::map<CurfewSettingsViewModel::Field, panes::SwitchRow*> options_;
};

}  // namespace norv::curfew
