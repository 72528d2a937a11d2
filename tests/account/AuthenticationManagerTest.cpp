/*
 * Tests AuthenticationManager against in-memory fakes: MemoryTokens holds the token, FakeSignIn
 * accepts only the password "right" and stores the token "fresh", and FakeTokenCheck accepts only
 * the token "good" and deletes any other before it throws. The fixture's slots append a label to
 * posted for each signedIn or signedOut, so each test compares the exact sequence of
 * notifications. After every call the tests also check isSignedIn. In each case, isSignedIn
 * follows whether a token is still stored.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <stdexcept>

#include "account/AuthenticationManager.h"
#include "core/account/AccountErrors.h"
#include "core/account/AccountRepositories.h"
#include "core/usecases/UseCases.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeHardwareId.h"

namespace {

// Labels that the fixture's slots append to posted, one per signal.
const QString signIn = QStringLiteral("signedIn");
const QString signOut = QStringLiteral("signedOut");
using norv::test::runTask;

// An empty optional means no stored token, which is what deleteToken leaves behind.
struct MemoryTokens final : norv::core::ITokensRepository {
  std::optional<std::string> token;
  std::optional<std::string> getToken() override { return token; }
  void saveToken(const std::string& value) override { token = value; }
  void deleteToken() override { token.reset(); }
};

// The back end as the use cases see it: accepts one password and one token.
struct FakeSignIn final : norv::core::ISignInUseCase {
  MemoryTokens& tokens;
  explicit FakeSignIn(MemoryTokens& t) : tokens(t) {}
  // The e-mail is ignored; only the password decides between storing a token and throwing.
  QCoro::Task<> execute(std::string, std::string password) override {
    if (password != "right")
      throw norv::core::AuthenticationError(norv::core::AuthenticationError::Case::invalidCredentials);
    tokens.saveToken("fresh");
    co_return;
  }
};

struct FakeTokenCheck final : norv::core::ISignInWithAuthTokenUseCase {
  MemoryTokens& tokens;
  // requests and seenHardware let a case tell whether the check was skipped and which machine id
  // it was given.
  int requests = 0;
  std::string seenHardware;
  explicit FakeTokenCheck(MemoryTokens& t) : tokens(t) {}
  QCoro::Task<> execute(std::string token, std::string hardware) override {
    ++requests;
    seenHardware = hardware;
    // Any token other than "good" is removed from the store before the error, so the manager finds
    // no token afterwards.
    if (token != "good") {
      tokens.deleteToken();
      throw norv::core::AuthenticationError(norv::core::AuthenticationError::Case::tokenValidationFailed);
    }
    co_return;
  }
};

struct AuthFixture : ::testing::Test {
  MemoryTokens tokens;
  norv::test::FakeHardwareId hardware;
  FakeSignIn signInUseCase{tokens};
  FakeTokenCheck tokenCheck{tokens};
  QStringList posted;
  // Declared after the fakes it refers to, so they are built before the manager and destroyed
  // after it.
  norv::account::AuthenticationManager manager{signInUseCase, tokenCheck, tokens, hardware};
  AuthFixture() {
    // The manager is the connection context, so both slots go away with it.
    QObject::connect(&manager, &norv::account::IAuthenticationManager::signedIn, &manager,
                     [this] { posted << signIn; });
    QObject::connect(&manager, &norv::account::IAuthenticationManager::signedOut, &manager,
                     [this] { posted << signOut; });
  }
};

TEST_F(AuthFixture, TokenCheckAnswersFromTheStoredTokenAndPostsOnlyAnAcceptedOne) {
  struct Case {
    const char* name;
    std::optional<std::string> token;
    std::optional<std::string> hardware;
    bool throws;
    bool result;
    int requests;
    bool signedInAfter;
  };
  // For example, "no machine id" keeps the token "good" but has no hardware id: the result is
  // false, no request is made and nothing is posted, yet the token stays, so isSignedIn is still
  // true.
  const Case cases[] = {
      {"no token", std::nullopt, "HW-1", false, false, 0, false},
      {"no machine id", "good", std::nullopt, false, false, 0, true},
      {"accepted", "good", "HW-1", false, true, 1, true},
      {"rejected or offline", "stale", "HW-1", true, false, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture lives across the whole loop, so the token, the id, the counter and posted are
    // reset for every case.
    tokens.token = c.token;
    hardware.id = c.hardware;
    tokenCheck.requests = 0;
    posted.clear();
    if (c.throws) {
      // A rejected token surfaces as an exception rather than as false, and no signal is posted.
      EXPECT_THROW(runTask(manager.signInWithAuthToken()), norv::core::AuthenticationError);
      EXPECT_TRUE(posted.isEmpty());
    } else {
      EXPECT_EQ(runTask(manager.signInWithAuthToken()), c.result);
      EXPECT_EQ(posted, c.result ? QStringList{signIn} : QStringList{});
    }
    EXPECT_EQ(tokenCheck.requests, c.requests);
    if (c.requests) {
      EXPECT_EQ(tokenCheck.seenHardware, "HW-1");
    }
    EXPECT_EQ(manager.isSignedIn(), c.signedInAfter);
  }
}

TEST_F(AuthFixture, PasswordSignInPostsOnceOnSuccessAndNothingOnFailure) {
  // A wrong password throws before any token is stored, so nothing is posted and the manager stays
  // signed out.
  EXPECT_THROW(runTask(manager.signIn("a@b.c", "wrong")), norv::core::AuthenticationError);
  EXPECT_TRUE(posted.isEmpty());
  EXPECT_FALSE(manager.isSignedIn());
  runTask(manager.signIn("a@b.c", "right"));
  EXPECT_EQ(posted, QStringList{signIn});
  EXPECT_TRUE(manager.isSignedIn());
}

TEST_F(AuthFixture, SignOutRemovesTheTokenAndPostsEvenWithoutOne) {
  tokens.token = "good";
  manager.signOut();
  EXPECT_FALSE(manager.isSignedIn());
  // The second call finds no token, yet it still posts signedOut.
  manager.signOut();
  EXPECT_EQ(posted, (QStringList{signOut, signOut}));
}

}  // namespace
