// The sign-in form's model against a loopback back end: what each failure
// shows, that the password never shows or logs, and that a discarded form
// gets no call.
#include "account/AuthenticationManager.h"
#include "account/LoginViewModel.h"
#include "core/account/AccountErrors.h"
#include "core/account/AccountRepositories.h"
#include "core/net/BackendRepositories.h"
#include "core/net/HttpClient.h"
#include "core/storage/Constants.h"
#include "core/storage/SharedDefaults.h"
#include "core/usecases/UseCases.h"
#include "linux/FileSecretStore.h"
#include "tests/core/net/LoopbackHttpServer.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/FakeHardwareId.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace norv::account {
namespace {

using test::LoopbackHttpServer;
using test::runTask;

// A distinctive password, searched for in the captured logs and in every error text to show it
// never appears there.
constexpr const char* kPassword = "s3cret-Pa55word";

struct SignInTest : ::testing::Test {
  // Turns on every logging category except Qt's own, so any line that could carry the password
  // reaches the capture.
  void SetUp() override { QLoggingCategory::setFilterRules(QStringLiteral("*=true\nqt.*=false")); }

  std::string base() const { return server.baseUrl().toStdString(); }

  // Declared first, so it is constructed before the members below.
  test::QtLogCapture logs;
  LoopbackHttpServer server;
  core::HttpClient http;
  // A fresh temporary home; the defaults file and the secret folder live under it, so no token
  // from earlier runs is found.
  std::filesystem::path home = test::makeTempDir("home");
  core::SharedDefaults defaults{
      core::SharedDefaultsOptions{core::Constants::sharedDefaultsFile(home), std::nullopt, {}}};
  linux::FileSecretStore secrets{linux::secretStoreFolder(home)};
  // One real token store shared by every Service built in a test, which is why a successful case
  // signs out before the next case starts.
  core::TokensDataSource tokens{defaults, secrets};

  // The form signs in with e-mail and password only; the token check is never reached.
  struct NoTokenCheck final : core::ISignInWithAuthTokenUseCase {
    QCoro::Task<> execute(std::string, std::string) override { throw std::logic_error("unexpected token check"); }
  };

  // Builds the real chain for one base URL: the HTTP repository, then the sign-in use case, then
  // the manager. The members are declared in the order they are needed, so each one exists before
  // the next refers to it.
  struct Service {
    core::AuthRepository auth;
    core::SignInUseCase useCase;
    NoTokenCheck tokenCheck;
    // No machine id, because the password path never asks for one.
    test::FakeHardwareId hardwareId{std::nullopt};
    account::AuthenticationManager manager;
    Service(SignInTest& t, std::string base)
        : auth(t.http, t.tokens, base), useCase(auth, t.tokens), manager(useCase, tokenCheck, t.tokens, hardwareId) {}
  };
};

TEST_F(SignInTest, EachBackEndAnswerShowsItsText) {
  // A port nobody listens on: a failure without any answer.
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
  const std::string unreachable = "http://127.0.0.1:" + std::to_string(probe.serverPort());
  probe.close();

  struct Case {
    const char* what;
    std::optional<LoopbackHttpServer::Reply> reply;  // none: no answer at all
    std::optional<QString> shown;
  } cases[] = {
      {"no such account", LoopbackHttpServer::Reply{404, R"({"message":"Not found"})"},
       QStringLiteral("This account does not exist.")},
      {"wrong password", LoopbackHttpServer::Reply{401, R"({"message":"Invalid password"})"},
       QStringLiteral("An error has occurred.")},
      {"server error", LoopbackHttpServer::Reply{500, "oops"}, QStringLiteral("An error has occurred.")},
      {"unreadable reply", LoopbackHttpServer::Reply{200, "<html>"}, QStringLiteral("An error has occurred.")},
      {"no answer", std::nullopt, QStringLiteral("An error has occurred.")},
      {"success", LoopbackHttpServer::Reply{200, R"({"token":"tok-1","user":{"id":1}})"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The no-answer case points at the closed port; every other case uses the loopback server with
    // exactly one queued reply.
    Service service(*this, c.reply ? base() : unreachable);
    if (c.reply) server.enqueue(*c.reply);
    int signIns = 0;
    QObject context;
    // A local context object ends the connection at the end of each iteration, so no earlier
    // Service's manager still counts.
    QObject::connect(&service.manager, &account::IAuthenticationManager::signedIn, &context, [&] { ++signIns; });
    LoginViewModel model(service.manager);
    // Blanks and a newline around the address; the request must carry it trimmed while the field
    // keeps it as typed.
    model.setEmail(QStringLiteral("  me@example.com \n"));
    model.setPassword(QString::fromLatin1(kPassword));
    runTask(model.signIn());
    EXPECT_FALSE(model.isLoading());
    // An empty optional stands for success: no error line is shown.
    EXPECT_EQ(model.errorMessage(), c.shown);
    EXPECT_EQ(signIns, c.shown ? 0 : 1);
    EXPECT_EQ(service.manager.isSignedIn(), !c.shown);
    // The fields keep what was typed; the request went out trimmed.
    EXPECT_EQ(model.email(), QStringLiteral("  me@example.com \n"));
    if (c.reply) {
      // Reads the body of the newest request, the one this case just sent.
      EXPECT_TRUE(server.body(int(server.requests().size()) - 1).contains(R"("email":"me@example.com")"));
    }
    if (c.shown) {
      EXPECT_FALSE(c.shown->contains(QString::fromLatin1(kPassword)));
    }
    // Clears the shared token so the next case starts signed out.
    if (!c.shown) service.manager.signOut();
  }
  // Checked once after every case, so neither a request nor any failure may have logged the
  // password.
  EXPECT_FALSE(logs.contains(kPassword));
}

// Answers when told to.
class GatedAuthentication final : public account::IAuthenticationManager {
  Q_OBJECT
 public:
  // calls counts how many sign-ins reached the manager; failure, when set, is what the opened
  // attempt throws.
  int calls = 0;
  std::exception_ptr failure;
  bool isSignedIn() override { return false; }
  QCoro::Task<> signIn(std::string, std::string) override {
    ++calls;
    // Suspends every attempt until the test emits opened, which keeps the model in its loading
    // state for as long as the test needs.
    co_await qCoro(this, &GatedAuthentication::opened);
    if (failure) std::rethrow_exception(failure);
  }
  QCoro::Task<bool> signInWithAuthToken() override { co_return false; }
  void signOut() override {}
 signals:
  void opened();
};

TEST_F(SignInTest, OneRequestAtATimeAndANewAttemptClearsTheOldError) {
  GatedAuthentication auth;
  LoginViewModel model(auth);
  model.setEmail(QStringLiteral("me@example.com"));
  model.setPassword(QStringLiteral("   "));  // spaces are a password
  auth.failure = std::make_exception_ptr(core::AuthenticationError(core::AuthenticationError::Case::userNotFound));
  // The attempt runs up to the gate and waits there, so the model reports that it is loading.
  auto first = model.signIn();
  EXPECT_TRUE(model.isLoading());
  auto second = model.signIn();  // ignored while the first is out
  EXPECT_EQ(auth.calls, 1);
  // Opens the gate, then processes events before the error line is read.
  emit auth.opened();
  QCoreApplication::processEvents();
  EXPECT_EQ(model.errorMessage(), QStringLiteral("This account does not exist."));

  auth.failure = std::make_exception_ptr(std::runtime_error("boom"));
  // Starting a new attempt empties the error line at once, before the gate opens again.
  auto third = model.signIn();
  EXPECT_EQ(model.errorMessage(), std::nullopt) << "the old line goes before the answer comes";
  emit auth.opened();
  QCoreApplication::processEvents();
  EXPECT_EQ(model.errorMessage(), QStringLiteral("An error has occurred."));
  // Two calls in all: the attempt made while the first was pending never reached the manager.
  EXPECT_EQ(auth.calls, 2);
}

TEST_F(SignInTest, BlankEmailOrEmptyPasswordSubmitsNothing) {
  GatedAuthentication auth;
  LoginViewModel model(auth);
  for (const auto& [email, password] : std::vector<std::pair<QString, QString>>{
           {QStringLiteral(" \n\t "), QStringLiteral("pw")}, {QStringLiteral("me@example.com"), QString()}}) {
    model.setEmail(email);
    model.setPassword(password);
    EXPECT_FALSE(model.canSubmit());
    // On input the form refuses, signIn starts no loading state and sets no error line.
    auto task = model.signIn();
    EXPECT_FALSE(model.isLoading());
    EXPECT_EQ(model.errorMessage(), std::nullopt);
  }
  EXPECT_EQ(auth.calls, 0);
}

TEST_F(SignInTest, ADiscardedFormGetsNoCallWhenTheAnswerComes) {
  GatedAuthentication auth;
  auth.failure = std::make_exception_ptr(core::AuthenticationError(core::AuthenticationError::Case::userNotFound));
  // Allocated on the heap so it can be deleted while its request is still waiting at the gate.
  auto* model = new LoginViewModel(auth);
  model->setEmail(QStringLiteral("me@example.com"));
  model->setPassword(QString::fromLatin1(kPassword));
  int changes = 0;
  QObject::connect(model, &LoginViewModel::errorMessageChanged, model, [&] { ++changes; });
  auto task = model->signIn();
  // Taken after signIn starts, so any change signalled at the start is not counted against the
  // deleted model.
  const int before = changes;
  delete model;
  emit auth.opened();  // resumes the request's coroutine: it must not touch the model
  QCoreApplication::processEvents();
  EXPECT_EQ(changes, before);
}

TEST(SignInErrorTextTest, ServerTextIsPlainShortAndOnOneLine) {
  using core::AuthenticationError;
  auto text = [](std::exception_ptr e) { return signInErrorText(e); };
  EXPECT_EQ(text(std::make_exception_ptr(AuthenticationError::loginFailed("Account locked."))),
            QStringLiteral("Account locked."));
  // Control characters come out as spaces: the CR LF pair becomes one space, as does the bell
  // between "line" and "two". The markup stays as plain text.
  EXPECT_EQ(text(std::make_exception_ptr(AuthenticationError::loginFailed("<b>Bad</b>\r\nline\x07two"))),
            QStringLiteral("<b>Bad</b> line two"));
  // 5000 characters are cut to kMaxServerMessage, with the last character being the ellipsis
  // U+2026.
  const QString long_ = text(std::make_exception_ptr(AuthenticationError::loginFailed(std::string(5000, 'x'))));
  EXPECT_EQ(long_.size(), kMaxServerMessage);
  EXPECT_TRUE(long_.endsWith(QChar(0x2026)));
  // A server text made only of whitespace falls back to the generic line.
  EXPECT_EQ(text(std::make_exception_ptr(AuthenticationError::loginFailed("  \n "))),
            QStringLiteral("An error has occurred."));
  // Every other listed case, and an ApiError, shows the generic line too.
  for (auto c : {AuthenticationError::Case::invalidCredentials, AuthenticationError::Case::tokenValidationFailed,
                 AuthenticationError::Case::tokenRefreshFailed, AuthenticationError::Case::notAuthenticated})
    EXPECT_EQ(text(std::make_exception_ptr(AuthenticationError(c))), QStringLiteral("An error has occurred."));
  EXPECT_EQ(text(std::make_exception_ptr(core::ApiError())), QStringLiteral("An error has occurred."));
}

}  // namespace
}  // namespace norv::account

#include "SignInTest.moc"
