#pragma once

#include <QCoro/QCoroTask>
#include "core/logging/Logging.h"

#include <optional>
#include <string>

namespace norv::core {
class ISharedDefaults;
}
namespace norv::ports {
class ISecretStore;
}  // namespace norv::ports

namespace norv::core {

// Where the account token lives.
class ITokensRepository {
 public:
  virtual ~ITokensRepository() = default;
  virtual std::optional<std::string> getToken() = 0;
  // Throws std::system_error when the token cannot be stored or removed: a
  // sign-in must not look successful while the token is lost, nor a sign-out
  // while it stays behind.
  virtual void saveToken(const std::string& token) = 0;
  virtual void deleteToken() = 0;
};

// The token in the user's secret store under "kyds_paff_wmqci". A token left in
// the shared defaults (which the root daemon reads) is moved here once and
// removed there. Nothing is cached: every getToken reads the store. The token
// is never logged.
class TokensDataSource final : public ITokensRepository {
 public:
  static constexpr const char* kAuthTokenKey = "kyds_paff_wmqci";

  TokensDataSource(ISharedDefaults& sharedDefaults, ports::ISecretStore& secretStore, LogCategory log = &lcNorvApp);

  std::optional<std::string> getToken() override;
  void saveToken(const std::string& token) override;
  void deleteToken() override;

 private:
  void moveTokenOutOfSharedDefaults();
  const QLoggingCategory& log() const;

  ISharedDefaults& m_sharedDefaults;
  ports::ISecretStore& m_secretStore;
  LogCategory m_log;
};

// The account calls of the back end. Failures arrive as exceptions of the
// awaited task (AuthenticationError, or the HTTP client's error unchanged).
class IAuthRepository {
 public:
  virtual ~IAuthRepository() = default;
  virtual std::optional<std::string> getToken() = 0;
  // The account token; the caller stores it.
  virtual QCoro::Task<std::string> signIn(std::string email, std::string password) = 0;
  virtual QCoro::Task<> signInWithToken(std::string token, std::string hardwareUUID) = 0;
  // Removes the stored token.
  virtual void signOut() = 0;
};

class IFeedbackDataSource {
 public:
  virtual ~IFeedbackDataSource() = default;
  virtual QCoro::Task<> sendFeedback(std::string hardwareUUID, std::string message) = 0;
};

}  // namespace norv::core
