/*
 * Declares the Troubleshooting settings pane, a widget built over a TroubleshootingViewModel that
 * it holds by reference, so the model must outlive the view. The accessors hand out the code
 * field, execute button and error label to outside code.
 */
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace norv::ui {
class NorvButton;
}

namespace norv::settings {

class TroubleshootingViewModel;

// The "Troubleshooting" pane: the explanation, the code field, "Stop everything".
class TroubleshootingView : public QWidget {
  Q_OBJECT
 public:
  explicit TroubleshootingView(TroubleshootingViewModel& model, QWidget* parent = nullptr);

  QLineEdit* codeField() const { return field_; }
  ui::NorvButton* executeButton() const { return execute_; }
  QLabel* errorLabel() const { return error_; }

 private:
  void refresh();

  TroubleshootingViewModel& model_;
  QLineEdit* field_ = nullptr;
  ui::NorvButton* execute_ = nullptr;
  QLabel* error_ = nullptr;
};

}  // namespace norv::settings
