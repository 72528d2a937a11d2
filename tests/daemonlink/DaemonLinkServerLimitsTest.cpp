// The link server under load: descriptor exhaustion, connection floods, idle
// peers and strangers. None of them may leave the daemon without a listener.
#include <gtest/gtest.h>

#include <dirent.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QLocalSocket>
#include <QTest>

#include "core/time/ManualClock.h"
#include "core/time/QtTimerFactory.h"
#include "daemonlink/DaemonLinkServer.h"
#include "tests/support/QtLogCapture.h"
#include "tests/support/TestEnvironment.h"

using namespace norv::daemonlink;
using namespace std::chrono_literals;

namespace {

int openDescriptors() {
  int count = 0;
  if (DIR* dir = ::opendir("/proc/self/fd")) {
    while (::readdir(dir)) ++count;
    ::closedir(dir);
  }
  return count - 3;  // ".", ".." and the folder's own descriptor
}

// Lowers this process's soft descriptor limit for the life of the object.
class LowDescriptorLimit {
 public:
  explicit LowDescriptorLimit(rlim_t soft) {
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = soft;
    ::setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~LowDescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
  rlim_t savedSoftLimit() const { return saved_.rlim_cur; }

 private:
  rlimit saved_{};
};

// A child process that opens `count` connections, holds them until told, then
// exits (closing them all). Only plain system calls run in the child.
class ConnectionFlood {
 public:
  ConnectionFlood(const std::string& socketPath, int count, rlim_t childSoftLimit) {
    int ready[2];
    int release[2];
    ::pipe(ready);
    ::pipe(release);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(release[1]);
      rlimit limit{};
      ::getrlimit(RLIMIT_NOFILE, &limit);
      limit.rlim_cur = childSoftLimit;
      ::setrlimit(RLIMIT_NOFILE, &limit);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
      int opened = 0;
      for (int i = 0; i < count; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) ++opened;
      }
      ::write(ready[1], &opened, sizeof opened);
      char c;
      ::read(release[0], &c, 1);
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    readyFd_ = ready[0];
    releaseFd_ = release[1];
  }
  ~ConnectionFlood() { end(); }
  // How many connections the child holds, once they are all made (polls so the
  // server's event loop keeps running meanwhile).
  int waitUntilOpened() {
    int opened = -1;
    (void)QTest::qWaitFor(
        [&] {
          pollfd p{readyFd_, POLLIN, 0};
          return ::poll(&p, 1, 0) > 0 && ::read(readyFd_, &opened, sizeof opened) == sizeof opened;
        },
        20000);
    return opened;
  }
  void end() {
    if (pid_ <= 0) return;
    ::close(releaseFd_);
    ::waitpid(pid_, nullptr, 0);
    ::close(readyFd_);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int readyFd_ = -1;
  int releaseFd_ = -1;
};

std::string ping(DaemonLinkClient& client) {
  std::string result;
  client.pingServer(
      [&](std::optional<InterProcessCommunicationError> error) { result = error ? "failed" : "answered"; });
  if (!QTest::qWaitFor([&] { return !result.empty(); }, 10000)) return "no completion";
  return result;
}

class DaemonLinkServerLimitsTest : public ::testing::Test {
 protected:
  QString socketPath = QString::fromStdString((norv::test::makeTempDir("limits") / "daemon.sock").string());
  PeerPolicy policy{{::getuid()}};
  norv::core::ManualClock clock;
  norv::core::QtTimerFactory qtTimers;  // the app's ping timeouts

  std::unique_ptr<DaemonLinkServer> startServer(bool manualTime, DaemonLinkServerLimits limits = {}) {
    DaemonLinkServerOptions options;
    options.limits = limits;
    if (manualTime) {
      options.clock = &clock;
      options.timers = &clock;
    }
    auto server = std::make_unique<DaemonLinkServer>(socketPath, policy, options);
    EXPECT_TRUE(server->start());
    return server;
  }
  std::unique_ptr<QLocalSocket> rawClient() {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(socketPath);
    EXPECT_TRUE(socket->waitForConnected(5000));
    return socket;
  }
};

}  // namespace

TEST_F(DaemonLinkServerLimitsTest, OutOfDescriptorsItKeepsListeningAndAnswersOnceTheFloodEnds) {
  auto server = startServer(false);
  // Room for a few connections only: the flood runs the server out of descriptors.
  LowDescriptorLimit limit(static_cast<rlim_t>(openDescriptors() + 6));
  {
    ConnectionFlood flood(socketPath.toStdString(), 100, limit.savedSoftLimit());
    EXPECT_GT(flood.waitUntilOpened(), 20);
    QTest::qWait(300);  // the server accepts what it can and hits the limit
    EXPECT_TRUE(std::filesystem::exists(socketPath.toStdString()));
  }
  // The flood's connections close; the server drains them and hears the app again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return server->connectionCount() == 0; }, 20000));
  DaemonLinkClient app(qtTimers, socketPath);
  app.connect();
  ASSERT_TRUE(app.isConnected());
  EXPECT_EQ(ping(app), "answered");
}

TEST_F(DaemonLinkServerLimitsTest, OnePeerHoldsAtMostItsShareAndTheLongestIdleGoFirst) {
  DaemonLinkServerLimits limits;
  limits.maxConnectionsPerPeer = 4;
  limits.maxConnections = 6;
  auto server = startServer(true, limits);
  std::vector<std::unique_ptr<QLocalSocket>> peers;
  for (int i = 0; i < 4; ++i) peers.push_back(rawClient());
  ASSERT_TRUE(QTest::qWaitFor([&] { return server->connectionCount() == 4; }, 5000));
  // The first peer is busy; the second is now the one idle longest.
  clock.advance(1s);
  peers[0]->write("{\"ping\":{}}\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return peers[0]->canReadLine(); }, 5000));
  peers.push_back(rawClient());
  ASSERT_TRUE(QTest::qWaitFor([&] { return peers[1]->state() != QLocalSocket::ConnectedState; }, 5000));
  QTest::qWait(50);
  EXPECT_EQ(peers[0]->state(), QLocalSocket::ConnectedState);
  EXPECT_EQ(peers[2]->state(), QLocalSocket::ConnectedState);
  EXPECT_EQ(server->connectionCount(), 4);

  DaemonLinkClient app(qtTimers, socketPath);
  app.connect();
  EXPECT_EQ(ping(app), "answered");
  EXPECT_LE(server->connectionCount(), 4);
}

TEST_F(DaemonLinkServerLimitsTest, ConnectionsIdleForLongAreClosedAndActiveOnesStay) {
  auto server = startServer(true);
  auto idle = rawClient();
  DaemonLinkClient app(qtTimers, socketPath);
  app.connect();
  ASSERT_TRUE(QTest::qWaitFor([&] { return server->connectionCount() == 2; }, 5000));
  clock.advance(9min);
  EXPECT_EQ(ping(app), "answered");
  clock.advance(1min);
  ASSERT_TRUE(QTest::qWaitFor([&] { return idle->state() != QLocalSocket::ConnectedState; }, 5000));
  EXPECT_TRUE(app.isConnected());
  EXPECT_EQ(server->connectionCount(), 1);
  clock.advance(9min);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !app.isConnected(); }, 5000));
  // The app's next connect connects again.
  app.connect();
  EXPECT_EQ(ping(app), "answered");
}

TEST_F(DaemonLinkServerLimitsTest, RefusalsAreLoggedOncePerUidAndMinuteWithACount) {
  policy.setAllowedUids({::getuid() + 1});
  norv::test::QtLogCapture log;
  auto server = startServer(true);
  for (int i = 0; i < 40; ++i) {
    auto stranger = rawClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stranger->state() != QLocalSocket::ConnectedState; }, 5000));
  }
  const QString uid = QString::number(::getuid());
  EXPECT_EQ(log.lines().filter("Refused a daemon link connection from uid " + uid).size(), 1)
      << log.lines().join('\n').toStdString();
  clock.advance(1min);
  EXPECT_EQ(
      log.lines().filter("Refused 39 more daemon link connections from uid " + uid + " in the last minute.").size(), 1)
      << log.lines().join('\n').toStdString();
  // A new minute starts with a line of its own.
  auto stranger = rawClient();
  ASSERT_TRUE(QTest::qWaitFor([&] { return stranger->state() != QLocalSocket::ConnectedState; }, 5000));
  EXPECT_EQ(log.lines().filter("Refused a daemon link connection from uid " + uid).size(), 2);
  EXPECT_EQ(server->connectionCount(), 0);
}

TEST_F(DaemonLinkServerLimitsTest, AnUnreadableRequestIsLoggedAsSuch) {
  norv::test::QtLogCapture log;
  auto server = startServer(true);
  auto raw = rawClient();
  raw->write("{\"handleMessage\":\"\xff\xfe\"}\n");
  raw->write("{\"ping\":{}}\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return raw->canReadLine(); }, 5000));
  EXPECT_TRUE(log.contains("Failed to convert message from client to data on the daemon link server."))
      << log.lines().join('\n').toStdString();
}

// Peers that ping and close at once: the reply finds them gone, and each
// connection is closed in the middle of its handling. Once a write through the
// connection list's end (heap corruption in the root daemon).
TEST_F(DaemonLinkServerLimitsTest, PeersThatPingAndCloseAtOnceLeaveItAnswering) {
  auto server = startServer(false);
  for (const int peers : {1, 50}) {
    SCOPED_TRACE(std::to_string(peers) + " peers");
    for (int i = 0; i < peers; ++i) {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.toLocal8Bit().constData());
      ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
      const char lines[] = "{\"ping\":{}}\n{\"ping\":{}}\n";
      ASSERT_EQ(::send(fd, lines, sizeof lines - 1, MSG_NOSIGNAL), static_cast<ssize_t>(sizeof lines - 1));
      ::close(fd);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->connectionCount() == 0; }, 10000));
    DaemonLinkClient app(qtTimers, socketPath);
    app.connect();
    ASSERT_TRUE(app.isConnected());
    EXPECT_EQ(ping(app), "answered");
  }
}
