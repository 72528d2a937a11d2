#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class QNetworkAccessManager;

namespace norv::core {

enum class ParametersDestination { body, query };

// A JSON object; members keep the order in which they were added.
using Parameters = nlohmann::ordered_json;
// Ordered name/value pairs; names compare without regard to case.
using Headers = std::vector<std::pair<std::string, std::string>>;

// Every failure of HttpClient. Callers read the status code, which is present
// exactly for an unacceptable status.
class HttpError : public std::runtime_error {
 public:
  enum class Kind {
    invalidUrl,
    parameterEncoding,
    transport,
    unacceptableStatus,
    serialization,
    cancelled,
  };

  HttpError(Kind kind, const std::string& message, std::optional<int> statusCode = std::nullopt)
      : std::runtime_error(message), m_kind(kind), m_statusCode(statusCode) {}

  Kind kind() const { return m_kind; }
  std::optional<int> statusCode() const { return m_statusCode; }

 private:
  Kind m_kind;
  std::optional<int> m_statusCode;
};

// The app's one gateway to the back end: stamps the origin, encodes parameters,
// checks the status and decodes JSON replies. Knows no paths and no base address.
// Plain http is refused unless the host is loopback, since passwords and tokens
// travel in these requests. Every request has a transfer timeout. Requests still
// running when the client is destroyed fail with `cancelled`.
class HttpClient {
 public:
  static constexpr const char* kOrigin = "macos://norv";
  static constexpr std::chrono::milliseconds kDefaultTransferTimeout{30000};

  explicit HttpClient(std::chrono::milliseconds transferTimeout = kDefaultTransferTimeout);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  QCoro::Task<> post(std::string url, std::optional<Parameters> parameters = std::nullopt,
                     std::optional<Headers> headers = std::nullopt,
                     ParametersDestination destination = ParametersDestination::body);

  template <class T>
  QCoro::Task<T> postDecodable(std::string url, std::optional<Parameters> parameters = std::nullopt,
                               std::optional<Headers> headers = std::nullopt,
                               ParametersDestination destination = ParametersDestination::body);

  template <class T>
  QCoro::Task<T> getDecodable(std::string url, std::optional<Headers> headers = std::nullopt,
                              std::optional<Parameters> parameters = std::nullopt);

  QCoro::Task<> patch(std::string url, std::optional<Parameters> parameters = std::nullopt);

  // The header list a request carries: the caller's, then "Origin", then
  // "Content-Type" when asked, each replacing a same-named entry in its place.
  static Headers composeHeaders(std::optional<Headers> callerHeaders, bool withJsonContentType);

  // Decodes a reply body into T, failing with a serialization error.
  template <class T>
  static T decode(const QByteArray& body);

 private:
  enum class Method { get, post, patch };
  enum class Encoding { jsonBody, query };
  enum class EmptyBody { refused, allowed, allowedFor200And201 };

  QCoro::Task<QByteArray> send(Method method, std::string url, std::optional<Parameters> parameters, Headers headers,
                               Encoding encoding, EmptyBody emptyBody);
  static nlohmann::json parseJson(const QByteArray& body);

  std::unique_ptr<QNetworkAccessManager> m_manager;
  std::chrono::milliseconds m_transferTimeout;
};

template <class T>
T HttpClient::decode(const QByteArray& body) {
  nlohmann::json document = parseJson(body);
  try {
    return document.get<T>();
  } catch (const nlohmann::json::exception& error) {
    throw HttpError(HttpError::Kind::serialization, std::string("The response could not be decoded: ") + error.what());
  }
}

template <class T>
QCoro::Task<T> HttpClient::postDecodable(std::string url, std::optional<Parameters> parameters,
                                         std::optional<Headers> headers, ParametersDestination destination) {
  const bool body = destination == ParametersDestination::body;
  QByteArray reply =
      co_await send(Method::post, std::move(url), std::move(parameters), composeHeaders(std::move(headers), body),
                    body ? Encoding::jsonBody : Encoding::query, EmptyBody::refused);
  co_return decode<T>(reply);
}

template <class T>
QCoro::Task<T> HttpClient::getDecodable(std::string url, std::optional<Headers> headers,
                                        std::optional<Parameters> parameters) {
  QByteArray reply = co_await send(Method::get, std::move(url), std::move(parameters),
                                   composeHeaders(std::move(headers), false), Encoding::query, EmptyBody::refused);
  co_return decode<T>(reply);
}

}  // namespace norv::core
