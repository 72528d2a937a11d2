/*
 * Implements a push/pop view stack held as QPointers in a NavigationStack. Only the top view sits
 * in the content layout, parented to the content widget. Each transition parks the outgoing view
 * by taking it out of the layout, hiding it and unparenting it, then shows the incoming one and
 * sizes the header from the stack's depth. The header's back button emits goBack, which the
 * controller connects to pop().
 */
#include "ui/NavigationController.h"

#include "ui/DesignTokens.h"
#include "ui/FocusRing.h"

#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>

namespace norv::ui {

NavigationControllerHeaderView::NavigationControllerHeaderView(QWidget* parent)
    : QWidget(parent), goBack_(new QToolButton(this)) {
  goBack_->setAutoRaise(true);
  goBack_->setFixedSize(20, 20);
  goBack_->setIconSize(QSize(20, 20));
  // The style sheet strips the tool button's frame and background so only the arrow shows.
  goBack_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
  goBack_->setAccessibleName(QStringLiteral("Back"));
  makeKeyboardControl(goBack_, CornerRadius::xs);
  // The arrow takes the text colour: white where the window is dark, and
  // still visible on a light one.
  followAppearance(goBack_, [button = goBack_] {
    // Re-tints the arrow with the current foreground colour; when no image is produced the
    // previous icon stays.
    if (auto arrow = tintedImage(QStringLiteral("arrow.left"), QSize(20, 20), foregroundColor()))
      button->setIcon(QIcon(*arrow));
  });
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(static_cast<int>(Padding::l), 0, 0, 0);
  row->addWidget(goBack_, 0, Qt::AlignVCenter);
  row->addStretch(1);
  connect(goBack_, &QToolButton::clicked, this, &NavigationControllerHeaderView::goBack);
}

NavigationController::NavigationController(QWidget* parent)
    : QWidget(parent), header_(new NavigationControllerHeaderView), content_(new QWidget) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(header_);
  column->addWidget(content_, 1);
  contentLayout_ = new QVBoxLayout(content_);
  contentLayout_->setContentsMargins(0, 0, 0, 0);
  connect(header_, &NavigationControllerHeaderView::goBack, this, &NavigationController::pop);
  // With the stack still empty this gives the header zero height and hides it.
  updateHeader();
}

// Views still parented to content_ go with QWidget's child cleanup, so only parked views are
// deleted here; a null QPointer skips a view already destroyed.
NavigationController::~NavigationController() {
  // Views off screen have no parent; the stack owns them.
  for (const QPointer<QWidget>& view : stack_.items())
    if (view && view->parent() != content_) delete view.data();
}

void NavigationController::show(QWidget* view) {
  if (!view) return;
  view->setParent(content_);
  contentLayout_->addWidget(view);
  view->show();
}

void NavigationController::park(QWidget* view) {
  if (!view) return;
  contentLayout_->removeWidget(view);
  view->hide();
  view->setParent(nullptr);
}

void NavigationController::setRootViewController(QWidget* view) {
  // Read before setRoot: with zero or one view stacked, the new root is also the top and must be
  // shown.
  const bool onTop = stack_.size() <= 1;
  if (auto old = stack_.setRoot(view)) {
    park(*old);
    // The replaced root is deleted at once, after it has been taken out of the layout.
    delete old->data();
  }
  // Under other views the new root waits off screen, so only the top shows.
  if (onTop)
    show(view);
  else
    park(view);
}

void NavigationController::push(QWidget* view) {
  if (stack_.empty()) qFatal("Fatal error: %s:%d: push before a root was set", __FILE__, __LINE__);
  park(stack_.top());
  stack_.push(view);
  show(view);
  updateHeader();
}

void NavigationController::pop() {
  if (stack_.size() < 2) qFatal("Fatal error: %s:%d: pop with %zu on the stack", __FILE__, __LINE__, stack_.size());
  QPointer<QWidget> old = stack_.pop();
  park(old);
  // deleteLater, because pop() can run from the back button's click, and deleting now could
  // destroy a widget still inside event handling; a null QPointer means the view is already gone.
  if (old) old->deleteLater();
  updateHeader();
  show(stack_.top());
}

void NavigationController::updateHeader() {
  header_->setFixedHeight(stack_.headerHeight());
  header_->setVisible(stack_.headerVisible());
}

}  // namespace norv::ui
