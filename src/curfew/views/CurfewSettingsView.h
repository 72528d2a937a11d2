#pragma once

#include "curfew/CurfewSettingsViewModel.h"

#include <QWidget>

#include <map>

class QComboBox;

namespace norv::screens {

class SwitchRow;

// The "Curfew" pane: the switch, the two times, the reminder options and the warning.
class CurfewSettingsView : public QWidget {
  Q_OBJECT
 public:
  explicit CurfewSettingsView(CurfewSettingsViewModel& model, QWidget* parent = nullptr);

  SwitchRow* enableRow() const { return enable_; }
  QComboBox* timePicker(CurfewSettingsViewModel::Time part) const { return pickers_.at(part); }
  SwitchRow* optionRow(CurfewSettingsViewModel::Field field) const { return options_.at(field); }

 private:
  void refresh();

  CurfewSettingsViewModel& model_;
  SwitchRow* enable_ = nullptr;
  std::map<CurfewSettingsViewModel::Time, QComboBox*> pickers_;
  std::map<CurfewSettingsViewModel::Field, SwitchRow*> options_;
};

}  // namespace norv::screens
