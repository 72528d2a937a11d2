/*
 * In-memory fakes for the settings repository, daemon client, auth repository and tokens
 * repository. They count calls, log arguments and throw when a fail flag is set, so tests can
 * drive both the success and error paths of the code that uses them. Counters go up before a
 * failure is thrown, so a failed call still counts.
 */
#pragma once

#include "core/account/AccountRepositories.h"
#include "core/domain/Settings.h"
#include "core/domain/SettingsCodec.h"
#include "core/storage/SettingsRepository.h"
#include "ports/DaemonClient.h"
#include "tests/support/FakeAutostartEntry.h"

#include <functional>
#include <stdexcept>
#include <system_error>

namespace norv::test {

// Settings kept in memory; counts loads and saves, can be told to fail.
class InMemorySettingsRepository final : public core::ISettingsRepository {
 public:
  // Starts from the default settings, so a load before any save returns the defaults.
  core::Settings stored = core::Settings::defaults();
  int loads = 0;
  int saves = 0;
  bool failLoad = false;
  bool failSave = false;

  void save(const core::Settings& settings) override {
    ++saves;
    // A failing save throws before assigning, so `stored` keeps its previous value.
    if (failSave) throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "settings");
    stored = settings;
  }
  std::string encode(const core::Settings& settings) const override { return core::encodeSettings(settings); }
  // Decodes first and then goes through save, so `saves` and `failSave` apply to encoded text too.
  void saveEncoded(std::string_view text) override { save(core::decodeSettings(text)); }
  core::Settings load() override {
    ++loads;
    // A load failure is reported as a missing file.
    if (failLoad) throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), "settings");
    return stored;
  }
};

class FakeDaemonClient final : public ports::IDaemonClient {
 public:
  int shutdownRequests = 0;
  bool fail = false;

  QCoro::Task<> shutdownSystem() override {
    ++shutdownRequests;
    // The call is counted even when the daemon is made to fail.
    if (fail) throw std::runtime_error("daemon gone");
    co_return;
  }
};

// An auth repository whose calls answer from scripted functions.
class FakeAuthRepository final : public core::IAuthRepository {
 public:
  // Returns "token" unless a test replaces the function, for example with one that throws.
  std::function<std::string()> signInResult = [] { return std::string("token"); };
  std::function<void()> tokenSignInResult = [] {};
  std::optional<std::string> token;
  int signOuts = 0;
  bool failSignOut = false;
  // Each call is logged as one string such as "signIn e p", with arguments joined by spaces.
  std::vector<std::string> calls;

  std::optional<std::string> getToken() override { return token; }
  QCoro::Task<std::string> signIn(std::string email, std::string password) override {
    calls.push_back("signIn " + email + " " + password);
    co_return signInResult();
  }
  QCoro::Task<> signInWithToken(std::string tokenValue, std::string hardwareUUID) override {
    calls.push_back("signInWithToken " + tokenValue + " " + hardwareUUID);
    tokenSignInResult();
    co_return;
  }
  void signOut() override {
    ++signOuts;
    // A failing sign-out throws before the reset, so the token stays set.
    if (failSignOut) throw std::system_error(std::make_error_code(std::errc::io_error), "token");
    token.reset();
  }
};

class InMemoryTokensRepository final : public core::ITokensRepository {
 public:
  std::optional<std::string> token;
  bool failSave = false;

  std::optional<std::string> getToken() override { return token; }
  void saveToken(const std::string& value) override {
    // A failing save leaves the previous token in place.
    if (failSave) throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "token");
    token = value;
  }
  void deleteToken() override { token.reset(); }
};

}  // namespace norv::test
