/*
 * Declares the feedback pane widget, which builds its children once and redraws them from the view
 * model on each changed signal. The getters hand out those children. The pointers below are set in
 * the constructor, and the children belong to the view's layouts.
 */
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace norv::ui {
class NorvButton;
}

namespace norv::settings {

class FeedbackViewModel;

// The "Give a feedback" pane: the editor, its counter and "Send".
class FeedbackView : public QWidget {
  Q_OBJECT
 public:
  explicit FeedbackView(FeedbackViewModel& model, QWidget* parent = nullptr);

  QPlainTextEdit* editor() const { return editor_; }
  QLabel* counter() const { return counter_; }
  ui::NorvButton* sendButton() const { return send_; }
  QLabel* errorLabel() const { return error_; }
  QWidget* successRow() const { return success_; }

 private:
  void refresh();

  // The model must outlive the view; only a reference is kept.
  FeedbackViewModel& model_;
  QPlainTextEdit* editor_ = nullptr;
  QLabel* counter_ = nullptr;
  ui::NorvButton* send_ = nullptr;
  QLabel* error_ = nullptr;
  QWidget* success_ = nullptr;
};

}  // namespace norv::settings
