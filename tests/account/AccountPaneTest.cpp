// The account pane follows the sign-in and sign-out signals; the form
// submits only through its button.
#include "account/AuthenticationManager.h"
#include "account/LoginViewModel.h"
#include "account/views/AccountView.h"
#include "account/views/LoginView.h"
#include "tests/support/FakeAuthenticationManager.h"
#include "ui/controls/Buttons.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace norv::account {
namespace {

using FakeAuthentication = test::FakeAuthenticationManager;

// Fixture shared by the pane tests; the tests set the fake's token flag and read back its signIns
// and lastEmail to see what the pane asked of the manager.
struct AccountPaneTest : ::testing::Test {
  FakeAuthentication auth;
  // Renders off screen at a fixed size, then processes events so that whatever the pane does on
  // being shown has run before the caller checks it.
  void showPane(AccountView& pane) {
    pane.setAttribute(Qt::WA_DontShowOnScreen);
    pane.resize(480, 640);
    pane.show();
    QCoreApplication::processEvents();
  }
};

TEST_F(AccountPaneTest, SwitchesOnTheSignalsWhileShown) {
  AccountView pane(auth);
  // The form is already built before the first showing, so a pane never shown still offers the
  // login view.
  EXPECT_NE(pane.loginView(), nullptr) << "signed out before it comes on screen";
  showPane(pane);
  ASSERT_NE(pane.loginView(), nullptr);

  emit auth.signedIn();  // told elsewhere (a stored token checked at start)
  EXPECT_TRUE(pane.isLoggedIn());
  EXPECT_EQ(pane.loginView(), nullptr);
  // Kept so the repeated signedIn below can be checked to leave this very button in place rather
  // than a rebuilt one.
  QWidget* signOut = pane.signOutButton();
  ASSERT_NE(signOut, nullptr);
  emit auth.signedIn();
  EXPECT_EQ(pane.signOutButton(), signOut) << "a second sign-in changes nothing";

  // Signing out through the button clears the fake's token and must bring back a fresh form: both
  // fields empty and the error line hidden.
  QTest::mouseClick(signOut, Qt::LeftButton);
  EXPECT_FALSE(auth.token);
  EXPECT_FALSE(pane.isLoggedIn());
  ASSERT_NE(pane.loginView(), nullptr);
  EXPECT_TRUE(pane.loginView()->emailField()->text().isEmpty());
  EXPECT_TRUE(pane.loginView()->passwordField()->text().isEmpty());
  EXPECT_FALSE(pane.loginView()->errorLine()->isVisible());
}

// The pane reads the stored token each time it is shown and ignores signals while hidden: after
// signedOut it still shows "Sign out", and only the next show with the token cleared switches it
// back.
TEST_F(AccountPaneTest, AsksOnEveryShowingAndIgnoresSignalsWhileHidden) {
  auth.token = true;
  AccountView pane(auth);
  // A stored token is not looked at during construction, only once the pane is shown.
  EXPECT_FALSE(pane.isLoggedIn());
  showPane(pane);
  EXPECT_TRUE(pane.isLoggedIn()) << "a stored token shows \"Sign out\" once on screen";
  pane.hide();
  emit auth.signedOut();
  EXPECT_TRUE(pane.isLoggedIn());
  auth.token = false;
  pane.show();
  EXPECT_FALSE(pane.isLoggedIn());
}

TEST_F(AccountPaneTest, TheButtonIsTheOnlyWayToSubmitAndSuccessSwitchesThePane) {
  AccountView pane(auth);
  showPane(pane);
  LoginView* form = pane.loginView();
  ASSERT_NE(form, nullptr);
  // The blanks around the address are typed on purpose; the manager must receive it trimmed, as
  // checked below.
  QTest::keyClicks(form->emailField(), QStringLiteral(" me@example.com "));
  QTest::keyClicks(form->passwordField(), QStringLiteral("pw"));
  EXPECT_EQ(form->viewModel().password(), QStringLiteral("pw"));
  // Return in either field must not submit, so the fake still counts no sign-ins afterwards.
  QTest::keyClick(form->emailField(), Qt::Key_Return);
  QTest::keyClick(form->passwordField(), Qt::Key_Return);
  EXPECT_EQ(auth.signIns, 0);
  QTest::mouseClick(form->signInButton(), Qt::LeftButton);
  EXPECT_EQ(auth.signIns, 1);
  EXPECT_EQ(auth.lastEmail, "me@example.com");
  EXPECT_TRUE(pane.isLoggedIn()) << "switched by the notification, without reopening";
  EXPECT_NE(pane.signOutButton(), nullptr);
}

}  // namespace
}  // namespace norv::account
