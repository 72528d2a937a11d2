// The root daemon's link server, fed the input as the bytes one peer sends: once by a peer
// that closes at once without reading a reply, then by one that stays and reads. The server
// must survive both, hear the line that follows the input, drop closed peers, and hand the
// daemon only texts that decode as the daemon decodes them (or are refused cleanly).

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLoggingCategory>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "daemonlink/DaemonLinkMessage.h"
#include "daemonlink/DaemonLinkServer.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace norv::daemonlink;

namespace {

constexpr std::string_view kSentinel = "norv-fuzz-sentinel";
constexpr auto kPatience = std::chrono::seconds(5);

class Delegate {
 public:
  bool sentinelHeard = false;

  void didReceiveMessage(const std::string& data) {
    if (data == kSentinel) {
      sentinelHeard = true;
      return;
    }
    // As the daemon reads it.
    DaemonLinkMessage message;
    try {
      message = decodeDaemonLinkMessage(data);
    } catch (const DaemonLinkMessageDecodingError&) {
      return;
    }
    const auto again = decodeDaemonLinkMessage(encodeDaemonLinkMessage(message));
    NORV_FUZZ_EXPECT(again.kind == message.kind && again.sessionId == message.sessionId,
                     "a notice changed on its way through the codec: " + data);
  }
};

struct Link {
  std::filesystem::path folder;
  std::string socketPath;
  PeerPolicy policy{{::geteuid()}};
  Delegate delegate;
  std::unique_ptr<DaemonLinkServer> server;
};

Link* linkUnderTest = nullptr;

void removeFolder() {
  if (!linkUnderTest) return;
  linkUnderTest->server.reset();
  std::error_code ignored;
  std::filesystem::remove_all(linkUnderTest->folder, ignored);
}

// Runs the server's events until `done`, or false after kPatience.
bool pump(const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

int connectPeer() {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, linkUnderTest->socketPath.c_str(), linkUnderTest->socketPath.size());
  NORV_FUZZ_EXPECT(fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0,
                   std::string("cannot connect to the link server: ") + std::strerror(errno));
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  return fd;
}

// Sends what the socket takes now; the rest of `bytes` stays.
void sendSome(int fd, std::string_view& bytes) {
  if (bytes.empty()) return;
  const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (n > 0) bytes.remove_prefix(static_cast<std::size_t>(n));
}

// Reads and drops the replies; true once the server has closed the connection.
bool drain(int fd) {
  char reply[4096];
  for (;;) {
    const ssize_t n = ::recv(fd, reply, sizeof reply, 0);
    if (n > 0) continue;
    return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  ::signal(SIGPIPE, SIG_IGN);
  new QCoreApplication(*argc, *argv);
  // Every refused line is logged: quiet, or the log is all a run prints.
  QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
  linkUnderTest = new Link;
  char folder[] = "/tmp/norv-fuzz-link-XXXXXX";
  NORV_FUZZ_EXPECT(::mkdtemp(folder) != nullptr, "cannot make a temporary folder");
  linkUnderTest->folder = folder;
  linkUnderTest->socketPath = (linkUnderTest->folder / "link.sock").string();
  linkUnderTest->server =
      std::make_unique<DaemonLinkServer>(QString::fromStdString(linkUnderTest->socketPath), linkUnderTest->policy);
  QObject::connect(linkUnderTest->server.get(), &norv::daemonlink::DaemonLinkServer::messageReceived,
                   linkUnderTest->server.get(),
                   [r = &linkUnderTest->delegate](const std::string& data) { r->didReceiveMessage(data); });
  NORV_FUZZ_EXPECT(linkUnderTest->server->start(), "the link server does not listen");
  std::atexit(removeFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  // A peer that sends and is gone before the server reads.
  {
    const int fd = connectPeer();
    std::string_view rest = input;
    sendSome(fd, rest);
    ::close(fd);
  }

  // A peer that sends, reads the replies and waits for the line after the input.
  {
    const int fd = connectPeer();
    const std::string stream = input + "\n{\"handleMessage\":\"" + std::string(kSentinel) + "\"}\n";
    std::string_view rest = stream;
    linkUnderTest->delegate.sentinelHeard = false;
    bool closedByServer = false;
    const bool answered = pump([&] {
      sendSome(fd, rest);
      closedByServer = closedByServer || drain(fd);
      return linkUnderTest->delegate.sentinelHeard || closedByServer;
    });
    NORV_FUZZ_EXPECT(answered, "the link server neither heard the line after the input nor closed the connection");
    // Only a line over the limit, or replies piling up unread, are reasons to close.
    NORV_FUZZ_EXPECT(linkUnderTest->delegate.sentinelHeard || input.size() > kMaxLineLength,
                     "the link server closed a connection that sent nothing over the limit");
    ::close(fd);
  }

  NORV_FUZZ_EXPECT(pump([] { return linkUnderTest->server->connectionCount() == 0; }),
                   "the link server keeps connections whose peers are gone");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
