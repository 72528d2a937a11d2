/*
 * Shows either a sign-in form or a sign-out button, depending on whether the authentication
 * manager reports a sign-in. The state is forced once at construction, read again from the manager
 * on every show, and followed through the signedIn and signedOut connections, which exist only
 * while the pane is visible. setLoggedIn throws the old content away and builds the new one only
 * when the state actually changes.
 */
#include "account/views/AccountView.h"

#include <QCoreApplication>

#include "account/AuthenticationManager.h"
#include "account/LoginViewModel.h"
#include "account/views/LoginView.h"
#include "ui/DesignTokens.h"
#include "ui/controls/Buttons.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace norv::account {

AccountView::AccountView(account::IAuthenticationManager& authenticationManager, bool isLoggedIn, QWidget* parent)
    : QWidget(parent), authenticationManager_(authenticationManager), isLoggedIn_(isLoggedIn) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Force is needed because isLoggedIn_ already holds this value, so the change check would return
  // before any content is built.
  setLoggedIn(isLoggedIn, true);
}

void AccountView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The empty check keeps a second show without a hide from connecting each signal twice.
  if (listeners_.isEmpty()) {
    listeners_.append(connect(&authenticationManager_, &account::IAuthenticationManager::signedIn, this,
                              [this] { setLoggedIn(true); }));
    listeners_.append(connect(&authenticationManager_, &account::IAuthenticationManager::signedOut, this,
                              [this] { setLoggedIn(false); }));
  }
  // Picks up any sign-in or sign-out that happened while hidden and unheard.
  setLoggedIn(authenticationManager_.isSignedIn());
}

void AccountView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Off screen the pane listens to nothing; it asks again when shown.
  for (const auto& connection : listeners_) disconnect(connection);
  listeners_.clear();
}

void AccountView::setLoggedIn(bool loggedIn, bool force) {
  if (!force && loggedIn == isLoggedIn_) return;
  isLoggedIn_ = loggedIn;
  if (content_) {
    // Later: this may run inside a click of the content itself.
    content_->hide();
    layout()->removeWidget(content_);
    content_->deleteLater();
  }
  // All three pointers are reset so that loginView and signOutButton return null for the side not
  // shown.
  content_ = nullptr;
  login_ = nullptr;
  signOut_ = nullptr;
  if (!loggedIn) {
    // The LoginView reparents the new model to itself, so it goes with the form.
    login_ = new LoginView(new LoginViewModel(authenticationManager_));
    content_ = login_;
  } else {
    auto* scroll = new QScrollArea;
    scroll->setFocusPolicy(Qt::NoFocus);  // the controls in it take Tab, not the area
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto* stack = new QWidget;
    auto* column = new QVBoxLayout(stack);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(ui::Padding::l));
    auto* button = new ui::NorvButton(QCoreApplication::translate("norv::account::AccountView", "Sign out"),
                                      [this] { authenticationManager_.signOut(); });
    signOut_ = button;
    column->addWidget(button, 0, Qt::AlignLeft | Qt::AlignTop);
    // The stretch keeps the button at the top of the column.
    column->addStretch(1);
    scroll->setWidget(stack);
    content_ = scroll;
  }
  layout()->addWidget(content_);
}

}  // namespace norv::account
