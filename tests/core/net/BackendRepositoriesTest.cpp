/*
 * Tests the backend-facing types, AuthRepository, FeedbackDataSource, TokensDataSource and the
 * sign-in use cases, against a loopback HTTP server that replays queued replies and records each
 * request. The fixture builds the token store from a SharedDefaults file and a FileSecretStore
 * under a fresh temporary home, so each test starts with no saved token. The tests check the
 * request line, the headers the client adds itself, the body, and how statuses turn into
 * AuthenticationError, HttpError or ApiError. They also check when a stored token is kept or
 * removed, and that the password and token never reach the logs.
 */
#include "core/account/AccountErrors.h"
#include "core/net/BackendRepositories.h"
#include "core/net/HttpClient.h"
#include "core/storage/Constants.h"
#include "core/storage/SharedDefaults.h"
#include "core/usecases/UseCases.h"
#include "linux/FileSecretStore.h"
#include "tests/core/net/LoopbackHttpServer.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QLoggingCategory>

using namespace norv::core;
using namespace norv::core;
using norv::test::LoopbackHttpServer;
using norv::test::runTask;

namespace {

// Distinctive values that each test searches for in the captured logs.
constexpr const char* kToken = "tok-9c1d-secret";
constexpr const char* kPassword = "hunter2-secret";

class BackendTest : public ::testing::Test {
 protected:
  // Turns on every category except Qt's own, so any logging of the password or token would be
  // captured.
  void SetUp() override { QLoggingCategory::setFilterRules(QStringLiteral("*=true\nqt.*=false")); }

  std::string base() const { return server.baseUrl().toStdString(); }

  norv::test::QtLogCapture logs;
  LoopbackHttpServer server;
  HttpClient http;
  std::filesystem::path home = norv::test::makeTempDir("home");
  // The defaults file and the secret folder both live under the temporary home.
  SharedDefaults defaults{SharedDefaultsOptions{Constants::sharedDefaultsFile(home), std::nullopt, {}}};
  norv::linux::FileSecretStore secrets{norv::linux::secretStoreFolder(home)};
  // AuthRepository and the use cases all read and write tokens through this one instance.
  TokensDataSource tokens{defaults, secrets};
};

}  // namespace

TEST_F(BackendTest, EmailSignInPostsTheCredentialsAndReturnsTheToken) {
  AuthRepository auth(http, tokens, base());
  server.enqueue(200, QByteArray(R"({"token":")") + kToken + R"(","user":{"id":7}})");
  // signIn returns the value of the reply's token member; the user member is not needed.
  EXPECT_EQ(runTask(auth.signIn("a@b.c", kPassword)), kToken);
  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_EQ(server.requestLine(0), "POST /api/auth/sign-in/email HTTP/1.1");
  // ownHeaderNames lists only the headers the client chose, in wire order.
  EXPECT_EQ(server.ownHeaderNames(0), (QList<QByteArray>{"origin", "content-type"}));
  EXPECT_EQ(server.body(0), QByteArray(R"({"email":"a@b.c","password":")") + kPassword + "\"}");
  // Signing in stores nothing by itself.
  EXPECT_EQ(auth.getToken(), std::nullopt);
  EXPECT_FALSE(logs.contains(kPassword));
  EXPECT_FALSE(logs.contains(kToken));
}

TEST_F(BackendTest, EmailSignInTurns401And404IntoAccountErrors) {
  AuthRepository auth(http, tokens, base());
  struct Case {
    int status;
    QByteArray body;
    std::optional<AuthenticationError::Case> authError;
    std::optional<HttpError::Kind> httpError;
  };
  // 401 and 404 map to AuthenticationError cases; other failing statuses become
  // unacceptableStatus, and a 200 without a token, or with no body at all, becomes a serialization
  // error.
  const Case cases[] = {
      {401, R"({"error":"bad"})", AuthenticationError::Case::invalidCredentials, std::nullopt},
      {404, "", AuthenticationError::Case::userNotFound, std::nullopt},
      {500, "", std::nullopt, HttpError::Kind::unacceptableStatus},
      {403, "", std::nullopt, HttpError::Kind::unacceptableStatus},
      {200, "{}", std::nullopt, HttpError::Kind::serialization},
      {200, "", std::nullopt, HttpError::Kind::serialization},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    server.enqueue(c.status, c.body);
    try {
      runTask(auth.signIn("a@b.c", "pw"));
      ADD_FAILURE() << "signed in";
    } catch (const AuthenticationError& error) {
      // An AuthenticationError on a row that expects an HttpError fails here.
      ASSERT_TRUE(c.authError) << error.what();
      EXPECT_EQ(error.errorCase(), *c.authError);
    } catch (const HttpError& error) {
      ASSERT_TRUE(c.httpError) << error.what();
      EXPECT_EQ(error.kind(), *c.httpError);
      // Only status errors carry a status code.
      if (error.kind() == HttpError::Kind::unacceptableStatus) {
        EXPECT_EQ(error.statusCode(), c.status);
      }
    }
  }
}

TEST_F(BackendTest, PathsAreAppendedToTheBaseAsText) {
  // The joined text has a double slash, never read as a reference to another host: Qt 6.4's
  // transport sends the path with the empty segment merged, 6.8 sends it as joined.
  AuthRepository auth(http, tokens, base() + "/");
  server.enqueue(200, R"({"token":"t"})");
  runTask(auth.signIn("e", "p"));
  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_EQ(server.requestLine(0).replace("//", "/"), "POST /api/auth/sign-in/email HTTP/1.1");

  // A base that has a path keeps it, and the API path is appended after /v2.
  FeedbackDataSource feedback(http, base() + "/v2");
  server.enqueue(204, "");
  runTask(feedback.sendFeedback("HW", "m"));
  EXPECT_EQ(server.requestLine(1), "POST /v2/api/feedback HTTP/1.1");
}

TEST_F(BackendTest, TokenSignInSendsOnlyTheBearerHeader) {
  AuthRepository auth(http, tokens, base());
  server.enqueue(200, R"({"user":{}})");
  runTask(auth.signInWithToken(kToken, "HW-UUID-1"));
  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_EQ(server.requestLine(0), "POST /api/signin/token HTTP/1.1");
  // X-Authorization comes first, followed by the client's Origin and Content-Type, even though the
  // body is empty.
  EXPECT_EQ(server.ownHeaderNames(0), (QList<QByteArray>{"x-authorization", "origin", "content-type"}));
  EXPECT_EQ(server.header(0, "X-Authorization"), QByteArray("Bearer ") + kToken);
  EXPECT_EQ(server.header(0, "Content-Type"), "application/json");
  EXPECT_TRUE(server.body(0).isEmpty());
  // The hardware id argument appears nowhere in the raw request.
  EXPECT_FALSE(server.requests().at(0).contains("HW-UUID-1"));

  // A JSON array is not an object, so the reply fails to decode.
  server.enqueue(200, "[]");
  EXPECT_THROW(runTask(auth.signInWithToken(kToken, "HW")), HttpError);
  EXPECT_FALSE(logs.contains(kToken));
}

TEST_F(BackendTest, OnlyARefusedTokenIsRemoved) {
  AuthRepository auth(http, tokens, base());
  SignInWithAccessTokenUseCase useCase(auth);
  struct Case {
    const char* name;
    LoopbackHttpServer::Reply reply;
    bool refused;
  };
  // Only 401 and 403 count as a refused token: the use case then throws tokenValidationFailed and
  // the stored token is cleared. Server errors, 404 and an undecodable reply raise ApiError and
  // leave the token in place.
  const Case cases[] = {
      {"unauthorised", {401, R"({"error":"expired"})"}, true},
      {"forbidden", {403, ""}, true},
      {"bad gateway", {502, ""}, false},
      {"unavailable", {503, "down"}, false},
      {"not found", {404, ""}, false},
      {"no object", {200, "[]"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The token is saved again on every row, since a refused row removes it.
    tokens.saveToken(kToken);
    server.enqueue(c.reply);
    if (c.refused) {
      try {
        runTask(useCase.execute(kToken, "HW"));
        ADD_FAILURE();
      } catch (const AuthenticationError& error) {
        EXPECT_EQ(error.errorCase(), AuthenticationError::Case::tokenValidationFailed);
      }
      EXPECT_EQ(auth.getToken(), std::nullopt);
    } else {
      EXPECT_THROW(runTask(useCase.execute(kToken, "HW")), ApiError);
      EXPECT_EQ(auth.getToken(), kToken);
    }
  }

  // No server at all: offline at launch keeps the token.
  tokens.saveToken(kToken);
  // Binding to port 0 and then closing gives a local port with no listener, so the connection is
  // refused.
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  AuthRepository unreachable(http, tokens, "http://127.0.0.1:" + std::to_string(probe.serverPort()));
  probe.close();
  SignInWithAccessTokenUseCase offline(unreachable);
  EXPECT_THROW(runTask(offline.execute(kToken, "HW")), ApiError);
  // A transport failure is not a refusal, so the token stays.
  EXPECT_EQ(tokens.getToken(), kToken);
  EXPECT_FALSE(logs.contains(kToken));
}

TEST_F(BackendTest, SignInUseCaseStoresTheTokenThatTokensRepositoryReads) {
  AuthRepository auth(http, tokens, base());
  TokensDataSource& repository = tokens;
  // The use case writes through the same TokensDataSource that the repository reads.
  SignInUseCase useCase(auth, repository);
  server.enqueue(200, QByteArray(R"({"token":")") + kToken + "\"}");
  runTask(useCase.execute("a@b.c", kPassword));
  EXPECT_EQ(repository.getToken(), kToken);
  // signOut clears the stored token.
  auth.signOut();
  EXPECT_EQ(repository.getToken(), std::nullopt);
  EXPECT_FALSE(logs.contains(kToken));
  EXPECT_FALSE(logs.contains(kPassword));
}

TEST_F(BackendTest, FeedbackPostsTheMessageAndIgnoresTheReply) {
  FeedbackDataSource feedback(http, base());

  server.enqueue(204, "");
  runTask(feedback.sendFeedback("HW-1", "Love it \"really\""));
  EXPECT_EQ(server.requestLine(0), "POST /api/feedback HTTP/1.1");
  EXPECT_EQ(server.ownHeaderNames(0), (QList<QByteArray>{"origin", "content-type"}));
  // The quotes inside the message are escaped in the JSON body.
  EXPECT_EQ(server.body(0), R"({"hardwareUUID":"HW-1","message":"Love it \"really\""})");

  // A 200 with an object body is accepted too, and its content is ignored.
  server.enqueue(200, R"({"id":3})");
  EXPECT_NO_THROW(runTask(feedback.sendFeedback("HW-1", "again")));

  // Only a failing status becomes an error, and that error carries the status code.
  server.enqueue(500, "");
  try {
    runTask(feedback.sendFeedback("HW-1", "x"));
    ADD_FAILURE();
  } catch (const HttpError& error) {
    EXPECT_EQ(error.statusCode(), 500);
  }
}
