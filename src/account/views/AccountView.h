#pragma once

// The account pane: the sign-in form while signed out, "Sign out" while
// signed in. It asks the authentication service each time it comes on screen
// and follows the sign-in and sign-out notifications while shown.

#include <QWidget>

namespace norv::account {
class IAuthenticationManager;
}  // namespace norv::account

namespace norv::account {

class LoginView;

class AccountView final : public QWidget {
  Q_OBJECT
 public:
  AccountView(account::IAuthenticationManager& authenticationManager, bool isLoggedIn = false,
              QWidget* parent = nullptr);

  bool isLoggedIn() const { return isLoggedIn_; }
  // The form while signed out, else null.
  LoginView* loginView() const { return login_; }
  QWidget* signOutButton() const { return signOut_; }

 protected:
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  void setLoggedIn(bool loggedIn, bool force = false);

  account::IAuthenticationManager& authenticationManager_;
  bool isLoggedIn_;
  QWidget* content_ = nullptr;
  LoginView* login_ = nullptr;
  QWidget* signOut_ = nullptr;
  QList<QMetaObject::Connection> listeners_;
};

}  // namespace norv::account
