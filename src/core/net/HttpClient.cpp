/*
 * Implements the HTTP gateway on Qt's network access manager with QCoro coroutines. Every public
 * call builds its header list with composeHeaders and funnels into send, which validates the URL
 * and headers, encodes parameters as a JSON body or a query string, sends with a transfer timeout
 * and classifies the outcome. The destructor marks and aborts unfinished replies so send reports
 * them as cancelled rather than timed out.
 */
#include "core/net/HttpClient.h"

#include <QCoro/QCoroNetworkReply>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace norv::core {

namespace {

// A property set on replies the destructor aborts, telling that abort apart from Qt's transfer
// timeout, which also ends as an aborted operation.
constexpr const char* kCancelledByClient = "norvCancelledByClient";

// Compares names ignoring ASCII case, so Content-Type matches content-type.
bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

void addHeader(Headers& headers, std::string name, std::string value) {
  // Replaces the first same-named header in its place or appends; later duplicates of that name
  // stay.
  auto it = std::find_if(headers.begin(), headers.end(), [&](const auto& h) { return sameName(h.first, name); });
  if (it != headers.end())
    *it = {std::move(name), std::move(value)};
  else
    headers.emplace_back(std::move(name), std::move(value));
}

bool isLoopbackHost(const QString& host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  QHostAddress address;
  return address.setAddress(host) && address.isLoopback();
}

QUrl parseUrl(const std::string& text) {
  QUrl url(QString::fromStdString(text), QUrl::StrictMode);
  if (!url.isValid() || url.isRelative() || url.host().isEmpty())
    throw HttpError(HttpError::Kind::invalidUrl, "The URL is not valid.");
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return url;
  // Plain http to localhost passes; plain http to any other host throws.
  if (scheme == QLatin1String("http") && isLoopbackHost(url.host())) return url;
  if (scheme == QLatin1String("http"))
    throw HttpError(HttpError::Kind::invalidUrl, "Plain http is only allowed to a loopback host.");
  throw HttpError(HttpError::Kind::invalidUrl, "The URL is not an http or https address.");
}

// Percent-encodes every byte outside the unreserved set, so & and = in keys or values cannot split
// pairs, and the brackets of nested keys are encoded too.
QByteArray escape(const std::string& text) { return QByteArray::fromStdString(text).toPercentEncoding(); }

std::string queryValue(const Parameters& value) {
  if (value.is_string()) return value.get<std::string>();
  // Booleans become 1 or 0, null an empty value and numbers their JSON text; {"on": true} gives
  // on=1.
  if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
  if (value.is_null()) return {};
  return value.dump();
}

// Nested values follow the common bracket form: key[]=v for arrays, key[sub]=v for objects.
void appendQueryPairs(QByteArrayList& pairs, const std::string& key, const Parameters& value) {
  // {"ids": [1, 2]} yields ids[]=1 and ids[]=2, and {"f": {"a": 1}} yields f[a]=1; empty arrays
  // and objects add no pair.
  if (value.is_array()) {
    for (const auto& element : value) appendQueryPairs(pairs, key + "[]", element);
  } else if (value.is_object()) {
    for (const auto& [name, element] : value.items()) appendQueryPairs(pairs, key + "[" + name + "]", element);
  } else {
    pairs.append(escape(key) + '=' + escape(queryValue(value)));
  }
}

QByteArray encodeJsonBody(const Parameters& parameters) {
  // Only a JSON object may be a body; dump throws on invalid UTF-8 in a string, which is reported
  // as an encoding error.
  if (!parameters.is_object())
    throw HttpError(HttpError::Kind::parameterEncoding, "The parameters are not a JSON object.");
  try {
    return QByteArray::fromStdString(parameters.dump());
  } catch (const nlohmann::json::exception& error) {
    throw HttpError(HttpError::Kind::parameterEncoding,
                    std::string("The parameters could not be encoded as JSON: ") + error.what());
  }
}

void appendQuery(QUrl& url, const Parameters& parameters) {
  if (!parameters.is_object())
    throw HttpError(HttpError::Kind::parameterEncoding, "The parameters are not a JSON object.");
  if (parameters.empty()) return;
  QByteArrayList pairs;
  for (const auto& [name, value] : parameters.items()) appendQueryPairs(pairs, name, value);
  // New pairs follow any query the URL already has, joined by &.
  QString query = url.query(QUrl::FullyEncoded);
  if (!query.isEmpty()) query += QLatin1Char('&');
  query += QString::fromLatin1(pairs.join('&'));
  url.setQuery(query, QUrl::StrictMode);
}

bool isTokenChar(unsigned char c) {
  // An HTTP token character: a letter, a digit or one of the listed marks; spaces and colons fail.
  return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// A line break in a name or value would let outside text (a token, say) add
// headers or end the header block; such a request is never sent.
void checkHeaders(const Headers& headers) {
  for (const auto& [name, value] : headers) {
    const bool nameOk = !name.empty() && std::all_of(name.begin(), name.end(),
                                                     [](char c) { return isTokenChar(static_cast<unsigned char>(c)); });
    // The three-byte view includes the NUL, where a plain literal would end.
    const bool valueOk = value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
    if (!nameOk || !valueOk)
      throw HttpError(HttpError::Kind::parameterEncoding, "A header name or value is not valid.");
  }
}

// Our own aborts are told apart before this, so a cancelled transfer is the timeout.
HttpError transportError(const QNetworkReply& reply) {
  if (reply.error() == QNetworkReply::OperationCanceledError)
    return HttpError(HttpError::Kind::transport, "The request timed out.");
  return HttpError(HttpError::Kind::transport, reply.errorString().toStdString());
}

// Deletes the reply when the request's coroutine ends, unless its manager already has.
struct DeleteLater {
  QPointer<QNetworkReply> reply;
  ~DeleteLater() {
    if (reply) reply->deleteLater();
  }
};

}  // namespace

HttpClient::HttpClient(std::chrono::milliseconds transferTimeout)
    : m_manager(std::make_unique<QNetworkAccessManager>()), m_transferTimeout(transferTimeout) {}

HttpClient::~HttpClient() {
  // Waiting callers must hear about it; abort() finishes each reply at once.
  const auto replies = m_manager->findChildren<QNetworkReply*>();
  for (QNetworkReply* reply : replies) {
    if (!reply->isFinished()) {
      // The mark must be set before abort, since abort finishes the reply and the waiting send may
      // then read it.
      reply->setProperty(kCancelledByClient, true);
      reply->abort();
    }
  }
}

Headers HttpClient::composeHeaders(std::optional<Headers> callerHeaders, bool withJsonContentType) {
  // Caller headers [origin: x] end as [Origin: kOrigin] in the same slot, with Content-Type
  // appended only for a JSON body.
  Headers headers = callerHeaders ? std::move(*callerHeaders) : Headers{};
  addHeader(headers, "Origin", kOrigin);
  if (withJsonContentType) addHeader(headers, "Content-Type", "application/json");
  return headers;
}

nlohmann::json HttpClient::parseJson(const QByteArray& body) {
  // An empty body is a serialization error; decode relies on this to reject empty replies.
  if (body.isEmpty()) throw HttpError(HttpError::Kind::serialization, "The response body is empty.");
  try {
    return nlohmann::json::parse(body.constBegin(), body.constEnd());
  } catch (const nlohmann::json::exception& error) {
    throw HttpError(HttpError::Kind::serialization, std::string("The response is not JSON: ") + error.what());
  }
}

QCoro::Task<> HttpClient::post(std::string url, std::optional<Parameters> parameters, std::optional<Headers> headers,
                               ParametersDestination destination) {
  const bool body = destination == ParametersDestination::body;
  co_await send(Method::post, std::move(url), std::move(parameters), composeHeaders(std::move(headers), body),
                body ? Encoding::jsonBody : Encoding::query, EmptyBody::allowed);
}

QCoro::Task<> HttpClient::patch(std::string url, std::optional<Parameters> parameters) {
  // patch takes no caller headers and, unlike post, rejects an empty reply unless the status is
  // 200 or 201.
  co_await send(Method::patch, std::move(url), std::move(parameters), composeHeaders(std::nullopt, true),
                Encoding::jsonBody, EmptyBody::allowedFor200And201);
}

QCoro::Task<QByteArray> HttpClient::send(Method method, std::string urlText, std::optional<Parameters> parameters,
                                         Headers headers, Encoding encoding, EmptyBody emptyBody) {
  QUrl url = parseUrl(urlText);
  checkHeaders(headers);
  QByteArray body;
  if (parameters) {
    // Parameters go into the body or the query, never both; with no parameters a POST carries an
    // empty body.
    if (encoding == Encoding::jsonBody)
      body = encodeJsonBody(*parameters);
    else
      appendQuery(url, *parameters);
  }

  QNetworkRequest request(url);
  for (const auto& [name, value] : headers)
    request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  // Qt aborts a transfer that stays idle for this many milliseconds.
  request.setTransferTimeout(static_cast<int>(m_transferTimeout.count()));

  QNetworkReply* reply = nullptr;
  switch (method) {
    case Method::get:
      reply = m_manager->get(request);
      break;
    case Method::post:
      reply = m_manager->sendCustomRequest(request, "POST", body);
      break;
    case Method::patch:
      reply = m_manager->sendCustomRequest(request, "PATCH", body);
      break;
  }
  // Only locals from here on: the client may be gone when the reply finishes, and with it the
  // manager, which deletes its replies. The coroutine may resume only after that (the order
  // differs between Qt and QCoro versions), so the reply is reached through a guarded pointer.
  const DeleteLater guard{reply};
  co_await reply;

  // A null guard means the manager, and with it the client, is gone; the property marks a
  // destructor abort. Both are reported as cancelled.
  if (!guard.reply || guard.reply->property(kCancelledByClient).toBool())
    throw HttpError(HttpError::Kind::cancelled, "The request was cancelled.");

  // No status attribute means no HTTP response arrived, as with a refused connection or a timeout.
  const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!statusAttribute.isValid()) throw transportError(*reply);
  const int status = statusAttribute.toInt();
  // The status is checked before reply->error(), so a 404, which Qt also flags as an error,
  // becomes unacceptableStatus with its code.
  if (status < 200 || status > 299)
    throw HttpError(HttpError::Kind::unacceptableStatus,
                    "Response status code was unacceptable: " + std::to_string(status) + ".", status);
  // A 2xx reply can still carry a network error, such as a transfer cut off mid-body.
  if (reply->error() != QNetworkReply::NoError) throw transportError(*reply);

  QByteArray replyBody = reply->readAll();
  switch (emptyBody) {
    // refused leaves every check to decode, which throws on an empty body.
    case EmptyBody::refused:
      break;
    case EmptyBody::allowedFor200And201:
      // A 204 with no body throws here, while an empty 200 passes.
      if (replyBody.isEmpty() && status != 200 && status != 201)
        throw HttpError(HttpError::Kind::serialization, "The response body is empty.");
      [[fallthrough]];
    case EmptyBody::allowed:
      // Any JSON object stands for the empty record the reply is decoded into.
      if (!replyBody.isEmpty() && !parseJson(replyBody).is_object())
        throw HttpError(HttpError::Kind::serialization, "The response is not a JSON object.");
      break;
  }
  co_return replyBody;
}

}  // namespace norv::core
