#pragma once

// The authentication service for tests: signs in at once (no back end), telling
// what the real service tells; the start-up token check writes "token check" into
// the journal when given one; it fails while `offline` keeping the token, and signs out
// when the token is `refused`.

#include "account/AuthenticationManager.h"
#include "core/account/AccountErrors.h"

#include <string>
#include <vector>

namespace norv::test {

class FakeAuthenticationManager final : public account::IAuthenticationManager {
 public:
  bool token = false;
  bool offline = false;
  bool refused = false;
  int signIns = 0;
  std::string lastEmail;
  std::vector<std::string>* journal = nullptr;
  bool isSignedIn() override { return token; }
  QCoro::Task<> signIn(std::string email, std::string) override {
    ++signIns;
    lastEmail = email;
    token = true;
    emit signedIn();
    co_return;
  }
  QCoro::Task<bool> signInWithAuthToken() override {
    if (journal) journal->push_back("token check");
    if (offline) throw core::ApiError(core::ApiError::Case::serverUnreachable);
    if (refused) {
      token = false;
      throw core::AuthenticationError(core::AuthenticationError::Case::tokenValidationFailed);
    }
    co_return false;
  }
  void signOut() override {
    token = false;
    emit signedOut();
  }
};

}  // namespace norv::test
