/*
 * Tests AnalyticsClient, which queues tracked event names with timestamps and posts them as one
 * JSON batch to a loopback HTTP server. One ManualClock is passed twice, so the test moves time by
 * hand for the batch timer and for the event times alike; flush can also be driven directly
 * through runTask. QtLogCapture records log output so that each test can check that the token
 * never appears in the logs.
 */
#include "core/net/AnalyticsClient.h"
#include "core/net/HttpClient.h"
#include "core/time/ManualClock.h"
#include "tests/core/net/LoopbackHttpServer.h"
#include "tests/support/CoroutineTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/QtLogCapture.h"

#include <gtest/gtest.h>
#include <QLoggingCategory>

using namespace norv::core;
using namespace std::chrono_literals;
using norv::test::LoopbackHttpServer;

namespace {

// Distinctive text, so that a leak into the logs can be searched for.
constexpr const char* kToken = "secret-analytics-token";

// The millisecond part of 123 checks that event times keep their milliseconds in the encoded form.
const norv::core::WallTime kStart{std::chrono::milliseconds(1765706400123)};  // 2025-12-14T10:00:00.123Z

class AnalyticsClientTest : public ::testing::Test {
 protected:
  // Enables every category under the app's prefix, so debug output is captured and can be searched
  // for the token.
  void SetUp() override { QLoggingCategory::setFilterRules(QStringLiteral("com.brindlelabs.norv.*=true")); }

  std::string endpoint() const { return (server.baseUrl() + "/batch").toStdString(); }

  norv::test::QtLogCapture logs;
  LoopbackHttpServer server;
  HttpClient http;
  norv::core::ManualClock clock{kStart};
};

}  // namespace

TEST_F(AnalyticsClientTest, SendsQueuedEventsAsOneBatchEveryMinute) {
  AnalyticsClient client(http, endpoint(), kToken, clock, clock);
  client.track("onboarding_welcome_slide_viewed");
  client.track("onboarding_completed");
  EXPECT_EQ(client.queuedCount(), 2u);
  server.enqueue(200, "{}");
  // At 59 seconds the batch timer has not fired; the next second completes the minute.
  clock.advance(59s);
  EXPECT_EQ(client.queuedCount(), 2u);
  clock.advance(1s);
  // The batch is sent asynchronously, so the event loop is spun until the server has seen it.
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] { return server.requests().size() == 1; }));
  EXPECT_EQ(server.requestLine(0), "POST /batch HTTP/1.1");
  // Both events carry the start time because the clock had not moved when they were tracked, and
  // the token travels in the body.
  EXPECT_EQ(server.body(0), R"({"token":"secret-analytics-token","events":[)"
                            R"({"event":"onboarding_welcome_slide_viewed","time":"2025-12-14T10:00:00.123Z"},)"
                            R"({"event":"onboarding_completed","time":"2025-12-14T10:00:00.123Z"}]})");
  EXPECT_EQ(client.queuedCount(), 0u);

  norv::test::runTask(client.flush());  // nothing queued: nothing sent
  EXPECT_EQ(server.requests().size(), 1);
  EXPECT_FALSE(logs.contains(kToken));
}

TEST_F(AnalyticsClientTest, KeepsAFailedBatchForTheNextRound) {
  AnalyticsClient client(http, endpoint(), kToken, clock, clock);
  client.track("onboarding_completed");
  // A 500 reply leaves the event queued and logs a failure.
  server.enqueue(500, "down");
  norv::test::runTask(client.flush());
  EXPECT_EQ(client.queuedCount(), 1u);
  EXPECT_TRUE(logs.contains("failed"));

  client.track("onboarding_sign_in_selected");
  server.enqueue(200, "");
  norv::test::runTask(client.flush());
  ASSERT_EQ(server.requests().size(), 2);
  const QByteArray body = server.body(1);
  // The event carried over from the failed round comes before the newer one in the second batch.
  EXPECT_LT(body.indexOf("onboarding_completed"), body.indexOf("onboarding_sign_in_selected"));
  EXPECT_GE(body.indexOf("onboarding_completed"), 0);
  EXPECT_EQ(client.queuedCount(), 0u);
  EXPECT_FALSE(logs.contains(kToken));
}

TEST_F(AnalyticsClientTest, DropsTheOldestEventsBeyondTheCap) {
  AnalyticsClient client(http, endpoint(), kToken, clock, clock);
  // Five events over the cap: the queue keeps the newest kMaxQueuedEvents, so e0 through e4 are
  // dropped and e5 is the oldest sent.
  for (std::size_t i = 0; i < AnalyticsClient::kMaxQueuedEvents + 5; ++i) client.track("e" + std::to_string(i));
  EXPECT_EQ(client.queuedCount(), AnalyticsClient::kMaxQueuedEvents);
  server.enqueue(200, "{}");
  norv::test::runTask(client.flush());
  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_EQ(server.body(0).indexOf("\"e4\""), -1);
  EXPECT_GE(server.body(0).indexOf("\"e5\""), 0);
}

TEST_F(AnalyticsClientTest, WithoutAnEndpointOnlyLogsTheNames) {
  AnalyticsClient client(http, "", kToken, clock, clock);
  // With an empty endpoint, no batch timer is scheduled at all.
  EXPECT_EQ(clock.pendingTimers(), 0u);
  client.track("onboarding_ios_slide_viewed");
  EXPECT_EQ(client.queuedCount(), 0u);
  norv::test::runTask(client.flush());
  EXPECT_TRUE(server.requests().isEmpty());
  EXPECT_TRUE(logs.contains("onboarding_ios_slide_viewed"));
  EXPECT_FALSE(logs.contains(kToken));
}
