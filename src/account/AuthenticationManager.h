#pragma once

// The user's account: sign-in with e-mail and password, the start-up check of
// the stored token, sign-out. Being signed in means a token is stored. Every
// change is announced with the signedIn / signedOut signals.

#include <QCoro/QCoroTask>
#include <QObject>

#include <string>

namespace norv::core {
class ISignInUseCase;
class ISignInWithAuthTokenUseCase;
class ITokensRepository;
}  // namespace norv::core
namespace norv::ports {
class IHardwareId;
}  // namespace norv::ports

namespace norv::account {

class IAuthenticationManager : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~IAuthenticationManager() override = default;
  // Throws the sign-in's error; signedIn is told only on success.
  virtual QCoro::Task<> signIn(std::string email, std::string password) = 0;
  // False, without a request, when no token is stored or the machine has no id. True when the
  // back end accepted the token. A refusal throws AuthenticationError (the token is gone); no
  // network or a failing server throws ApiError (the token is kept).
  virtual QCoro::Task<bool> signInWithAuthToken() = 0;
  virtual void signOut() = 0;
  virtual bool isSignedIn() = 0;

 signals:
  void signedIn();
  void signedOut();
};

class AuthenticationManager final : public IAuthenticationManager {
  Q_OBJECT
 public:
  AuthenticationManager(core::ISignInUseCase& signInUseCase, core::ISignInWithAuthTokenUseCase& signInWithAuthToken,
                        core::ITokensRepository& tokensRepository, ports::IHardwareId& hardwareId);

  QCoro::Task<> signIn(std::string email, std::string password) override;
  QCoro::Task<bool> signInWithAuthToken() override;
  void signOut() override;
  bool isSignedIn() override;

 private:
  core::ISignInUseCase& signInUseCase_;
  core::ISignInWithAuthTokenUseCase& signInWithAuthTokenUseCase_;
  core::ITokensRepository& tokensRepository_;
  ports::IHardwareId& hardwareId_;
};

}  // namespace norv::account
