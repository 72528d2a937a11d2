/*
 * Exercises the local-socket link between XPCClient and XPCServer end to end, using a real server,
 * a bare QLocalServer that never answers, or raw QLocalSocket clients that write arbitrary bytes.
 * Each test gets a fresh socket path in a temporary directory, a PeerPolicy admitting the current
 * uid, and a RecordingDelegate that collects every message text the server hands over. The server
 * is built by startServer, which sets the delegate before start. Clients are driven with
 * getServer, send and pingServer, while QTest::qWaitFor spins the Qt event loop so that deliveries
 * and replies can arrive. The tests cover connection counting, reconnecting after the daemon goes
 * away, peer filtering, line framing and its length limit, unread replies and ping timeouts.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTest>

#include "core/ipc/XPCServer.h"
#include "tests/support/TestEnvironment.h"

using namespace norv::ipc;
using namespace std::chrono_literals;

namespace {

// Keeps texts in arrival order; a test that sends from several clients sorts them before
// comparing, since order across connections is not fixed.
struct RecordingDelegate : IXPCServerDelegate {
  std::vector<std::string> received;
  void didReceiveMessage(const std::string& data) override { received.push_back(data); }
};

class XPCLinkTest : public ::testing::Test {
 protected:
  // Each fixture instance makes its own temporary directory, so tests never share a socket file.
  QString socketPath = QString::fromStdString((norv::test::makeTempDir("link") / "daemon.sock").string());
  // The peer-policy test edits this list after the server has started and expects the new list to
  // apply to the next connection.
  PeerPolicy policy{{::getuid()}};
  RecordingDelegate delegate;

  // The delegate is set before start; a failed start is recorded as a test failure, but the server
  // is still returned.
  std::unique_ptr<XPCServer> startServer() {
    auto server = std::make_unique<XPCServer>(socketPath, policy);
    server->setDelegate(&delegate);
    EXPECT_TRUE(server->start());
    return server;
  }
  // Spins the event loop until at least count texts are recorded, giving up after 5 seconds;
  // returns false on timeout.
  bool waitForMessages(std::size_t count) {
    return QTest::qWaitFor([&] { return delegate.received.size() >= count; }, 5000);
  }
  // A raw client, to write what the real client never would.
  std::unique_ptr<QLocalSocket> rawClient() {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(socketPath);
    // Blocks for up to 5 seconds for the connection; callers then use the socket with write, flush
    // and readLine.
    EXPECT_TRUE(socket->waitForConnected(5000));
    return socket;
  }
  // "answered", "serverUnavailable", or "no completion" when nothing came back.
  static std::string ping(XPCClient& client) {
    // An empty string means the completion has not run yet; any error other than serverUnavailable
    // is reported as configurationError.
    std::string result;
    client.pingServer([&](std::optional<InterProcessCommunicationError> error) {
      result = !error                                                        ? "answered"
               : *error == InterProcessCommunicationError::serverUnavailable ? "serverUnavailable"
                                                                             : "configurationError";
    });
    // The 10-second wait leaves room for the client's own ping timeout, about two seconds in the
    // silent-server test, to fire first.
    if (!QTest::qWaitFor([&] { return !result.empty(); }, 10000)) return "no completion";
    return result;
  }
};

}  // namespace

TEST_F(XPCLinkTest, TwoClientsReachTheDelegateAndGetTheirPingsAnswered) {
  auto server = startServer();
  XPCClient first(socketPath);
  XPCClient second(socketPath);
  first.getServer();
  second.getServer();
  ASSERT_TRUE(first.isConnected());
  ASSERT_TRUE(second.isConnected());
  first.getServer();  // already connected: no second connection
  // After the count reaches 2, a short extra wait checks that it stays there, so the repeated
  // getServer did not open a third connection late.
  EXPECT_TRUE(QTest::qWaitFor([&] { return server->connectionCount() == 2; }, 5000));
  QTest::qWait(20);
  EXPECT_EQ(server->connectionCount(), 2);

  first.send(XPCMessage::shutdownSystem());
  second.send(XPCMessage::deepWorkSessionHasStarted("0f8fad5b-d9cb-469f-a165-70867728950e"));
  first.send(XPCMessage::deepWorkSessionHasStopped());
  ASSERT_TRUE(waitForMessages(3));
  // Texts from two connections can arrive in any order, so they are sorted, and the expected list
  // below is written in sorted order; the lowercase session id comes back uppercased.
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

TEST_F(XPCLinkTest, APingToASilentServerFailsAfterTwoSeconds) {
  QLocalServer silent;  // accepts and never answers
  ASSERT_TRUE(silent.listen(socketPath));
  XPCClient client(socketPath);
  client.getServer();
  ASSERT_TRUE(client.isConnected());
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(ping(client), "serverUnavailable");
  const auto elapsed = clock.elapsed();
  // The 1990 to 4000 ms window pins the client's default ping timeout near two seconds, with slack
  // for timer granularity and load.
  EXPECT_GE(elapsed, 1990);
  EXPECT_LT(elapsed, 4000);
}

TEST_F(XPCLinkTest, WithoutADaemonMessagesAreDroppedAndTheClientConnectsLater) {
  XPCClient client(socketPath);
  client.getServer();
  // Nothing listens yet, so getServer leaves the client unconnected and the ping below fails with
  // serverUnavailable.
  EXPECT_FALSE(client.isConnected());
  client.send(XPCMessage::shutdownSystem());  // logged and dropped, no crash
  EXPECT_EQ(ping(client), "serverUnavailable");

  {
    // The server lives only in this block; leaving it destroys the server and closes its end of
    // the connection.
    auto server = startServer();
    client.getServer();
    ASSERT_TRUE(client.isConnected());
    client.send(XPCMessage::trafficMonitoringSettingsDidUpdate());
    ASSERT_TRUE(waitForMessages(1));
  }
  // The daemon went away: the dead connection is dropped...
  ASSERT_TRUE(QTest::qWaitFor([&] { return !client.isConnected(); }, 5000));
  // Sent while disconnected, this message is dropped, so the later wait for 2 counts only the
  // first and the last message.
  client.send(XPCMessage::deepWorkSessionHasStopped());
  // ...and a restarted daemon is reached on the next getServer.
  auto server = startServer();
  client.getServer();
  client.send(XPCMessage::deepWorkSessionBreakHasStarted());
  ASSERT_TRUE(waitForMessages(2));
  EXPECT_EQ(delegate.received.back(), R"({"deepWorkSessionBreakHasStarted":{}})");
}

TEST_F(XPCLinkTest, APeerOutsideThePolicyIsClosedUnheard) {
  policy.setAllowedUids({::getuid() + 1});  // not us, and not root either
  auto server = startServer();
  XPCClient client(socketPath);
  client.getServer();
  client.send(XPCMessage::shutdownSystem());
  // The server closes a refused peer, which the client sees as a disconnect.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !client.isConnected(); }, 5000));
  // The short pause gives a wrongly delivered message time to appear before the test asserts that
  // none did.
  QTest::qWait(50);
  EXPECT_TRUE(delegate.received.empty());
  EXPECT_EQ(server->connectionCount(), 0);

  // Widening the policy on the running server lets the next connection in; getServer reconnects
  // because the refused one was dropped.
  policy.setAllowedUids({::getuid()});
  client.getServer();
  client.send(XPCMessage::shutdownSystem());
  EXPECT_TRUE(waitForMessages(1));
}

TEST_F(XPCLinkTest, GarbageLinesAreSkippedAndTheConnectionKeepsServing) {
  auto server = startServer();
  auto raw = rawClient();
  // Each line below is invalid for its own reason: not JSON, empty, an array, a non-string
  // handleMessage, a second member beside it, a ping whose value is not an object, and two
  // handleMessage strings that are not valid Unicode.
  raw->write("garbage\n");
  raw->write("\n");
  raw->write("[1,2]\n");
  raw->write("{\"handleMessage\":5}\n");
  raw->write("{\"handleMessage\":\"a\",\"ping\":{}}\n");
  raw->write("{\"ping\":true}\n");
  raw->write("{\"handleMessage\":\"\xff\xfe\"}\n");  // not UTF-8
  raw->write("{\"handleMessage\":\"\\ud800\"}\n");   // lone surrogate
  // Split across writes: the server joins the chunks of one line.
  raw->write("{\"handleMessage\":\"{\\\"shutdown");
  raw->flush();
  // The pause lets the server read the first chunk on its own before the rest arrives.
  QTest::qWait(20);
  // This chunk completes the handleMessage line and carries a valid ping in the same write.
  raw->write("System\\\":{}}\"}\n{\"ping\":{}}\n");
  raw->flush();
  ASSERT_TRUE(waitForMessages(1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return raw->canReadLine(); }, 5000));
  // A ping is answered with the line {"ping":true}.
  EXPECT_EQ(raw->readLine(), "{\"ping\":true}\n");
  // The handleMessage string is itself an encoded message, and only that message reached the
  // delegate.
  EXPECT_EQ(delegate.received, std::vector<std::string>{R"({"shutdownSystem":{}})"});
  // None of the bad lines closed the connection.
  EXPECT_EQ(raw->state(), QLocalSocket::ConnectedState);
}

TEST_F(XPCLinkTest, ALineOverTheLimitClosesOnlyThatConnection) {
  auto server = startServer();
  // Exactly at the limit is still a line.
  std::string prefix = R"({"handleMessage":")";
  // The filler is kMaxLineLength minus the 18-character prefix and the 2 closing characters, so
  // the line without its line feed is exactly the limit; with a limit of 100 that is 80 a's, and
  // 18 + 80 + 2 = 100.
  std::string atLimit = prefix + std::string(kMaxLineLength - prefix.size() - 2, 'a') + "\"}";
  ASSERT_EQ(atLimit.size(), kMaxLineLength);
  auto raw = rawClient();
  raw->write(QByteArray::fromStdString(atLimit + "\n"));
  ASSERT_TRUE(waitForMessages(1));

  // A well-behaved client connects before the oversized peers, to show that their closing leaves
  // it working.
  XPCClient bystander(socketPath);
  bystander.getServer();

  // One byte more, sent without its line feed, is cut off before it ends.
  auto oversized = rawClient();
  // kMaxLineLength + 1 bytes and no line feed, so the server has to refuse the line from its
  // buffered length alone.
  oversized->write(QByteArray(static_cast<qsizetype>(kMaxLineLength + 1), 'x'));
  oversized->flush();
  EXPECT_TRUE(QTest::qWaitFor([&] { return oversized->state() != QLocalSocket::ConnectedState; }, 5000));
  // A long line that arrives whole is refused the same way.
  auto whole = rawClient();
  // The body alone exceeds the limit, and the whole line arrives in one write.
  whole->write(QByteArray::fromStdString(prefix + std::string(kMaxLineLength, 'b') + "\"}\n"));
  whole->flush();
  EXPECT_TRUE(QTest::qWaitFor([&] { return whole->state() != QLocalSocket::ConnectedState; }, 5000));

  // The bystander's message is the second one delivered, after the at-limit line.
  bystander.send(XPCMessage::shutdownSystem());
  ASSERT_TRUE(waitForMessages(2));
  EXPECT_EQ(delegate.received.back(), R"({"shutdownSystem":{}})");
  EXPECT_EQ(ping(bystander), "answered");
}

TEST_F(XPCLinkTest, APeerThatNeverReadsItsPingRepliesIsClosed) {
  auto server = startServer();
  auto raw = rawClient();
  // Far more replies than the socket buffers hold; the server must not keep them all.
  QByteArray pings;
  // 200000 pings of 12 bytes each, about 2.4 MB, each owing a reply that the client never reads.
  for (int i = 0; i < 200000; ++i) pings += "{\"ping\":{}}\n";
  raw->write(pings);
  // The 20 seconds allow the server to take in the whole burst before it closes the peer.
  EXPECT_TRUE(QTest::qWaitFor([&] { return raw->state() != QLocalSocket::ConnectedState; }, 20000));

  // A fresh client still gets answers, so only the flooding peer was closed.
  XPCClient client(socketPath);
  client.getServer();
  EXPECT_EQ(ping(client), "answered");
}

TEST_F(XPCLinkTest, AReplyAfterTheTimeoutChangesNothing) {
  QLocalServer late;
  ASSERT_TRUE(late.listen(socketPath));
  // A 100 ms ping timeout replaces the default; lcLink is passed as the second argument.
  XPCClient client(socketPath, &lcLink, 100ms);
  client.getServer();
  ASSERT_TRUE(late.waitForNewConnection(5000));
  // The test plays the server by hand through this accepted socket.
  QLocalSocket* peer = late.nextPendingConnection();
  int calls = 0;
  std::optional<InterProcessCommunicationError> result;
  client.pingServer([&](auto error) {
    ++calls;
    result = error;
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 1; }, 5000));
  // The timeout fires first because the peer has not replied.
  EXPECT_EQ(result, InterProcessCommunicationError::serverUnavailable);
  // A reply arriving after the timeout must not call the completion a second time.
  peer->write("{\"ping\":true}\n");
  peer->flush();
  QTest::qWait(100);
  EXPECT_EQ(calls, 1);
  // The next ping is matched with its own reply, not the stale one.
  client.pingServer([&](auto error) {
    ++calls;
    result = error;
  });
  // Waits until the second ping request reaches the peer, draining everything it has read, so the
  // reply below answers that ping.
  ASSERT_TRUE(QTest::qWaitFor([&] { return peer->canReadLine() && peer->readAll().count('\n') >= 1; }, 5000));
  peer->write("{\"ping\":true}\n");
  peer->flush();
  ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 2; }, 5000));
  // nullopt means the second ping was answered.
  EXPECT_EQ(result, std::nullopt);
}
