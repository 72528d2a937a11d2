/*
 * Sign-in state is whether the token store holds a token. signIn posts signIn only after the use
 * case finishes without throwing. signOut deletes the token before posting signOut.
 */
#include "screens/account/AuthenticationManager.h"

#include "app/services/NotificationCenter.h"
#include "core/services/AccountRepositories.h"
#include "core/services/UseCases.h"

namespace norv::screens {

bool AuthenticationManager::isSignedIn() { return tokens_.getToken().has_value(); }

QCoro::Task<> AuthenticationManager::signIn(std::string email, std::string password) {
  co_await signIn_.execute(std::move(email), std::move(password));
  notifications_.post(app::NotificationName::signIn);
}

void AuthenticationManager::signOut() {
  tokens_.deleteToken();
  notifications_.post(app::NotificationName::signOut);
}

}  // namespace norv::screens
