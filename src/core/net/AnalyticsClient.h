#pragma once

#include "core/time/Clock.h"
#include "core/usecases/Event.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace norv::core {

class HttpClient;

// Queues tracked events and sends them every 60 seconds as one JSON batch
// {"token": ..., "events": [{"event": name, "time": ISO 8601 UTC}, ...]} to the
// configured endpoint. With no endpoint it only logs the event names. A batch
// that fails stays queued for the next round (oldest dropped beyond the cap).
// The token is never logged.
class AnalyticsClient final : public QObject, public core::IAnalyticsClient {
  Q_OBJECT
 public:
  static constexpr std::chrono::seconds kFlushInterval{60};
  static constexpr std::size_t kMaxQueuedEvents = 1000;

  // Events are stamped with the clock's wall time; the flush runs on `timers`.
  AnalyticsClient(HttpClient& http, std::string endpoint, std::string token, const core::IClock& clock,
                  core::ITimerFactory& timers);
  ~AnalyticsClient() override;

  void track(std::string_view eventName) override;

  // Sends what is queued as one batch; the timer calls it every interval.
  QCoro::Task<> flush();

  std::size_t queuedCount() const { return m_queue.size(); }

 private:
  struct Queued {
    std::string name;
    core::WallTime time;
  };

  HttpClient& m_http;
  std::string m_endpoint;
  std::string m_token;
  const core::IClock& m_clock;
  std::deque<Queued> m_queue;
  bool m_sending = false;
  core::Timer m_flushTimer;
};

}  // namespace norv::core
