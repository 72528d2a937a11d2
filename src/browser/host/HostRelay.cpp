#include "browser/host/HostRelay.h"

#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "browser/host/NativeFrames.h"
#include "browser/relay/RelayProtocol.h"

namespace norv::browser {

namespace {

constexpr std::size_t kReadChunk = 16 * 1024;
// While not connected, the app's socket is tried again this often (besides each time it is made anew).
constexpr int kRetryMilliseconds = 1000;

bool writeAll(int fd, std::string_view bytes, bool socket) {
  while (!bytes.empty()) {
    const ssize_t n =
        socket ? ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) : ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

class Relay {
 public:
  explicit Relay(const HostOptions& options) : options_(options) {}
  ~Relay() {
    closeApp(nullptr);
    if (watch_ >= 0) ::close(watch_);
  }

  int run() {
    // Watch before the first try, so a socket made in between is not missed.
    watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const std::string folder = options_.socketPath.parent_path().string();
    if (watch_ < 0 || ::inotify_add_watch(watch_, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_ATTRIB) < 0) {
      log("cannot watch " + folder + " for the app's socket: " + std::strerror(errno));
      return 1;
    }
    connectToApp();
    for (;;) {
      pollfd fds[3] = {{options_.input, POLLIN, 0}, {watch_, POLLIN, 0}, {app_, POLLIN, 0}};
      const nfds_t count = app_ >= 0 ? 3 : 2;
      // An app that dropped us (a stall, a line over the limit) still listens on the same socket.
      const int ready = ::poll(fds, count, app_ >= 0 ? -1 : kRetryMilliseconds);
      if (ready < 0) {
        if (errno == EINTR) continue;
        log(std::string("poll failed: ") + std::strerror(errno));
        return 1;
      }
      if (ready == 0) {
        connectToApp();
        continue;
      }
      if (fds[0].revents != 0)
        if (const auto status = readBrowser()) return *status;
      // Only the connection that was polled: passing the browser's lines on may have closed it meanwhile.
      if (count == 3 && fds[2].revents != 0 && app_ == fds[2].fd) readApp();
      // A socket made while the old connection was still open (the app restarted) counts too.
      if (fds[1].revents != 0 && socketChanged()) socketRenewed_ = true;
      if (socketRenewed_ && app_ < 0) connectToApp();
    }
  }

 private:
  void log(const std::string& line) const {
    if (options_.log) options_.log(line);
  }

  // An exit status once the host must end.
  std::optional<int> readBrowser() {
    char chunk[kReadChunk];
    const ssize_t n = ::read(options_.input, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) return std::nullopt;
    if (n == 0) return 0;  // the browser closed the port
    if (n < 0) {
      log(std::string("cannot read from the browser: ") + std::strerror(errno));
      return 1;
    }
    frames_.feed({chunk, static_cast<std::size_t>(n)});
    std::string body;
    std::uint32_t declared = 0;
    for (;;) {
      const auto status = frames_.next(body, declared);
      if (status == FrameDecoder::Status::needMore) return std::nullopt;
      if (status == FrameDecoder::Status::tooLarge) {
        log("refused a message of " + std::to_string(declared) + " bytes from the browser (at most " +
            std::to_string(kMaxMessageBytes) + ")");
        return 1;
      }
      const auto message = parseBrowserMessage(body);
      if (!message) {
        log("ignored a message from the browser that is not one of ours");
        continue;
      }
      const std::string line = encode(*message) + "\n";
      if (message->kind == BrowserMessage::Kind::hello) hello_ = line;
      if (app_ >= 0 && !writeAll(app_, line, true)) closeApp("the app stopped reading");
    }
  }

  // Whether an event in the watched folder concerns the socket's name.
  bool socketChanged() {
    alignas(inotify_event) char events[4096];
    bool ours = false;
    for (;;) {
      const ssize_t n = ::read(watch_, events, sizeof events);
      if (n <= 0) return ours;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len > 0 && options_.socketPath.filename() == event->name) ours = true;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

  void connectToApp() {
    socketRenewed_ = false;
    const std::string path = options_.socketPath.string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
      log("the app's socket path is too long: " + path);
      return;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      ::close(fd);  // no app listening yet: tried again later
      return;
    }
    const auto uid = peerUid(fd);
    if (!uid || *uid != ::geteuid()) {
      if (!std::exchange(saidRefused_, true))
        log("refused the socket at " + path + ": it is not this user's (" +
            (uid ? "uid " + std::to_string(*uid) : std::string("unknown peer")) + ")");
      ::close(fd);
      return;
    }
    saidRefused_ = false;
    // An app that stops reading must not stall the browser's side for long.
    const timeval limit{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    app_ = fd;
    fromApp_ = LineDecoder();
    log("connected to the app at " + path);
    if (hello_ && !writeAll(app_, *hello_, true)) return closeApp("the app stopped reading");
    toBrowser(encode(AppMessage{AppMessage::Kind::report, 0, {}}));
  }

  void readApp() {
    char chunk[kReadChunk];
    const ssize_t n = ::read(app_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) return;
    if (n <= 0) return closeApp("the app closed the connection");
    fromApp_.feed({chunk, static_cast<std::size_t>(n)});
    std::string line;
    for (;;) {
      const auto status = fromApp_.next(line);
      if (status == LineDecoder::Status::needMore) return;
      if (status == LineDecoder::Status::tooLong) return closeApp("the app sent a line over the limit");
      if (const auto message = parseAppMessage(line))
        toBrowser(encode(*message));
      else
        log("ignored a message from the app that is not one of ours");
    }
  }

  void toBrowser(const std::string& body) {
    // A browser that is gone closes the input too; the loop ends there.
    if (!writeAll(options_.output, encodeFrame(body), false)) log("cannot write to the browser");
  }

  void closeApp(const char* why) {
    if (app_ < 0) return;
    ::close(app_);
    app_ = -1;
    if (why) log(std::string(why) + "; connecting again");
  }

  const HostOptions& options_;
  int watch_ = -1;
  int app_ = -1;
  FrameDecoder frames_;
  LineDecoder fromApp_;
  std::optional<std::string> hello_;
  // The socket appeared or changed since the last try: worth another one.
  bool socketRenewed_ = false;
  bool saidRefused_ = false;  // said once until a socket of this user's answers
};

}  // namespace

int runHost(const HostOptions& options) { return Relay(options).run(); }

}  // namespace norv::browser
