#pragma once

#include "core/services/Event.h"

#include <QCoro/QCoroTask>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

class QLoggingCategory;

namespace norv::net {

class HttpClient;

// Queues tracked events and sends them every 60 seconds as one JSON batch
// {"token": ..., "events": [{"event": name, "time": ISO 8601 UTC}, ...]} to the
// configured endpoint. With no endpoint it only logs the event names. A batch
// that fails stays queued for the next round (oldest dropped beyond the cap).
// The token is never logged.
class AnalyticsClient final : public core::IAnalyticsClient {
 public:
  static constexpr std::chrono::seconds kFlushInterval{60};
  static constexpr std::size_t kMaxQueuedEvents = 1000;
  using WallClock = std::function<std::chrono::system_clock::time_point()>;

  AnalyticsClient(HttpClient& http, std::string endpoint, std::string token,
                  WallClock clock = &std::chrono::system_clock::now);
  ~AnalyticsClient() override;

  void track(std::string_view eventName) override;

  // Sends what is queued as one batch; the timer calls it every interval.
  QCoro::Task<> flush();

  std::size_t queuedCount() const { return m_queue.size(); }
  const QTimer& flushTimer() const { return m_timer; }

 private:
  struct Queued {
    std::string name;
    std::chrono::system_clock::time_point time;
  };

  HttpClient& m_http;
  std::string m_endpoint;
  std::string m_token;
  WallClock m_clock;
  std::deque<Queued> m_queue;
  bool m_sending = false;
  QTimer m_timer;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace norv::net
