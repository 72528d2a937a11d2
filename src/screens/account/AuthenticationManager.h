#pragma once

// What the account screens need of the authentication service: whether a token
// is stored, signing in with credentials and signing out. Success and sign-out
// are announced on the notification center ("signin" / "signout").

#include <QCoro/QCoroTask>

#include <string>

namespace norv::core {
class ISignInUseCase;
class ITokensRepository;
}  // namespace norv::core
namespace norv::app {
class INotificationCenter;
}

namespace norv::screens {

class IAuthenticationManager {
 public:
  virtual ~IAuthenticationManager() = default;
  virtual bool isSignedIn() = 0;
  // Throws (in the task) what the sign-in use case throws.
  virtual QCoro::Task<> signIn(std::string email, std::string password) = 0;
  virtual void signOut() = 0;
};

// The service over the core's sign-in use case and token store.
class AuthenticationManager final : public IAuthenticationManager {
 public:
  AuthenticationManager(core::ISignInUseCase& signInUseCase, core::ITokensRepository& tokens,
                        app::INotificationCenter& notifications)
      : signIn_(signInUseCase), tokens_(tokens), notifications_(notifications) {}

  bool isSignedIn() override;
  QCoro::Task<> signIn(std::string email, std::string password) override;
  void signOut() override;

 private:
  core::ISignInUseCase& signIn_;
  core::ITokensRepository& tokens_;
  app::INotificationCenter& notifications_;
};

}  // namespace norv::screens
