#pragma once

#include "core/account/AccountRepositories.h"
#include "core/domain/DeepWorkSession.h"
#include "core/domain/TimeOfDay.h"
#include "core/utils/Uuid.h"
#include "ports/DaemonClient.h"

#include <QCoro/QCoroTask>

#include <string>
#include <vector>

namespace norv::ports {
class IAutostartEntry;
}  // namespace norv::ports

namespace norv::core {

class ISettingsStore;

// Shuts the machine down through the daemon while the curfew holds.
class EnforceCurfewUseCase final {
 public:
  EnforceCurfewUseCase(ports::IDaemonClient& daemonClient, LogCategory log = &lcNorvApp);
  QCoro::Task<> execute(TimeOfDay now, TimeOfDay start, TimeOfDay end);

  // Minutes of the day compared, seconds ignored, both ends included; an end
  // before the start is a window over midnight.
  static bool isWithinCurfew(TimeOfDay now, TimeOfDay start, TimeOfDay end);

 private:
  ports::IDaemonClient& m_daemonClient;
  LogCategory m_log;
};

// The stored deep work sessions, read and changed through the settings store.
class IManageDeepWorkSessionsUseCase {
 public:
  virtual ~IManageDeepWorkSessionsUseCase() = default;
  virtual std::vector<DeepWorkSession> getSessions() = 0;
  virtual void addSession(const DeepWorkSession& session) = 0;
  virtual void updateSession(const DeepWorkSession& session) = 0;
  virtual void deleteSession(const Uuid& sessionId) = 0;
};

class ManageDeepWorkSessionsUseCase final : public IManageDeepWorkSessionsUseCase {
 public:
  explicit ManageDeepWorkSessionsUseCase(ISettingsStore& settingsStore) : m_settingsStore(settingsStore) {}

  std::vector<DeepWorkSession> getSessions() override;
  // Both throw DeepWorkSessionError (invalidName before invalidDuration) before
  // anything is changed; a failed save reaches the caller and changes nothing.
  void addSession(const DeepWorkSession& session) override;
  // Replaces the first stored session with the id; without one nothing is saved.
  void updateSession(const DeepWorkSession& session) override;
  // Removes every stored session with the id and saves, also when none matched.
  void deleteSession(const Uuid& sessionId) override;

 private:
  ISettingsStore& m_settingsStore;
};

class ISignInUseCase {
 public:
  virtual ~ISignInUseCase() = default;
  virtual QCoro::Task<> execute(std::string email, std::string password) = 0;
};

// Signs in and stores the token; a failed sign-in stores nothing.
class SignInUseCase final : public ISignInUseCase {
 public:
  SignInUseCase(IAuthRepository& authRepository, ITokensRepository& tokensRepository)
      : m_authRepository(authRepository), m_tokensRepository(tokensRepository) {}
  QCoro::Task<> execute(std::string email, std::string password) override;

 private:
  IAuthRepository& m_authRepository;
  ITokensRepository& m_tokensRepository;
};

class ISignInWithAuthTokenUseCase {
 public:
  virtual ~ISignInWithAuthTokenUseCase() = default;
  virtual QCoro::Task<> execute(std::string token, std::string hardwareUUID) = 0;
};

// A refusal of the token (the repository's AuthenticationError) signs out, removing the stored
// token, and becomes AuthenticationError::tokenValidationFailed. Any other failure (no network,
// a failing server) keeps the token, is logged and becomes ApiError::serverUnreachable.
class SignInWithAccessTokenUseCase final : public ISignInWithAuthTokenUseCase {
 public:
  explicit SignInWithAccessTokenUseCase(IAuthRepository& authRepository, LogCategory log = &lcNorvApp)
      : m_authRepository(authRepository), m_log(log) {}
  QCoro::Task<> execute(std::string token, std::string hardwareUUID) override;

 private:
  IAuthRepository& m_authRepository;
  LogCategory m_log;
};

// Registers or removes the autostart entry, then records the choice in the settings store.
// A failure is logged and rethrown; when the autostart entry fails the settings stay as they were.
class ToggleLaunchAtLoginUseCase final {
 public:
  ToggleLaunchAtLoginUseCase(ISettingsStore& settingsStore, ports::IAutostartEntry& autostartEntry,
                             LogCategory log = &lcNorvApp);
  void execute(bool enabled);

 private:
  ISettingsStore& m_settingsStore;
  ports::IAutostartEntry& m_autostartEntry;
  LogCategory m_log;
};

}  // namespace norv::core
