#pragma once

// The authentication service as the account pane sees it: signs in at once
// (no back end), posting what the real service posts.

#include "shell/services/AuthenticationManager.h"
#include "shell/services/NotificationCenter.h"

#include <string>

namespace norv::test {

class FakeAuthenticationManager final : public shell::IAuthenticationManager {
 public:
  explicit FakeAuthenticationManager(shell::INotificationCenter& center) : center_(center) {}
  bool token = false;
  int signIns = 0;
  std::string lastEmail;
  bool isSignedIn() override { return token; }
  QCoro::Task<> signIn(std::string email, std::string) override {
    ++signIns;
    lastEmail = email;
    token = true;
    center_.post(shell::NotificationName::signIn);
    co_return;
  }
  QCoro::Task<bool> signInWithAuthToken() override { co_return false; }
  void signOut() override {
    token = false;
    center_.post(shell::NotificationName::signOut);
  }

 private:
  shell::INotificationCenter& center_;
};

}  // namespace norv::test
