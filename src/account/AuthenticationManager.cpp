/*
 * Routes e-mail sign-in, stored-token sign-in and sign-out through the injected use cases and
 * token store, and turns each completed step into a signedIn or signedOut signal.
 */
#include "account/AuthenticationManager.h"

#include "core/account/AccountRepositories.h"
#include "core/usecases/UseCases.h"
#include "ports/HardwareId.h"

namespace norv::account {

AuthenticationManager::AuthenticationManager(core::ISignInUseCase& signInUseCase,
                                             core::ISignInWithAuthTokenUseCase& signInWithAuthToken,
                                             core::ITokensRepository& tokensRepository, ports::IHardwareId& hardwareId)
    : signInUseCase_(signInUseCase),
      signInWithAuthTokenUseCase_(signInWithAuthToken),
      tokensRepository_(tokensRepository),
      hardwareId_(hardwareId) {}

QCoro::Task<> AuthenticationManager::signIn(std::string email, std::string password) {
  co_await signInUseCase_.execute(std::move(email), std::move(password));
  // Reached only when execute finished without throwing; an error skips the signal and goes on to
  // the caller's co_await.
  emit signedIn();
}

QCoro::Task<bool> AuthenticationManager::signInWithAuthToken() {
  const auto token = tokensRepository_.getToken();
  // The token is checked before the hardware id; if either is missing the result is false and no
  // use case runs.
  if (!token) co_return false;
  const auto uuid = hardwareId_.uuid();
  if (!uuid) co_return false;
  // The check either accepts the token (returns) or throws; only an accepted token is a sign-in.
  co_await signInWithAuthTokenUseCase_.execute(*token, *uuid);
  emit signedIn();
  co_return true;
}

void AuthenticationManager::signOut() {
  // The token goes before the signal, so a listener that calls isSignedIn from signedOut already
  // sees false.
  tokensRepository_.deleteToken();
  emit signedOut();
}

// Signed-in state comes only from whether a token is stored, not from a sign-in in this run.
bool AuthenticationManager::isSignedIn() { return tokensRepository_.getToken().has_value(); }

}  // namespace norv::account
