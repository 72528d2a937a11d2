/*
 * Tests HttpClient against a loopback server that records raw requests. It covers header order and
 * values; how parameters become a JSON body or a query string; which statuses and bodies count as
 * success for post, patch and postDecodable; and the refusal, before sending, of bad URLs,
 * parameters and headers. It also covers the loopback-only rule for plain HTTP, timeouts, and
 * cancellation when the client is destroyed. failureOf runs a task to completion and turns an
 * HttpError into a value, so the table-driven tests can compare error kinds and status codes row
 * by row.
 */
#include "core/net/HttpClient.h"
#include "tests/core/net/LoopbackHttpServer.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QTcpServer>

#include <functional>

using namespace norv::core;
using norv::test::LoopbackHttpServer;

namespace {

struct TokenProbe {
  std::string token;
};
// Requires a string token member; a missing member or a number makes at or get throw, and the
// status table expects that to surface as a serialization error.
void from_json(const nlohmann::json& j, TokenProbe& value) { value.token = j.at("token").get<std::string>(); }

template <class T>
std::optional<HttpError> failureOf(QCoro::Task<T> task) {
  try {
    norv::test::runTask(std::move(task));
  } catch (const HttpError& error) {
    return error;
  }
  return std::nullopt;
}

class HttpClientTest : public ::testing::Test {
 protected:
  std::string url(const char* path) const { return (server.baseUrl() + QLatin1String(path)).toStdString(); }

  LoopbackHttpServer server;
  HttpClient client;
};

}  // namespace

QCoro::Task<> getWithParameters(HttpClient& c, const std::string& u) {
  // Built outside the co_await: GCC 12 rejects braced lists inside coroutine expressions.
  Headers headers = {{"Content-Type", "text/plain"}};
  Parameters parameters = {{"q", "x"}};
  co_await c.getDecodable<nlohmann::json>(u + "/g", std::move(headers), std::move(parameters));
}

struct HeaderCase {
  const char* name;
  std::function<QCoro::Task<>(HttpClient&, const std::string&)> call;
  const char* expectedRequestLine;
  QList<QByteArray> expectedHeaders;  // name: value, in wire order
  const char* expectedBody;
};

TEST_F(HttpClientTest, SendsHeadersInOrderAndBodiesByteForByte) {
  const HeaderCase cases[] = {
      {"token sign-in: caller header, then Origin, then Content-Type, no body",
       [](HttpClient& c, const std::string& u) {
         return c.post(u + "/api/signin/token", std::nullopt, Headers{{"X-Authorization", "Bearer abc"}});
       },
       "POST /api/signin/token HTTP/1.1",
       {"x-authorization: Bearer abc", "origin: macos://norv", "content-type: application/json"},
       ""},
      {"caller's Origin in any case is replaced in its place",
       [](HttpClient& c, const std::string& u) {
         return c.post(u + "/f", Parameters{{"k", "v"}}, Headers{{"A", "1"}, {"oRiGiN", "evil"}, {"B", "2"}});
       },
       "POST /f HTTP/1.1",
       {"a: 1", "origin: macos://norv", "b: 2", "content-type: application/json"},
       R"({"k":"v"})"},
      {"caller's Content-Type is replaced on a body request",
       [](HttpClient& c, const std::string& u) {
         return c.post(u + "/f", std::nullopt, Headers{{"content-type", "text/plain"}, {"X", "y"}});
       },
       "POST /f HTTP/1.1",
       {"content-type: application/json", "x: y", "origin: macos://norv"},
       ""},
      {"caller's Content-Type is kept on a query request, parameters go into the query",
       [](HttpClient& c, const std::string& u) {
         // The existing x=1 query is kept and the new pairs are appended percent-encoded: the
         // space becomes %20 and the & becomes %26.
         return c.post(u + "/q?x=1", Parameters{{"a", "b c&d"}, {"n", 2}}, Headers{{"Content-Type", "text/plain"}},
                       ParametersDestination::query);
       },
       "POST /q?x=1&a=b%20c%26d&n=2 HTTP/1.1",
       {"content-type: text/plain", "origin: macos://norv"},
       ""},
      {"body parameters are one compact JSON object in insertion order, text unchanged",
       [](HttpClient& c, const std::string& u) {
         // The leading and trailing spaces and the non-ASCII character go out as given; only the
         // quote is escaped.
         return c.post(u + "/api/auth/sign-in/email", Parameters{{"email", " a@b.c "}, {"password", "p\"w\u00e9"}});
       },
       "POST /api/auth/sign-in/email HTTP/1.1",
       {"origin: macos://norv", "content-type: application/json"},
       "{\"email\":\" a@b.c \",\"password\":\"p\\\"w\u00e9\"}"},
      {"GET never sends Content-Type and puts parameters in the query",
       getWithParameters,
       "GET /g?q=x HTTP/1.1",
       {"content-type: text/plain", "origin: macos://norv"},
       ""},
      {"PATCH always sends a JSON body",
       [](HttpClient& c, const std::string& u) {
         return c.patch(u + "/p", Parameters{{"a", true}});
       },
       "PATCH /p HTTP/1.1",
       {"origin: macos://norv", "content-type: application/json"},
       R"({"a":true})"},
  };
  // index follows the request count, because each case sends exactly one request and the server
  // keeps every request.
  int index = 0;
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    server.enqueue(200, "{}");
    const auto failure = failureOf(c.call(client, server.baseUrl().toStdString()));
    ASSERT_FALSE(failure) << failure->what();
    ASSERT_EQ(server.requests().size(), index + 1);
    EXPECT_EQ(server.requestLine(index), QByteArray(c.expectedRequestLine));
    QList<QByteArray> headers;
    for (const QByteArray& name : server.ownHeaderNames(index))
      headers.append(name + ": " + server.header(index, name));
    EXPECT_EQ(headers, c.expectedHeaders);
    EXPECT_EQ(server.body(index), QByteArray(c.expectedBody));
    // Content-Length must equal the body length, which is 0 for the bodyless cases.
    EXPECT_EQ(server.header(index, "Content-Length").toInt(), qstrlen(c.expectedBody));
    ++index;
  }
}

enum class Op { post, patch, postDecodable };

struct StatusCase {
  Op op;
  int status;
  QByteArray body;
  std::optional<HttpError::Kind> expectedError;  // nullopt: succeeds
};

TEST_F(HttpClientTest, AppliesTheStatusAndEmptyBodyRules) {
  using K = HttpError::Kind;
  // post accepts any status from 200 to 299 with an empty body or a JSON object, and rejects plain
  // text or an array as serialization. patch accepts an empty body on 200 and 201, but an empty
  // 204 is a serialization error. postDecodable needs a decodable object. Any status outside 2xx,
  // 300 included, is unacceptableStatus whatever the body.
  const StatusCase cases[] = {
      {Op::post, 200, "", std::nullopt},
      {Op::post, 204, "", std::nullopt},
      {Op::post, 299, "", std::nullopt},
      {Op::post, 202, "{}", std::nullopt},
      {Op::post, 200, R"({"a":[1,2],"b":null})", std::nullopt},
      {Op::post, 200, "thanks", K::serialization},
      {Op::post, 200, "[1]", K::serialization},
      {Op::post, 300, "", K::unacceptableStatus},
      {Op::post, 401, R"({"error":"x"})", K::unacceptableStatus},
      {Op::post, 404, "", K::unacceptableStatus},
      {Op::post, 500, "oops", K::unacceptableStatus},
      {Op::patch, 200, "", std::nullopt},
      {Op::patch, 201, "", std::nullopt},
      {Op::patch, 204, "", K::serialization},
      {Op::patch, 202, "{}", std::nullopt},
      {Op::postDecodable, 200, R"({"token":"tok"})", std::nullopt},
      {Op::postDecodable, 299, R"({"token":"tok","x":1})", std::nullopt},
      {Op::postDecodable, 200, "", K::serialization},
      {Op::postDecodable, 204, "", K::serialization},
      {Op::postDecodable, 200, "{}", K::serialization},
      {Op::postDecodable, 200, R"({"token":5})", K::serialization},
      {Op::postDecodable, 200, "not json", K::serialization},
      {Op::postDecodable, 401, "not even json", K::unacceptableStatus},
      {Op::postDecodable, 503, "", K::unacceptableStatus},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "op " << int(c.op) << " status " << c.status << " body '" << c.body.constData()
                                      << "'");
    server.enqueue(c.status, c.body);
    std::optional<HttpError> failure;
    std::string token;
    switch (c.op) {
      case Op::post:
        failure = failureOf(client.post(url("/x")));
        break;
      case Op::patch:
        failure = failureOf(client.patch(url("/x")));
        break;
      case Op::postDecodable:
        failure = failureOf(
            [&]() -> QCoro::Task<> { token = (co_await client.postDecodable<TokenProbe>(url("/x"))).token; }());
        break;
    }
    if (!c.expectedError) {
      EXPECT_FALSE(failure) << failure->what();
      if (c.op == Op::postDecodable) {
        EXPECT_EQ(token, "tok");
      }
      continue;
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), *c.expectedError) << failure->what();
    if (*c.expectedError == K::unacceptableStatus) {
      EXPECT_EQ(failure->statusCode(), c.status);
    } else {
      // Only status errors carry a status code.
      EXPECT_FALSE(failure->statusCode());
    }
  }
}

TEST_F(HttpClientTest, RefusesBadUrlsAndUnencodableParametersWithoutSending) {
  struct Case {
    std::string url;
    std::optional<Parameters> parameters;
    HttpError::Kind expected;
  };
  // URL rows cover text that is not a URL, a relative path, plain HTTP to a non-loopback host and
  // a non-HTTP scheme; parameter rows cover invalid UTF-8 in a string and an array where an object
  // is required.
  const Case cases[] = {
      {"not a url", std::nullopt, HttpError::Kind::invalidUrl},
      {"/api/feedback", std::nullopt, HttpError::Kind::invalidUrl},
      {"http://example.com/api/feedback", std::nullopt, HttpError::Kind::invalidUrl},
      {"ftp://127.0.0.1/x", std::nullopt, HttpError::Kind::invalidUrl},
      {url("/x"), Parameters{{"bad", std::string("\xff\xfe")}}, HttpError::Kind::parameterEncoding},
      {url("/x"), Parameters::array({1, 2}), HttpError::Kind::parameterEncoding},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto failure = failureOf(client.post(c.url, c.parameters));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), c.expected) << failure->what();
  }
  // A line break in a header (a token from outside, say) would smuggle in headers.
  const Headers badHeaders[] = {
      {{"X-Authorization", "Bearer a\r\nX-Injected: 1"}},
      {{"X-Authorization", "Bearer a\nb"}},
      {{"X-Authorization", std::string("Bearer a\0b", 10)}},
      {{"X Bad", "v"}},
      {{"", "v"}},
      {{"X-A:", "v"}},
  };
  // Each set has a CR, an LF or a NUL in a value (the explicit length of 10 keeps the NUL), or a
  // name that contains a space, is empty or ends in a colon.
  for (const Headers& headers : badHeaders) {
    const auto failure = failureOf(client.post(url("/x"), std::nullopt, headers));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), HttpError::Kind::parameterEncoding) << headers.front().first;
  }
  // None of the refused calls reached the server.
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(HttpClientTest, AcceptsPlainHttpOnlyToLoopback) {
  for (const char* host : {"127.0.0.1", "localhost", "[::1]", "127.0.0.2"}) {
    SCOPED_TRACE(host);
    // Port 1 has no listener here, so the connection attempt is refused.
    const auto failure = failureOf(client.post(std::string("http://") + host + ":1/x"));
    ASSERT_TRUE(failure);
    // Sent and refused by the network, not by the client.
    EXPECT_EQ(failure->kind(), HttpError::Kind::transport) << failure->what();
  }
}

TEST_F(HttpClientTest, ReportsAnUnreachableServerAsATransportFailure) {
  // Listening on port 0 picks a free port; closing it leaves a port that refuses connections.
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const quint16 port = probe.serverPort();
  probe.close();
  const auto failure = failureOf(client.post("http://127.0.0.1:" + std::to_string(port) + "/x"));
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->kind(), HttpError::Kind::transport);
  EXPECT_FALSE(failure->statusCode());
}

TEST(HttpClientTimeout, GivesUpOnASilentServer) {
  LoopbackHttpServer server;
  // A silent reply makes the server read the request and never answer.
  server.enqueue(LoopbackHttpServer::Reply{200, {}, {}, /*silent=*/true});
  // With a 150 ms timeout, expiry is reported as a transport error with no status.
  HttpClient client(std::chrono::milliseconds(150));
  const auto failure = failureOf(client.post((server.baseUrl() + "/x").toStdString()));
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->kind(), HttpError::Kind::transport) << failure->what();
  EXPECT_FALSE(failure->statusCode());
  // The request did reach the server before the timeout.
  EXPECT_EQ(server.requests().size(), 1);
}

TEST(HttpClientCancellation, DestroyingTheClientFailsWaitingCallersWithCancelled) {
  LoopbackHttpServer server;
  server.enqueue(LoopbackHttpServer::Reply{200, {}, {}, /*silent=*/true});
  auto client = std::make_unique<HttpClient>();
  std::optional<HttpError> failure;
  bool finished = false;
  auto caller = [&]() -> QCoro::Task<> {
    try {
      co_await client->post((server.baseUrl() + "/x").toStdString());
    } catch (const HttpError& error) {
      failure = error;
    }
    finished = true;
  };
  // The caller runs until it suspends at the co_await, and the task is kept so it can be finished
  // after the client is gone.
  auto task = caller();
  // Waits until the request is in flight, so the destruction below cancels a pending request.
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return !server.requests().isEmpty(); }));
  ASSERT_EQ(server.requests().size(), 1);
  // Destroying the client must resume the waiting caller with a cancelled error rather than leave
  // it suspended.
  client.reset();
  // runTask drives the caller to its end, after which finished and failure can be checked.
  norv::test::runTask(std::move(task));
  EXPECT_TRUE(finished);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->kind(), HttpError::Kind::cancelled);
}
