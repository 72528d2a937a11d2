#pragma once

#include "ui/NavigationStack.h"

#include <QPointer>
#include <QWidget>

class QToolButton;
class QVBoxLayout;

namespace norv::ui {

// The slim bar over a navigation controller's content, with a back arrow
// 16 px from the leading edge. Clicking it asks to go back; with nobody
// listening any more, a click does nothing.
class NavigationControllerHeaderView : public QWidget {
  Q_OBJECT
 public:
  explicit NavigationControllerHeaderView(QWidget* parent = nullptr);
  QToolButton* goBackButton() const { return goBack_; }

 signals:
  void goBack();

 private:
  QToolButton* goBack_;
};

// Shows a stack of views one at a time, the top one filling the area below
// the header; the header (50 px, with the back arrow) shows once more than
// the root is stacked. The controller owns the stacked views.
class NavigationController : public QWidget {
  Q_OBJECT
 public:
  explicit NavigationController(QWidget* parent = nullptr);
  ~NavigationController() override;

  // Makes `view` the bottom of the stack; views above it stay.
  void setRootViewController(QWidget* view);
  // Shows `view` on top. Fatal before a root was set.
  void push(QWidget* view);
  // Drops the top view and shows the one below. Fatal when only the root (or
  // nothing) is stacked; the back arrow is hidden then.
  void pop();

  std::size_t depth() const { return stack_.size(); }
  QWidget* topViewController() const { return stack_.empty() ? nullptr : stack_.top().data(); }
  NavigationControllerHeaderView* header() const { return header_; }
  QWidget* contentView() const { return content_; }

 private:
  void show(QWidget* view);
  void park(QWidget* view);
  void updateHeader();

  NavigationStack<QPointer<QWidget>> stack_;
  NavigationControllerHeaderView* header_;
  QWidget* content_;
  QVBoxLayout* contentLayout_;
};

}  // namespace norv::ui
