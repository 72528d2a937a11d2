/*
 * Buffers analytics event names with wall-clock stamps and posts them in batches through
 * HttpClient on a repeating timer. track() appends to a bounded deque; flush() swaps the whole
 * deque out, so events tracked during a send land in a fresh queue, and m_sending keeps two
 * flushes from overlapping. A failed batch is pushed back in front of the newer events.
 */
#include "core/net/AnalyticsClient.h"

#include "core/logging/Logging.h"
#include "core/net/HttpClient.h"

#include <QDateTime>
#include <QPointer>

namespace norv::core {

namespace {

std::string isoTime(core::WallTime time) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  return QDateTime::fromMSecsSinceEpoch(ms).toUTC().toString(Qt::ISODateWithMs).toStdString();
}

}  // namespace

AnalyticsClient::AnalyticsClient(HttpClient& http, std::string endpoint, std::string token, const core::IClock& clock,
                                 core::ITimerFactory& timers)
    : m_http(http), m_endpoint(std::move(endpoint)), m_token(std::move(token)), m_clock(clock) {
  // Without an endpoint no timer is made, so flush is never scheduled.
  if (m_endpoint.empty()) return;
  m_flushTimer = timers.repeating(kFlushInterval, [this] { static_cast<void>(flush()); });
}

AnalyticsClient::~AnalyticsClient() = default;

void AnalyticsClient::track(std::string_view eventName) {
  qCInfo(lcNorvApp, "Event: %.*s", int(eventName.size()), eventName.data());
  if (m_endpoint.empty()) return;
  // At the cap of 1000 the oldest event is dropped to make room.
  if (m_queue.size() >= kMaxQueuedEvents) m_queue.pop_front();
  m_queue.push_back({std::string(eventName), m_clock.wallNow()});
}

QCoro::Task<> AnalyticsClient::flush() {
  if (m_endpoint.empty() || m_queue.empty() || m_sending) co_return;
  std::deque<Queued> batch;
  batch.swap(m_queue);
  Parameters events = Parameters::array();
  for (const Queued& event : batch) events.push_back(Parameters{{"event", event.name}, {"time", isoTime(event.time)}});
  Parameters body = Parameters::object();
  body["token"] = m_token;
  body["events"] = std::move(events);

  // The client may be destroyed while the post is pending; the guarded pointer tells whether
  // members can still be touched after resuming.
  const QPointer self(this);
  m_sending = true;
  bool sent = false;
  try {
    co_await m_http.post(m_endpoint, std::move(body));
    sent = true;
  } catch (const HttpError& error) {
    if (self) qCWarning(lcNorvApp, "Sending %zu analytics events failed: %s", batch.size(), error.what());
  }
  if (!self) co_return;
  m_sending = false;
  if (!sent) {
    // Put the batch back in front of what arrived meanwhile, within the cap.
    for (auto it = batch.rbegin(); it != batch.rend() && m_queue.size() < kMaxQueuedEvents; ++it)
      m_queue.push_front(std::move(*it));
  }
}

}  // namespace norv::core
