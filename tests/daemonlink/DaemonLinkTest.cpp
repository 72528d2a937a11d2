#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <cstdio>
#include <string>

#include "core/time/ManualClock.h"
#include "daemonlink/DaemonLinkServer.h"
#include "tests/support/Eventually.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"

using namespace norv::daemonlink;
using namespace std::chrono_literals;
using norv::test::eventuallyProcessingEvents;

namespace {

struct RecordingDelegate {
  std::vector<std::string> received;
  void didReceiveMessage(const std::string& data) { received.push_back(data); }
};

class DaemonLinkTest : public ::testing::Test {
 protected:
  QString socketPath = QString::fromStdString((norv::test::makeTempDir("link") / "daemon.sock").string());
  PeerPolicy policy{{::getuid()}};
  RecordingDelegate delegate;
  // The clients' ping timeouts run on it; sockets are real.
  norv::core::ManualClock clock;

  std::unique_ptr<DaemonLinkServer> startServer() {
    auto server = std::make_unique<DaemonLinkServer>(socketPath, policy);
    QObject::connect(server.get(), &norv::daemonlink::DaemonLinkServer::messageReceived, server.get(),
                     [r = &delegate](const std::string& data) { r->didReceiveMessage(data); });
    EXPECT_TRUE(server->start());
    return server;
  }
  bool waitForMessages(std::size_t count) {
    return eventuallyProcessingEvents([&] { return delegate.received.size() >= count; });
  }
  // A raw client, to write what the real client never would.
  std::unique_ptr<QLocalSocket> rawClient() {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(socketPath);
    EXPECT_TRUE(socket->waitForConnected(5000));
    return socket;
  }
  // "answered", "serverUnavailable", or "no completion" when nothing came back.
  // A ping without a connection completes on the next turn, without time passing.
  std::string ping(DaemonLinkClient& client) {
    std::string result;
    client.pingServer([&](std::optional<InterProcessCommunicationError> error) {
      result = !error                                                        ? "answered"
               : *error == InterProcessCommunicationError::serverUnavailable ? "serverUnavailable"
                                                                             : "configurationError";
    });
    clock.runDue();
    if (!eventuallyProcessingEvents([&] { return !result.empty(); }, 10s)) return "no completion";
    return result;
  }
};

}  // namespace

TEST_F(DaemonLinkTest, TwoClientsReachTheDelegateAndGetTheirPingsAnswered) {
  auto server = startServer();
  DaemonLinkClient first(clock, socketPath);
  DaemonLinkClient second(clock, socketPath);
  first.connect();
  second.connect();
  ASSERT_TRUE(first.isConnected());
  ASSERT_TRUE(second.isConnected());
  first.connect();  // already connected: no second connection
  // Answered pings: the server has taken every connection made so far.
  EXPECT_EQ(ping(first), "answered");
  EXPECT_EQ(ping(second), "answered");
  EXPECT_EQ(server->connectionCount(), 2);

  EXPECT_EQ(first.send(DaemonLinkMessage::shutdownSystem()), std::nullopt);
  EXPECT_EQ(second.send(DaemonLinkMessage::deepWorkSessionHasStarted("0f8fad5b-d9cb-469f-a165-70867728950e")),
            std::nullopt);
  EXPECT_EQ(first.send(DaemonLinkMessage::deepWorkSessionHasStopped()), std::nullopt);
  ASSERT_TRUE(waitForMessages(3));
  std::sort(delegate.received.begin(), delegate.received.end());
  EXPECT_EQ(delegate.received,
            (std::vector<std::string>{
                R"({"deepWorkSessionHasStarted":{"sessionId":"0F8FAD5B-D9CB-469F-A165-70867728950E"}})",
                R"({"deepWorkSessionHasStopped":{}})",
                R"({"shutdownSystem":{}})",
            }));
  EXPECT_EQ(ping(first), "answered");
  EXPECT_EQ(ping(second), "answered");
}

TEST_F(DaemonLinkTest, APingToASilentServerFailsAfterTwoSeconds) {
  QLocalServer silent;  // accepts and never answers
  ASSERT_TRUE(silent.listen(socketPath));
  DaemonLinkClient client(clock, socketPath);
  client.connect();
  ASSERT_TRUE(client.isConnected());
  ASSERT_TRUE(silent.waitForNewConnection(5000));
  QLocalSocket* peer = silent.nextPendingConnection();
  std::vector<std::optional<InterProcessCommunicationError>> results;
  client.pingServer([&](auto error) { results.push_back(error); });
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return peer->canReadLine(); }));
  clock.advance(1999ms);
  EXPECT_TRUE(results.empty());
  clock.advance(1ms);
  EXPECT_EQ(
      results,
      (std::vector<std::optional<InterProcessCommunicationError>>{InterProcessCommunicationError::serverUnavailable}));
  clock.advance(1h);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(DaemonLinkTest, WithoutADaemonMessagesAreDroppedAndTheClientConnectsLater) {
  DaemonLinkClient client(clock, socketPath);
  client.connect();
  EXPECT_FALSE(client.isConnected());
  EXPECT_TRUE(client.send(DaemonLinkMessage::shutdownSystem()));  // logged and dropped, no crash
  EXPECT_EQ(ping(client), "serverUnavailable");

  {
    auto server = startServer();
    client.connect();
    ASSERT_TRUE(client.isConnected());
    EXPECT_EQ(client.send(DaemonLinkMessage::trafficMonitoringSettingsDidUpdate()), std::nullopt);
    ASSERT_TRUE(waitForMessages(1));
  }
  // The daemon went away: the dead connection is dropped...
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return !client.isConnected(); }));
  EXPECT_TRUE(client.send(DaemonLinkMessage::deepWorkSessionHasStopped()));
  // ...and a restarted daemon is reached on the next connect.
  auto server = startServer();
  client.connect();
  EXPECT_EQ(client.send(DaemonLinkMessage::deepWorkSessionBreakHasStarted()), std::nullopt);
  ASSERT_TRUE(waitForMessages(2));
  EXPECT_EQ(delegate.received.back(), R"({"deepWorkSessionBreakHasStarted":{}})");
}

TEST_F(DaemonLinkTest, APeerOutsideThePolicyIsClosedUnheard) {
  policy.setAllowedUids({::getuid() + 1});  // not us, and not root either
  auto server = startServer();
  DaemonLinkClient client(clock, socketPath);
  client.connect();
  // Handed to the socket before the daemon closed it: no failure the client can see.
  EXPECT_EQ(client.send(DaemonLinkMessage::shutdownSystem()), std::nullopt);
  // Closed when accepted, before anything of it was read.
  EXPECT_TRUE(eventuallyProcessingEvents([&] { return !client.isConnected(); }));
  EXPECT_TRUE(delegate.received.empty());
  EXPECT_EQ(server->connectionCount(), 0);

  policy.setAllowedUids({::getuid()});
  client.connect();
  EXPECT_EQ(client.send(DaemonLinkMessage::shutdownSystem()), std::nullopt);
  EXPECT_TRUE(waitForMessages(1));
}

TEST_F(DaemonLinkTest, APeerNoLongerAllowedIsClosedAtItsNextLineUnheard) {
  auto server = startServer();
  auto raw = rawClient();
  raw->write("{\"ping\":{}}\n");
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return raw->canReadLine(); }));
  // Another user took the console (not us, and not root either).
  policy.setAllowedUids({::getuid() + 1});
  raw->write("{\"handleMessage\":\"{\\\"shutdownSystem\\\":{}}\"}\n");
  raw->flush();
  EXPECT_TRUE(eventuallyProcessingEvents([&] { return raw->state() == QLocalSocket::UnconnectedState; }));
  EXPECT_TRUE(delegate.received.empty());
  EXPECT_EQ(server->connectionCount(), 0);
}

TEST_F(DaemonLinkTest, GarbageLinesAreSkippedAndTheConnectionKeepsServing) {
  auto server = startServer();
  auto raw = rawClient();
  raw->write("garbage\n");
  raw->write("\n");
  raw->write("[1,2]\n");
  raw->write("{\"handleMessage\":5}\n");
  raw->write("{\"handleMessage\":\"a\",\"ping\":{}}\n");
  raw->write("{\"ping\":true}\n");
  raw->write("{\"handleMessage\":\"\xff\xfe\"}\n");  // not UTF-8
  raw->write("{\"handleMessage\":\"\\ud800\"}\n");   // lone surrogate
  // Split across writes: the server joins the chunks of one line. The rest goes out
  // only once the ping sent with the first chunk is answered.
  raw->write("{\"ping\":{}}\n{\"handleMessage\":\"{\\\"shutdown");
  raw->flush();
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return raw->canReadLine(); }));
  EXPECT_EQ(raw->readLine(), "{\"ping\":true}\n");
  raw->write("System\\\":{}}\"}\n{\"ping\":{}}\n");
  raw->flush();
  ASSERT_TRUE(waitForMessages(1));
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return raw->canReadLine(); }));
  EXPECT_EQ(raw->readLine(), "{\"ping\":true}\n");
  EXPECT_EQ(delegate.received, std::vector<std::string>{R"({"shutdownSystem":{}})"});
  EXPECT_EQ(raw->state(), QLocalSocket::ConnectedState);
}

TEST_F(DaemonLinkTest, ALineOverTheLimitClosesOnlyThatConnection) {
  auto server = startServer();
  // Exactly at the limit is still a line.
  std::string prefix = R"({"handleMessage":")";
  std::string atLimit = prefix + std::string(kMaxLineLength - prefix.size() - 2, 'a') + "\"}";
  ASSERT_EQ(atLimit.size(), kMaxLineLength);
  auto raw = rawClient();
  raw->write(QByteArray::fromStdString(atLimit + "\n"));
  ASSERT_TRUE(waitForMessages(1));

  DaemonLinkClient bystander(clock, socketPath);
  bystander.connect();

  // One byte more, sent without its line feed, is cut off before it ends.
  auto oversized = rawClient();
  oversized->write(QByteArray(static_cast<qsizetype>(kMaxLineLength + 1), 'x'));
  oversized->flush();
  EXPECT_TRUE(eventuallyProcessingEvents([&] { return oversized->state() != QLocalSocket::ConnectedState; }));
  // A long line that arrives whole is refused the same way.
  auto whole = rawClient();
  whole->write(QByteArray::fromStdString(prefix + std::string(kMaxLineLength, 'b') + "\"}\n"));
  whole->flush();
  EXPECT_TRUE(eventuallyProcessingEvents([&] { return whole->state() != QLocalSocket::ConnectedState; }));

  EXPECT_EQ(bystander.send(DaemonLinkMessage::shutdownSystem()), std::nullopt);
  ASSERT_TRUE(waitForMessages(2));
  EXPECT_EQ(delegate.received.back(), R"({"shutdownSystem":{}})");
  EXPECT_EQ(ping(bystander), "answered");
}

TEST_F(DaemonLinkTest, APeerThatNeverReadsItsPingRepliesIsClosed) {
  auto server = startServer();
  auto raw = rawClient();
  // Far more replies than the socket buffers hold; the server must not keep them all.
  QByteArray pings;
  for (int i = 0; i < 200000; ++i) pings += "{\"ping\":{}}\n";
  raw->write(pings);
  EXPECT_TRUE(eventuallyProcessingEvents([&] { return raw->state() != QLocalSocket::ConnectedState; }, 20s));

  DaemonLinkClient client(clock, socketPath);
  client.connect();
  EXPECT_EQ(ping(client), "answered");
}

// Replies that find the peer's socket full wait with the server, and go out as the peer reads.
TEST_F(DaemonLinkTest, RepliesThatFindNoRoomGoOutOnceThePeerReads) {
  auto server = startServer();
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.toStdString().c_str());
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // 42 KB of replies in 3,000 writes: more than the socket takes, less than the server keeps.
  constexpr int kPings = 3000;
  const std::string reply = "{\"ping\":true}\n";
  std::string pings;
  for (int i = 0; i < kPings; ++i) pings += "{\"ping\":{}}\n";
  ASSERT_EQ(::send(fd, pings.data(), pings.size(), MSG_NOSIGNAL), static_cast<ssize_t>(pings.size()));
  std::string replies;
  EXPECT_TRUE(eventuallyProcessingEvents(
      [&] {
        char chunk[4096];
        for (ssize_t got; (got = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;)
          replies.append(chunk, static_cast<std::size_t>(got));
        return replies.size() >= kPings * reply.size();
      },
      20s));
  std::string expected;
  for (int i = 0; i < kPings; ++i) expected += reply;
  EXPECT_EQ(replies, expected);
  EXPECT_EQ(server->connectionCount(), 1);
  ::close(fd);
}

TEST_F(DaemonLinkTest, AReplyAfterTheTimeoutChangesNothing) {
  QLocalServer late;
  ASSERT_TRUE(late.listen(socketPath));
  DaemonLinkClient client(clock, socketPath);
  client.connect();
  ASSERT_TRUE(late.waitForNewConnection(5000));
  QLocalSocket* peer = late.nextPendingConnection();
  std::vector<std::optional<InterProcessCommunicationError>> results;
  const auto record = [&](auto error) { results.push_back(error); };
  client.pingServer(record);
  clock.advance(kPingTimeout);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], InterProcessCommunicationError::serverUnavailable);

  // The late reply is on its way when the next ping goes out; by the time the
  // peer reads that ping, the client's loop has read the late reply too.
  peer->write("{\"ping\":true}\n");
  peer->flush();
  client.pingServer(record);
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return peer->canReadLine() && peer->readAll().count('\n') >= 2; }));
  EXPECT_EQ(results.size(), 1u) << "the late reply was taken for the next ping's";
  peer->write("{\"ping\":true}\n");
  peer->flush();
  ASSERT_TRUE(eventuallyProcessingEvents([&] { return results.size() == 2; }));
  EXPECT_EQ(results[1], std::nullopt);
}

// The daemon restarts (systemd brings it straight back) while the app's event loop
// has not yet seen the old connection close: what the app sends next must reach the
// new daemon, whether it asks for the server first or just sends.
TEST_F(DaemonLinkTest, AMessageSentRightAfterARestartReachesTheNewDaemon) {
  for (const bool askFirst : {true, false}) {
    SCOPED_TRACE(askFirst ? "connect, then send" : "send alone");
    delegate.received.clear();
    auto server = startServer();
    DaemonLinkClient client(clock, socketPath);
    client.connect();
    ASSERT_EQ(ping(client), "answered");

    server.reset();
    server = startServer();
    norv::test::QtLogCapture logs;
    if (askFirst) client.connect();
    EXPECT_EQ(client.send(DaemonLinkMessage::deepWorkSessionHasStopped()), std::nullopt);
    ASSERT_TRUE(waitForMessages(1));
    EXPECT_EQ(delegate.received, std::vector<std::string>{R"({"deepWorkSessionHasStopped":{}})"});
    EXPECT_FALSE(logs.contains(QStringLiteral("Could not send a message")));
  }
}

TEST_F(DaemonLinkTest, AMessageThatCannotBeDeliveredIsLogged) {
  auto server = startServer();
  DaemonLinkClient client(clock, socketPath);
  client.connect();
  ASSERT_EQ(ping(client), "answered");
  server.reset();  // gone, and nothing listens any more

  norv::test::QtLogCapture logs;
  const auto failure = client.send(DaemonLinkMessage::shutdownSystem());
  ASSERT_TRUE(failure) << "a message nobody took counts as sent";
  EXPECT_TRUE(
      logs.contains(QStringLiteral("critical com.brindlelabs.norv.app: Could not send a message to the daemon: ")))
      << logs.lines().join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(client.isConnected());
}
